/*
 * Turns the job, machine and gearbox fields into a ratio, and keeps the machine, gearbox and train
 * texts per model. A change of the job, machine or gearbox runs UpdateRatio, which shows the ratio
 * or the input error, lets OfferJobCard set the card button and ends in UpdateCheck; a change of
 * the train runs UpdateCheck alone. Open loads the entries of a model, and Choose writes them back
 * under the same model_ once the fields have read. Job() and TakeMachine() read the widgets at
 * every call, so the controls must exist before any of this runs.
 */
#include "ui/threads/thread_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/errors.h"
#include "core/gearbox/gearbox.h"
#include "core/numbers/number_format.h"
#include "ui/common/dialogs.h"
#include "ui/common/one_line_field.h"
#include "ui/common/program_locale.h"
#include "ui/common/push_button.h"
#include "ui/common/radio_tab_focus.h"
#include "ui/common/short_text.h"
#include "ui/common/translated_message.h"
#include "ui/layouts/layout_settings.h"
#include "ui/threads/gearbox_memory.h"
#include "ui/threads/machine_memory.h"
#include "ui/threads/model_text_memory.h"

namespace shesteran {
namespace {

// Each access key once in the dialog.
constexpr const char* kKindCaptions[] = {
    QT_TRANSLATE_NOOP("shesteran::ThreadDialog", "&метрическая резьба, шаг (мм)"),
    QT_TRANSLATE_NOOP("shesteran::ThreadDialog", "&дюймовая резьба, ниток на дюйм"),
    QT_TRANSLATE_NOOP("shesteran::ThreadDialog", "мод&ульный червяк, модуль (мм)"),
    QT_TRANSLATE_NOOP("shesteran::ThreadDialog", "пит&чевый червяк, DP")};

// The train on the machine, kept with the model's lead screw and gearbox.
const QString kTrainKey = QStringLiteral("train");

// Returns the widget in its own type, so that a member can be assigned in one expression. The hint
// is translated here at run time, so its literal needs QT_TRANSLATE_NOOP at the call for the
// translation tools to find it.
template <typename W>
W* Named(W* widget, const char* name, const char* hint = nullptr) {
  widget->setObjectName(QLatin1String(name));
  if (hint) widget->setToolTip(QCoreApplication::translate("shesteran::ThreadDialog", hint));
  return widget;
}

}  // namespace

// The controls come first, since ShowMachine writes into them. setText signals nothing when the
// text does not change, so the closing UpdateRatio fills the labels whatever the default machine
// holds.
ThreadDialog::ThreadDialog(Dialogs& dialogs, QWidget* parent) : QDialog(parent), dialogs_(dialogs) {
  setObjectName(QStringLiteral("ThreadDialog"));
  setWindowTitle(tr("Передаточное отношение по резьбе"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  CreateControls();
  ShowMachine(DefaultMachine());
  UpdateRatio();
}

void ThreadDialog::CreateControls() {
  auto* kindBox = Named(new QGroupBox(tr("Задание"), this), "RGKind");
  auto* kindColumn = new QVBoxLayout(kindBox);
  kinds_ = new QButtonGroup(this);
  // A button's id is its index, and Job() casts that id to JobKind: the captions must stay in the
  // order of the enum.
  for (int i = 0; i < 4; ++i) {
    auto* item = new QRadioButton(tr(kKindCaptions[i]), kindBox);
    item->setObjectName(QStringLiteral("RGKindItem%1").arg(i));
    kinds_->addButton(item, i);
    kindColumn->addWidget(item);
  }
  // One kind is checked from the start and the exclusive group keeps it so, which spares Job() an
  // id of -1. No signal is connected yet, so UpdateRatio cannot run while the labels are still
  // null.
  kinds_->button(0)->setChecked(true);
  KeepTabOnCheckedItem(kinds_);

  EditValue = Named(new QLineEdit(QStringLiteral("1")), "EditValue",
                    QT_TRANSLATE_NOOP("shesteran::ThreadDialog", "Шаг, число ниток на дюйм, модуль или DP"));
  SpinStarts = Named(new QSpinBox, "SpinStarts",
                     QT_TRANSLATE_NOOP("shesteran::ThreadDialog", "Число заходов резьбы или червяка"));
  UseProgramLocale(SpinStarts);
  SpinStarts->setRange(1, 99);
  EditLeadScrew =
      Named(new QLineEdit, "EditLeadScrew", QT_TRANSLATE_NOOP("shesteran::ThreadDialog", "Шаг ходового винта станка"));
  CBLeadScrewUnit = Named(new QComboBox, "CBLeadScrewUnit");
  // The order matters: TakeMachine and ShowMachine take index 0 as millimetres and index 1 as
  // threads per inch.
  CBLeadScrewUnit->addItems({tr("мм"), tr("ниток на дюйм")});
  EditConstant = Named(new QLineEdit, "EditConstant",
                       QT_TRANSLATE_NOOP("shesteran::ThreadDialog",
                                         "Передаточное отношение постоянной передачи от шпинделя к гитаре "
                                         "(1, если гитара получает оборот шпинделя напрямую)"));
  EditGearbox = Named(new QLineEdit, "EditGearbox");
  EditGearbox->setToolTip(
      tr("Положения коробки передач станка: ИМЯ=ОТНОШЕНИЕ через точку с запятой "
         "(A=1/2;B=1;C=2); пусто, если коробки нет"));
  EditTrain = Named(new QLineEdit, "EditTrain");
  EditTrain->setToolTip(
      tr("Зубья колес гитары, стоящей на станке, через запятую: A,B; A,I,B с паразитным колесом; "
         "A,B,C,D или A,B,C,D,E,F. Гитара проверяется по заданию и настройкам главного окна"));
  for (QLineEdit* edit : {EditValue, EditLeadScrew, EditConstant, EditGearbox, EditTrain}) {
    KeepOnOneLine(edit);
    KeepShort(edit);
  }
  KeepOnOneLine(SpinStarts);
  LabelExact = Named(new QLabel, "LabelExact");
  LabelDecimal = Named(new QLabel, "LabelDecimal");
  for (QLabel* label : {LabelExact, LabelDecimal}) label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The ratio's text may be an error or a fraction of hundreds of digits: it
  // wraps within the width the fields give (two lines kept for it), and the
  // tooltip holds it whole.
  LabelExact->setWordWrap(true);
  LabelExact->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  LabelExact->setMinimumHeight(2 * LabelExact->fontMetrics().lineSpacing());
  // The check's lines wrap within the width the fields give, and a gearbox
  // of many positions scrolls within eight lines instead of growing the
  // dialog past a small screen.
  TextCheck = Named(new QPlainTextEdit, "TextCheck");
  TextCheck->setReadOnly(true);
  TextCheck->setTabChangesFocus(true);
  TextCheck->setAccessibleName(tr("Проверка гитары на станке"));
  TextCheck->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  // The frame and the document margin count twice, for top and bottom. With a line spacing of 16,
  // a frame of 1 and a margin of 4 the height is 128 + 2 + 8 = 138 pixels.
  TextCheck->setFixedHeight(8 * TextCheck->fontMetrics().lineSpacing() + 2 * TextCheck->frameWidth() +
                            2 * static_cast<int>(TextCheck->document()->documentMargin()));

  // One label serves the lead screw's value and its unit: the unit is named
  // for screen readers, the value takes the label.
  CBLeadScrewUnit->setAccessibleName(tr("Единица шага ходового винта"));
  auto* screwLabel = new QLabel(tr("Ходовой в&инт:"));
  // The row's field is a layout, for which the form sets no buddy, so the label's access key needs
  // one named here.
  screwLabel->setBuddy(EditLeadScrew);
  auto* screw = new QHBoxLayout;
  screw->addWidget(EditLeadScrew);
  screw->addWidget(CBLeadScrewUnit);
  auto* form = form_ = new QFormLayout;
  form->addRow(tr("З&начение:"), EditValue);
  form->addRow(tr("Число &заходов:"), SpinStarts);
  form->addRow(screwLabel, screw);
  form->addRow(tr("&Постоянная станка:"), EditConstant);
  form->addRow(tr("Ко&робка передач:"), EditGearbox);
  form->addRow(tr("Передаточное отношение:"), LabelExact);
  form->addRow(tr("Десятичная дробь:"), LabelDecimal);
  form->addRow(tr("&Гитара на станке:"), EditTrain);
  form->addRow(TextCheck);
  // UpdateCheck shows this row once the train field holds more than blanks, and hides it again
  // when it does not.
  form->setRowVisible(TextCheck, false);

  ButtonOK = PushButton("ButtonOK", "&OK");
  ButtonOK->setDefault(true);
  ButtonCalc = PushButton("ButtonCalc", tr("&Вычислить"));
  ButtonCancel = PushButton("ButtonCancel", tr("&Отмена"));
  ButtonCard = PushButton("ButtonCard", "");
  ButtonCard->setText(tr("Карта на&ладки..."));
  ButtonCard->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {ButtonOK, ButtonCalc, ButtonCard, ButtonCancel}) buttons->addWidget(b);

  // The controls and inner layouts made without a parent get their owner here, when they are added
  // to the dialog's own layout.
  auto* column = new QVBoxLayout(this);
  column->addWidget(kindBox);
  column->addLayout(form);
  column->addLayout(buttons);
  // The dialog keeps to its size hint, so it grows and shrinks as the check's row appears and
  // goes; the user cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // A change of kind toggles two buttons, one off and one on; acting on the checked one alone
  // gives a single update.
  connect(kinds_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked) UpdateRatio();
  });
  // The gearbox does not enter the ratio, but the card button and the check depend on it, and
  // UpdateRatio refreshes both.
  for (QLineEdit* edit : {EditValue, EditLeadScrew, EditConstant, EditGearbox})
    connect(edit, &QLineEdit::textChanged, this, &ThreadDialog::UpdateRatio);
  // The train has no part in the ratio, so only the check is made again.
  connect(EditTrain, &QLineEdit::textChanged, this, &ThreadDialog::UpdateCheck);
  connect(SpinStarts, &QSpinBox::valueChanged, this, &ThreadDialog::UpdateRatio);
  connect(CBLeadScrewUnit, &QComboBox::currentIndexChanged, this, &ThreadDialog::UpdateRatio);
  connect(ButtonOK, &QPushButton::clicked, this, [this] { Choose(false); });
  connect(ButtonCalc, &QPushButton::clicked, this, [this] { Choose(true); });
  connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ButtonCard, &QPushButton::clicked, this, &ThreadDialog::CardClick);
}

