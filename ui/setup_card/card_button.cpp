/*
 * Makes the setup card button and keeps its enabled state and tooltip in step with the chosen row;
 * no state is stored, so OfferCard has to be called again whenever the row changes.
 */
#include "ui/setup_card/card_button.h"

#include <QCoreApplication>
#include <QPushButton>

#include "ui/common/push_button.h"

namespace shesteran {

QPushButton* MakeCardButton(QWidget* parent) {
  QPushButton* button = PushButton("ButtonCard", "", parent);
  button->setText(QCoreApplication::translate("CardButton", "Карта на&ладки..."));
  OfferCard(*button, false, false);
  return button;
}

void OfferCard(QPushButton& button, bool chosen, bool hasTrain) {
  button.setEnabled(chosen && hasTrain);
  // The texts are only marked here and translated below on each call. A missing choice outranks a
  // missing train.
  const char* tip = QT_TRANSLATE_NOOP("CardButton", "Напечатать карту наладки гитары выбранной строки");
  if (!chosen) tip = QT_TRANSLATE_NOOP("CardButton", "Выберите строку, чтобы напечатать карту наладки ее гитары");
  else if (!hasTrain)
    tip = QT_TRANSLATE_NOOP("CardButton", "Для этой строки гитара не найдена: карту наладки печатать нечего");
  button.setToolTip(QCoreApplication::translate("CardButton", tip));
}

}  // namespace shesteran
