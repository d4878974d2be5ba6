/*
 * Edits the six limits of the third pair as one text with semicolons between the fields. Open
 * splits the stored text into the fields, LimitsText joins them again, and OK parses the joined
 * text before it is stored. Open and LimitsText must list the fields in the same order, or limits
 * would change places.
 */
#include "ui/layouts/third_pair_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/errors.h"
#include "core/search/third_pair_limits.h"
#include "ui/common/dialogs.h"
#include "ui/common/one_line_field.h"
#include "ui/common/push_button.h"
#include "ui/common/short_text.h"
#include "ui/common/translated_texts.h"
#include "ui/layouts/layout_settings.h"

namespace shesteran {

ThirdPairDialog::ThirdPairDialog(Dialogs& dialogs, QWidget* parent) : QDialog(parent), dialogs_(dialogs) {
  setObjectName(QStringLiteral("ThirdPairDialog"));
  SetTranslated(this, "windowTitle", "shesteran::ThirdPairDialog", QT_TR_NOOP("Третья пара"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  CreateControls();
}

void ThirdPairDialog::CreateControls() {
  // The placeholder tells which default an empty field stands for. It is not part of the field's
  // text, so LimitsText still gives an empty field.
  auto field = [this](const char* name, const QString& placeholder) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    edit->setPlaceholderText(placeholder);
    KeepOnOneLine(edit);
    KeepShort(edit);
    return edit;
  };
  const QString second = tr("как у второй пары");
  EditSumMin = field("EditSumMin", second);
  EditSumMax = field("EditSumMax", second);
  EditRatioMin = field("EditRatioMin", second);
  EditRatioMax = field("EditRatioMax", second);
  EditK3 = field("EditK3", tr("равно K1"));
  EditK4 = field("EditK4", tr("равно K2"));
  EditK3->setToolTip(tr("C+D не меньше E+K3: колесо E не задевает первый промежуточный вал"));
  EditK4->setToolTip(tr("E+F не меньше D+K4: колесо D не задевает выходной вал"));

  auto* form = new QFormLayout;
  form->addRow(tr("&Сумма E+F, не менее:"), EditSumMin);
  form->addRow(tr("Сумма E+F, не бол&ее:"), EditSumMax);
  form->addRow(tr("&Отношение E/F, не менее:"), EditRatioMin);
  form->addRow(tr("Отношение E/F, не &более:"), EditRatioMax);
  form->addRow(tr("&Зазор K3:"), EditK3);
  form->addRow(tr("Зазор K&4:"), EditK4);

  ButtonOK = PushButton("ButtonOK", "O&K");
  ButtonOK->setDefault(true);
  ButtonCancel = PushButton("ButtonCancel", "");
  ButtonCancel->setText(tr("От&мена"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ButtonOK);
  buttons->addWidget(ButtonCancel);
  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addLayout(buttons);
  // Holds the dialog at the size its layout asks for, so the user cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(ButtonOK, &QPushButton::clicked, this, &ThirdPairDialog::ButtonOKClick);
  connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ThirdPairDialog::Open() {
  // Empty parts are kept by the split: "100;;;;;" puts 100 into EditSumMin and gives five empty
  // fields after it.
  const QStringList fields = StoredThirdPair(dialogs_, parentWidget()).split(QLatin1Char(';'));
  QLineEdit* edits[] = {EditSumMin, EditSumMax, EditRatioMin, EditRatioMax, EditK3, EditK4};
  // The dialog can be opened more than once, so a field without a stored part is cleared and does
  // not keep what was typed before.
  for (int i = 0; i < 6; ++i) edits[i]->setText(i < fields.size() ? fields[i] : QString());
  // Returns at once; the outcome comes later through ButtonOKClick or reject.
  open();
  EditSumMin->setFocus();
}

QString ThirdPairDialog::LimitsText() const {
  QStringList fields;
  for (const QLineEdit* edit : {EditSumMin, EditSumMax, EditRatioMin, EditRatioMax, EditK3, EditK4})
    fields << edit->text().trimmed();
  // Empty fields keep their separators, so there are always five and each limit stays at its
  // position.
  return fields.join(QLatin1Char(';'));
}

// A field that is no number keeps the dialog open with the central error
// report; nothing is kept until every field reads.
void ThirdPairDialog::ButtonOKClick() {
  const QString text = LimitsText();
  try {
    // The parsed limits are not used; the call is made for the error it throws on a text that does
    // not read.
    ParseThirdPairLimits(text.toStdString(), ThirdPairLimits{});
  } catch (const ProgramError& e) {
    ReportError(dialogs_, this, e);
    return;
  }
  StoreThirdPair(dialogs_, parentWidget(), text);
  accept();
}

}  // namespace shesteran
