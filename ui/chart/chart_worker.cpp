#include "ui/chart/chart_worker.h"

#include <QMetaObject>

#include "core/errors.h"

namespace shesteran {

ChartWorker::ChartWorker(Work work, QObject* parent)
    : QObject(parent), thread_([this, work = std::move(work)] { Run(work); }) {}

ChartWorker::~ChartWorker() {
  Cancel();
  thread_.join();
}

void ChartWorker::Run(const Work& work) {
  std::optional<GearboxChart> chart;
  QString error;
  try {
    chart = work(*this);
  } catch (const InputError& e) {
    error = QString::fromUtf8(e.what());
  } catch (const std::exception& e) {  // a ProgramError, or memory that ran out
    error = QString::fromUtf8(e.what()) + QStringLiteral(".");
  }
  // The result is handed over on the window's thread, which alone reads it.
  QMetaObject::invokeMethod(
      this,
      [this, chart = std::move(chart), error]() mutable {
        chart_ = std::move(chart);
        error_ = error;
        emit Finished();
      },
      Qt::QueuedConnection);
}

void ChartWorker::JobsDone(std::size_t done, std::size_t total) {
  QMetaObject::invokeMethod(
      this, [this, done, total] { emit Progress(static_cast<int>(done), static_cast<int>(total)); },
      Qt::QueuedConnection);
}

}  // namespace shesteran
