#include "ui/setup_card/card_button.h"

#include <QCoreApplication>
#include <QPushButton>

#include "ui/common/push_button.h"

namespace shesteran {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("CardButton", text); }

}  // namespace

QPushButton* MakeCardButton(QWidget* parent) {
  QPushButton* button = PushButton("ButtonCard", "", parent);
  button->setText(Tr("Карта на&ладки..."));
  OfferCard(*button, false, false);
  return button;
}

void OfferCard(QPushButton& button, bool chosen, bool hasTrain) {
  button.setEnabled(chosen && hasTrain);
  if (!chosen) button.setToolTip(Tr("Выберите строку, чтобы напечатать карту наладки ее гитары"));
  else if (!hasTrain) button.setToolTip(Tr("Для этой строки гитара не найдена: карту наладки печатать нечего"));
  else button.setToolTip(Tr("Напечатать карту наладки гитары выбранной строки"));
}

}  // namespace shesteran