void ThreadDialog::Open(const QString& model) {
  model_ = model;
  // A model with no stored machine leaves the lead screw and constant as they stand, while the
  // gearbox and train below are always replaced. Messages go over the parent, as this dialog is
  // not shown yet.
  if (const std::optional<Machine> machine = MachineMemory::Recall(model, dialogs_, parentWidget()))
    ShowMachine(*machine);
  EditGearbox->setText(RecallGearboxText(model, dialogs_, parentWidget()));
  // Read before the train is set, because that change already runs a check, which uses these
  // limits.
  thirdPair_ = StoredThirdPair(dialogs_, parentWidget());
  EditTrain->setText(RecallModelText(model, kTrainKey, dialogs_, parentWidget()));
  // The main window's gears or the third pair's limits may have changed since the last opening
  // with every field the same, and then no signal would refresh the check.
  UpdateRatio();
  // Showing the dialog gives the focus back to the control that had it last
  // and so makes a button that had it the default: the value field has it
  // before, and OK is the default in every opening.
  EditValue->setFocus();
  ButtonOK->setDefault(true);
  open();
  // With the focus in the field and its text selected, typing replaces the old value at once.
  EditValue->setFocus();
  EditValue->selectAll();
}

ThreadJob ThreadDialog::Job() const {
  // The starts come from value() and not from the box's text, so the job gets plain digits, such
  // as "3", in any locale.
  return {static_cast<JobKind>(kinds_->checkedId()), EditValue->text().toStdString(),
          std::to_string(SpinStarts->value())};
}

