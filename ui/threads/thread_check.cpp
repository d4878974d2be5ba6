// The threads dialog's check of the train on the machine: the same answer as
// "Проверка гитары" gives, against the dialog's own job, lead screw and
// gearbox as they stand, and the main window's gears and settings.

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/errors.h"
#include "core/train_check/check_answer.h"
#include "ui/threads/thread_dialog.h"
#include "ui/train_check/check_texts.h"

namespace shesteran {

void ThreadDialog::UpdateCheck() {
  const bool asked = !EditTrain->text().trimmed().isEmpty();
  form_->setRowVisible(TextCheck, asked);
  if (!asked) {
    TextCheck->clear();
    return;
  }
  const Machine machine = TakeMachine();
  CheckQuestion question;
  question.trainText = EditTrain->text().toStdString();
  if (calcSource_) question.calc = calcSource_();
  question.thirdPairText = thirdPair_.toStdString();
  // A job or a machine that does not read yet (the ratio line says why)
  // leaves the check without its readings, not without its rules.
  try {
    question.job = ComputeJobRatio(Job(), machine);
  } catch (const InputError&) {
  }
  try {
    question.leadPerRatio = ComputeJobRatio({JobKind::MetricThread, "1"}, machine).leadPerRatio;
  } catch (const InputError&) {
  }
  question.gearboxText = EditGearbox->text().toStdString();
  question.inchFirst = machine.leadScrew.unit == LeadScrewUnit::ThreadsPerInch;
  try {
    TextCheck->setPlainText(CheckText(AnswerCheck(question).lines));
  } catch (const ProgramError& e) {
    TextCheck->setPlainText(CheckMessage(e.what()));
  }
}

}  // namespace shesteran
