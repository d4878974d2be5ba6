/*
 * Checks a typed train, with or without a job, using the model, gears and settings handed to Open,
 * and offers the result as a printed card. Each check reads the model's stored machine, gearbox
 * and feed rod again, puts them into a CheckQuestion, shows the lines of the answer and then fills
 * card_. The card button prints card_, which holds the last successful check and not the fields as
 * they stand. Open has to come before the first check, since context_ is set there alone.
 */
#include "ui/train_check/train_check_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/errors.h"
#include "core/gearbox/gearbox.h"
#include "core/layouts/layout_texts.h"
#include "core/threads/feed_job.h"
#include "core/threads/job_text.h"
#include "core/train_check/check_answer.h"
#include "data/machine_profile/machine_profile.h"
#include "ui/common/dialogs.h"
#include "ui/common/one_line_field.h"
#include "ui/common/push_button.h"
#include "ui/common/short_text.h"
#include "ui/common/user_settings.h"
#include "ui/layouts/layout_settings.h"
#include "ui/setup_card/setup_card_print.h"
#include "ui/threads/machine_memory.h"
#include "ui/train_check/check_texts.h"

namespace shesteran {
namespace {

// What the user's settings keep for the model beyond the threads dialog's.
struct LatheMemory {
  // Stays in force when nothing is remembered for the model.
  Machine machine = DefaultMachine();
  std::string gearboxText;
  std::optional<std::string> feedRod;
};

LatheMemory Recall(const QString& model, Dialogs& dialogs, QWidget* parent) {
  LatheMemory memory;
  if (const std::optional<Machine> machine = MachineMemory::Recall(model, dialogs, parent)) memory.machine = *machine;
  const UserSettings settings(dialogs, parent);
  const QString group = MachineMemory::GroupOf(model);
  memory.gearboxText = settings.Text(group + QStringLiteral("gearbox")).toStdString();
  // An absent entry leaves feedRod unset, which makes RatioOf refuse a feed; a stored text, even
  // an empty one, is passed on to the feed's computation.
  if (settings.Contains(group + QStringLiteral("feedRod")))
    memory.feedRod = settings.Text(group + QStringLiteral("feedRod")).toStdString();
  return memory;
}

// A thread job through the lead screw, or a feed through the feed rod.
JobRatio RatioOf(const std::string& text, const LatheMemory& memory) {
  // A feed is tried first and takes the feed rod and the constant, never the lead screw. Text that
  // is neither a feed nor a thread job ends in an InputError, which the check shows as a warning.
  if (const std::optional<FeedJob> feed = ParseFeedText(text)) {
    if (!memory.feedRod) throw InputError(kNoFeedRodMessage);
    return ComputeFeedRatio(*feed, *memory.feedRod, memory.machine.constant);
  }
  const std::optional<ThreadJob> job = ParseJobText(text);
  if (!job) throw InputError(JobTextMessage(text));
  return ComputeJobRatio(*job, memory.machine);
}

// The position whose lead is nearest the job's; the first without a job.
std::size_t NearestPosition(const TrainToCheck& train, const std::optional<JobRatio>& job, const Gearbox& gearbox) {
  std::size_t best = 0;
  std::optional<Rational> least;
  // Without a job the loop never starts and the answer is 0. With one, the caller reads the ratio
  // at the returned index, so the gearbox must hold at least one position.
  for (std::size_t p = 0; job && p < gearbox.size(); ++p) {
    const Rational relative = OutcomeOfRatio(ThroughPosition(*job, gearbox[p].ratio), CheckedRatio(train)).relative;
    // Only a strictly smaller magnitude replaces the best, so the earlier position wins a tie:
    // errors of 0.02, -0.01 and 0.01 give index 1.
    if (!least || !MagnitudeAtMost(*least, relative)) least = relative, best = p;
  }
  return best;
}

// The card lays out an idler train and three pairs from a train of its layout.
LayoutTrain LayoutOf(const TrainToCheck& t) {
  // The values follow LayoutTrain's member order, the four teeth and then the third pair; the
  // idler is set by name.
  LayoutTrain train{t.layout, t.teeth.a, t.teeth.b, t.teeth.c, t.teeth.d, t.e, t.f};
  train.idler = t.idler;
  return train;
}

}  // namespace

TrainCheckDialog::TrainCheckDialog(Dialogs& dialogs, QWidget* parent) : QDialog(parent), dialogs_(dialogs) {
  setObjectName(QStringLiteral("TrainCheckDialog"));
  setWindowTitle(tr("Проверка гитары"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  CreateControls();
}

void TrainCheckDialog::CreateControls() {
  EditTrain = new QLineEdit;
  EditTrain->setObjectName(QStringLiteral("EditTrain"));
  EditTrain->setToolTip(tr("Зубья колес через запятую: A,B или A,B,C,D"));
  EditJob = new QLineEdit;
  EditJob->setObjectName(QStringLiteral("EditJob"));
  EditJob->setToolTip(tr("Необязательно: 1,25mm, 11tpi, m2, dp10, 0,1mm/rev"));
  for (QLineEdit* edit : {EditTrain, EditJob}) {
    KeepOnOneLine(edit);
    KeepShort(edit);
  }
  TextResult = new QPlainTextEdit;
  TextResult->setObjectName(QStringLiteral("TextResult"));
  TextResult->setReadOnly(true);
  TextResult->setAccessibleName(tr("Результат проверки"));
  TextResult->setMinimumSize(520, 180);
  ButtonCheck = PushButton("ButtonCheck", "");
  ButtonCheck->setText(tr("&Проверить"));
  // Enter in either field starts the check.
  ButtonCheck->setDefault(true);
  ButtonCard = PushButton("ButtonCard", "");
  ButtonCard->setText(tr("Карта на&ладки..."));
  ButtonCard->setEnabled(false);
  ButtonClose = PushButton("ButtonClose", "");
  ButtonClose->setText(tr("За&крыть"));

  auto* form = new QFormLayout;
  form->addRow(tr("&Гитара на станке:"), EditTrain);
  form->addRow(tr("&Задание:"), EditJob);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : {ButtonCheck, ButtonCard, ButtonClose}) buttons->addWidget(button);
  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(TextResult);
  column->addLayout(buttons);

  connect(ButtonCheck, &QPushButton::clicked, this, &TrainCheckDialog::ButtonCheckClick);
  connect(ButtonCard, &QPushButton::clicked, this, &TrainCheckDialog::ButtonCardClick);
  connect(ButtonClose, &QPushButton::clicked, this, &QDialog::close);
}

void TrainCheckDialog::Open(const CheckContext& context) {
  // A copy, so later changes in the caller's data reach the dialog only through another Open.
  context_ = context;
  show();
  // show() alone does not bring forward a window that is already open behind others.
  raise();
  activateWindow();
}

void TrainCheckDialog::ButtonCheckClick() {
  // The old card goes before anything can throw, so a failed check leaves no card and a disabled
  // button.
  card_.reset();
  ButtonCard->setEnabled(false);
  TextResult->clear();
  try {
    const LatheMemory memory = Recall(context_.model, dialogs_, this);
    const std::string jobText = EditJob->text().trimmed().toStdString();
    CheckQuestion question;
    question.trainText = EditTrain->text().toStdString();
    question.calc = context_.calc;
    question.thirdPairText = StoredThirdPair(dialogs_, this).toStdString();
    if (!jobText.empty()) question.job = RatioOf(jobText, memory);
    // A metric thread of 1 mm serves as a probe for the machine's lead per ratio, which is needed
    // even without a job. A machine that does not read therefore ends the check here with a
    // warning.
    question.leadPerRatio = ComputeJobRatio({JobKind::MetricThread, "1"}, memory.machine).leadPerRatio;
    question.gearboxText = memory.gearboxText;
    question.inchFirst = memory.machine.leadScrew.unit == LeadScrewUnit::ThreadsPerInch;
    const CheckAnswer answer = AnswerCheck(question);
    TextResult->setPlainText(CheckText(answer.lines));

    const TrainToCheck& train = answer.train;
    const std::optional<JobRatio>& job = question.job;
    const Gearbox& gearbox = answer.gearbox;
    // Picks the one position that the card describes; the name is printed only when the answer
    // says the positions are named.
    const std::size_t p = NearestPosition(train, job, gearbox);
    SetupCardInput card{context_.model.toStdString(),
                        jobText.empty() ? "-" : jobText,
                        answer.named ? gearbox[p].name : "",
                        job ? job->exactText : "",
                        train.method,
                        train.teeth,
                        std::nullopt,
                        context_.calc.settings.K1(),
                        context_.calc.settings.K2()};
    // The job's ratio is first taken through the chosen position, since the gearbox does its share
    // before the train is compared.
    if (job) card.outcome = OutcomeOf(ThroughPosition(*job, gearbox[p].ratio), train.teeth, train.method);
    if (train.layout == Layout::Idler || train.layout == Layout::Three) {
      // The plain card input has no place for an idler or a third pair, so these layouts add their
      // full train and the third pair's constants. The outcome is then worked out again from that
      // full train.
      card.layoutTrain = LayoutOf(train);
      card.k3 = answer.third.k3, card.k4 = answer.third.k4;
      if (job) card.outcome = LayoutJobOutcome(ThroughPosition(*job, gearbox[p].ratio), *card.layoutTrain);
    }
    // Stored last, after every step that can throw, so that the card and the enabled button appear
    // together.
    card_ = card;
    ButtonCard->setEnabled(true);
  } catch (const InputError& e) {
    dialogs_.Warning(this, CheckMessage(e.what()));
  } catch (const ProgramError& e) {
    ReportError(dialogs_, this, e);
  }
}

void TrainCheckDialog::ButtonCardClick() {
  // The guard keeps an empty card_ from being read if no check has succeeded.
  if (card_) PrintSetupCard(MakeSetupCard(*card_), dialogs_, this);
}

}  // namespace shesteran
