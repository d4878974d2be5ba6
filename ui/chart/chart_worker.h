#pragma once
// A chart of a layout computed on a thread of its own, so that the window
// stays responsive, shows how far the chart is and can cancel it. The
// progress and the end come to the window's thread as queued calls; a
// cancelled worker stops at the search's next look, and its destruction
// waits for that.

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

#include "core/gearbox/gearbox_chart.h"

namespace shesteran {

class ChartWorker : public QObject, private ChartProgress {
  Q_OBJECT

 public:
  // The chart, nothing when cancelled; a ProgramError thrown is the error.
  using Work = std::function<std::optional<GearboxChart>(ChartProgress&)>;

  // Starts `work` at once.
  ChartWorker(Work work, QObject* parent);
  ~ChartWorker() override;

  void Cancel() { cancelled_ = true; }

  // Once Finished: the chart, or nothing with the error's message (empty
  // when cancelled).
  const std::optional<GearboxChart>& Chart() const { return chart_; }
  const QString& Error() const { return error_; }

 signals:
  void Progress(int done, int total);
  void Finished();

 private:
  void JobsDone(std::size_t done, std::size_t total) override;
  bool Cancelled() const override { return cancelled_; }
  void Run(const Work& work);

  std::atomic<bool> cancelled_{false};
  std::optional<GearboxChart> chart_;
  QString error_;
  std::thread thread_;
};

}  // namespace shesteran
