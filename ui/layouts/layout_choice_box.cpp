/*
 * Makes the combo box of layouts, opens it on the stored layout and stores each new choice at
 * once. Item numbers are LayoutChoice values plus one, so the items must be added in the order of
 * that enum.
 */
#include "ui/layouts/layout_choice_box.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>

#include "ui/layouts/layout_settings.h"

namespace shesteran {
namespace {

// Item 0 is the main window's method; the others follow LayoutChoice.
int IndexOf(std::optional<LayoutChoice> layout) { return layout ? static_cast<int>(*layout) + 1 : 0; }

}  // namespace

QComboBox* MakeLayoutChoiceBox(Dialogs& dialogs, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QStringLiteral("ComboLayout"));
  box->addItem(QCoreApplication::translate("LayoutChoiceBox", "как в главном окне"));
  box->addItem(QCoreApplication::translate("LayoutChoiceBox", "через паразитное колесо"));
  box->addItem(QCoreApplication::translate("LayoutChoiceBox", "трехпарная"));
  box->addItem(QCoreApplication::translate("LayoutChoiceBox", "любая"));
  box->setToolTip(QCoreApplication::translate("LayoutChoiceBox", "Схема гитары, по которой ищутся наборы"));
  ShowLayout(*box, StoredLayout(dialogs, parent));
  // The handler keeps `dialogs` by reference and `parent` as a pointer, so both must outlive the
  // box.
  QObject::connect(box, &QComboBox::currentIndexChanged, box,
                   [&dialogs, box, parent](int) { StoreLayout(dialogs, parent, ChosenLayout(*box)); });
  return box;
}

std::optional<LayoutChoice> ChosenLayout(const QComboBox& box) {
  const int index = box.currentIndex();
  // Covers item 0 and also -1, which Qt gives when nothing is selected. Item 2 becomes the
  // LayoutChoice of value 1.
  if (index <= 0) return std::nullopt;
  return static_cast<LayoutChoice>(index - 1);
}

void ShowLayout(QComboBox& box, std::optional<LayoutChoice> layout) {
  // Keeps a layout set by the program from being stored as if the user had chosen it.
  const QSignalBlocker quiet(box);
  box.setCurrentIndex(IndexOf(layout));
}

}  // namespace shesteran