Machine ThreadDialog::TakeMachine() const {
  const LeadScrewUnit unit =
      CBLeadScrewUnit->currentIndex() == 1 ? LeadScrewUnit::ThreadsPerInch : LeadScrewUnit::Millimetres;
  // The texts go out unchecked; ComputeJobRatio throws InputError for what does not read.
  return {{EditLeadScrew->text().toStdString(), unit}, EditConstant->text().toStdString()};
}

void ThreadDialog::ShowMachine(const Machine& machine) {
  EditLeadScrew->setText(QString::fromStdString(machine.leadScrew.value));
  CBLeadScrewUnit->setCurrentIndex(machine.leadScrew.unit == LeadScrewUnit::ThreadsPerInch ? 1 : 0);
  EditConstant->setText(QString::fromStdString(machine.constant));
}

// While a field is not yet a number, the ratio line says which one.
void ThreadDialog::UpdateRatio() {
  try {
    const JobRatio ratio = ComputeJobRatio(Job(), TakeMachine());
    LabelExact->setText(QString::fromStdString(ratio.exactText));
    // The label may wrap or be cut, so the tooltip repeats whatever it now shows, here and for an
    // error.
    LabelExact->setToolTip(LabelExact->text());
    LabelDecimal->setText(QString::fromStdString(FormatGeneral(ratio.value)));
    OfferJobCard({});
  } catch (const InputError& e) {
    LabelExact->setText(TranslatedMessage(std::string(e.what())));
    LabelExact->setToolTip(LabelExact->text());
    // The dash replaces the last good decimal, which would otherwise stand beside an error.
    LabelDecimal->setText(QStringLiteral("-"));
    OfferJobCard(LabelExact->text());
  }
  // Outside the try, so the train is checked against its rules even when the job does not read.
  UpdateCheck();
}

void ThreadDialog::Choose(bool calculate) {
  JobRatio ratio;
  try {
    // Both calls can throw and both come before anything is stored: on bad input the dialog stays
    // open and the settings stay as they were. The train text is not tested, so it is remembered
    // even if it does not read.
    ratio = ComputeJobRatio(Job(), TakeMachine());
    ParseGearbox(EditGearbox->text().toStdString());
  } catch (const InputError& e) {
    dialogs_.Warning(this, TranslatedMessage(std::string(e.what())));
    return;
  }
  MachineMemory::Remember(model_, TakeMachine(), dialogs_, this);
  RememberGearboxText(model_, EditGearbox->text(), dialogs_, this);
  RememberModelText(model_, kTrainKey, EditTrain->text(), dialogs_, this);
  // The ratio is already computed and the dialog closes before the signal, so a slot that starts a
  // calculation or shows a message does not run under an open dialog.
  accept();
  emit RatioChosen(QString::fromStdString(ratio.text), calculate);
}

}  // namespace shesteran
