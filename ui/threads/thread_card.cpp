// The threads dialog's set-up card: the job is solved through the calculate
// command with the main window's gears and settings on every gearbox
// position, and the card shows the best position's train.

#include <QLineEdit>
#include <QPushButton>

#include "core/chart/thread_series.h"
#include "core/errors.h"
#include "core/gearbox/gearbox_solution.h"
#include "core/setup_card/setup_card.h"
#include "ui/common/busy_cursor.h"
#include "ui/common/dialogs.h"
#include "ui/setup_card/setup_card_print.h"
#include "ui/threads/thread_dialog.h"

namespace shesteran {

// The refresh ends in OfferJobCard and UpdateCheck, which both depend on the source, so the card
// button and the check follow a new source at once.
void ThreadDialog::SetCalcSource(std::function<CalcRequest()> source) {
  calcSource_ = std::move(source);
  UpdateRatio();
}

// `trouble`: why the fields give no job, or nothing.
void ThreadDialog::OfferJobCard(const QString& trouble) {
  QString reason = trouble;
  // The first trouble found becomes the tooltip: the fields' own, then the gearbox's, then the
  // lack of a source.
  if (reason.isEmpty()) {
    try {
      // The positions are thrown away here; the call is made for the InputError it raises on text
      // that does not read.
      ParseGearbox(EditGearbox->text().toStdString());
    } catch (const InputError& e) {
      reason = QString::fromUtf8(e.what());
    }
  }
  if (reason.isEmpty() && !calcSource_) reason = tr("Карта наладки печатается из главного окна программы");
  ButtonCard->setEnabled(reason.isEmpty());
  ButtonCard->setToolTip(reason.isEmpty() ? tr("Напечатать карту наладки гитары, найденной для задания "
                                               "по колесам и настройкам главного окна")
                                          : reason);
}

void ThreadDialog::CardClick() {
  if (!calcSource_) return;
  try {
    const Machine machine = TakeMachine();
    const JobRatio base = ComputeJobRatio(Job(), machine);
    const Gearbox gearbox = ParseGearbox(EditGearbox->text().toStdString());
    const CalcRequest request = calcSource_();
    // The BusyCursor object lives inside the lambda, so it is destroyed before a warning or the
    // print dialog opens.
    const GearboxSolution solution = [&] {
      BusyCursor busy;
      return SolveOnGearbox(base, gearbox, request);
    }();
    if (!solution.best) {
      // With no best position the first run speaks for all of them, by its warning or, if that is
      // empty, its error report. front() needs at least one run, also for an empty gearbox field.
      const PositionRun& first = solution.runs.front();
      const std::string why = !first.warning.empty() ? first.warning : first.errorReport;
      dialogs_.Warning(this, tr("Гитара для задания не найдена: %1").arg(QString::fromStdString(why)));
      return;
    }
    const PositionRun& run = solution.runs[*solution.best];
    // The same index picks the run and the gearbox position, so the runs must stay in the
    // gearbox's order. The position's name reaches the card only if the user typed a gearbox.
    const bool withGearbox = !EditGearbox->text().trimmed().isEmpty();
    const SetupCardInput card{model_.toStdString(),
                              JobText(Job()),
                              withGearbox ? gearbox[*solution.best].name : "",
                              run.ratio.exactText,
                              request.method,
                              run.train,
                              run.lead,
                              request.settings.K1(),
                              request.settings.K2(),
                              machine.leadScrew.unit == LeadScrewUnit::ThreadsPerInch};
    PrintSetupCard(MakeSetupCard(card), dialogs_, this);
  } catch (const InputError& e) {
    dialogs_.Warning(this, QString::fromUtf8(e.what()));
  } catch (const ProgramError& e) {
    // Trouble with the input is a plain warning above; other program errors go through the error
    // report.
    ReportError(dialogs_, this, e);
  }
}

}  // namespace shesteran
