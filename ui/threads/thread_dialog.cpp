#include "ui/threads/thread_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/errors.h"
#include "core/numbers/number_format.h"
#include "ui/common/dialogs.h"
#include "ui/common/one_line_field.h"
#include "ui/common/program_locale.h"
#include "ui/common/push_button.h"
#include "ui/common/radio_tab_focus.h"
#include "ui/common/short_text.h"
#include "ui/threads/machine_memory.h"

namespace shesteran {
namespace {

constexpr const char* kKindCaptions[] = {"метрическая резьба, шаг (мм)", "дюймовая резьба, ниток на дюйм",
                                         "модульный червяк, модуль (мм)", "питчевый червяк, DP"};

template <typename W>
W* Named(W* widget, const char* name, const char* hint = nullptr) {
  widget->setObjectName(QLatin1String(name));
  if (hint) widget->setToolTip(QString::fromUtf8(hint));
  return widget;
}

}  // namespace

ThreadDialog::ThreadDialog(Dialogs& dialogs, QWidget* parent) : QDialog(parent), dialogs_(dialogs) {
  setObjectName(QStringLiteral("ThreadDialog"));
  setWindowTitle(QStringLiteral("Передаточное отношение по резьбе"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  CreateControls();
  ShowMachine(DefaultMachine());
  UpdateRatio();
}

void ThreadDialog::CreateControls() {
  auto* kindBox = Named(new QGroupBox(QStringLiteral("Задание"), this), "RGKind");
  auto* kindColumn = new QVBoxLayout(kindBox);
  kinds_ = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    auto* item = new QRadioButton(QString::fromUtf8(kKindCaptions[i]), kindBox);
    item->setObjectName(QStringLiteral("RGKindItem%1").arg(i));
    kinds_->addButton(item, i);
    kindColumn->addWidget(item);
  }
  kinds_->button(0)->setChecked(true);
  KeepTabOnCheckedItem(kinds_);

  EditValue = Named(new QLineEdit(QStringLiteral("1")), "EditValue", "Шаг, число ниток на дюйм, модуль или DP");
  SpinStarts = Named(new QSpinBox, "SpinStarts", "Число заходов резьбы или червяка");
  UseProgramLocale(SpinStarts);
  SpinStarts->setRange(1, 99);
  EditLeadScrew = Named(new QLineEdit, "EditLeadScrew", "Шаг ходового винта станка");
  CBLeadScrewUnit = Named(new QComboBox, "CBLeadScrewUnit");
  CBLeadScrewUnit->addItems({QStringLiteral("мм"), QStringLiteral("ниток на дюйм")});
  EditConstant = Named(new QLineEdit, "EditConstant",
                       "Передаточное отношение постоянной передачи от шпинделя к гитаре "
                       "(1, если гитара получает оборот шпинделя напрямую)");
  for (QLineEdit* edit : {EditValue, EditLeadScrew, EditConstant}) {
    KeepOnOneLine(edit);
    KeepShort(edit);
  }
  KeepOnOneLine(SpinStarts);
  LabelExact = Named(new QLabel, "LabelExact");
  LabelDecimal = Named(new QLabel, "LabelDecimal");
  for (QLabel* label : {LabelExact, LabelDecimal}) label->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* screw = new QHBoxLayout;
  screw->addWidget(EditLeadScrew);
  screw->addWidget(CBLeadScrewUnit);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Значение:"), EditValue);
  form->addRow(QStringLiteral("Число заходов:"), SpinStarts);
  form->addRow(QStringLiteral("Ходовой винт:"), screw);
  form->addRow(QStringLiteral("Постоянная станка:"), EditConstant);
  form->addRow(QStringLiteral("Передаточное отношение:"), LabelExact);
  form->addRow(QStringLiteral("Десятичная дробь:"), LabelDecimal);

  ButtonOK = PushButton("ButtonOK", "OK");
  ButtonOK->setDefault(true);
  ButtonCalc = PushButton("ButtonCalc", "Вычислить");
  ButtonCancel = PushButton("ButtonCancel", "Отмена");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {ButtonOK, ButtonCalc, ButtonCancel}) buttons->addWidget(b);

  auto* column = new QVBoxLayout(this);
  column->addWidget(kindBox);
  column->addLayout(form);
  column->addLayout(buttons);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(kinds_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked) UpdateRatio();
  });
  for (QLineEdit* edit : {EditValue, EditLeadScrew, EditConstant})
    connect(edit, &QLineEdit::textChanged, this, &ThreadDialog::UpdateRatio);
  connect(SpinStarts, &QSpinBox::valueChanged, this, &ThreadDialog::UpdateRatio);
  connect(CBLeadScrewUnit, &QComboBox::currentIndexChanged, this, &ThreadDialog::UpdateRatio);
  connect(ButtonOK, &QPushButton::clicked, this, [this] { Choose(false); });
  connect(ButtonCalc, &QPushButton::clicked, this, [this] { Choose(true); });
  connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ThreadDialog::Open(const QString& model) {
  model_ = model;
  if (const std::optional<Machine> machine = MachineMemory::Recall(model, dialogs_, parentWidget()))
    ShowMachine(*machine);
  UpdateRatio();
  open();
  EditValue->setFocus();
  EditValue->selectAll();
}

ThreadJob ThreadDialog::Job() const {
  return {static_cast<JobKind>(kinds_->checkedId()), EditValue->text().toStdString(),
          std::to_string(SpinStarts->value())};
}

Machine ThreadDialog::TakeMachine() const {
  const LeadScrewUnit unit =
      CBLeadScrewUnit->currentIndex() == 1 ? LeadScrewUnit::ThreadsPerInch : LeadScrewUnit::Millimetres;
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
    LabelDecimal->setText(QString::fromStdString(FormatGeneral(ratio.value)));
  } catch (const InputError& e) {
    LabelExact->setText(QString::fromUtf8(e.what()));
    LabelDecimal->setText(QStringLiteral("-"));
  }
}

void ThreadDialog::Choose(bool calculate) {
  JobRatio ratio;
  try {
    ratio = ComputeJobRatio(Job(), TakeMachine());
  } catch (const InputError& e) {
    dialogs_.Warning(this, QString::fromUtf8(e.what()));
    return;
  }
  MachineMemory::Remember(model_, TakeMachine(), dialogs_, this);
  accept();
  emit RatioChosen(QString::fromStdString(ratio.text), calculate);
}

}  // namespace shesteran
