#pragma once
// A layout's ranked list made on a thread of its own: three pairs on hundreds
// of gears take seconds or more, and the window stays responsive meanwhile.
// The window polls the job for its progress and its end and may cancel it;
// the search polls the cancel through its ProgressSink. The thread owns what
// it works on, so a job given up (cancelled, or its window closed) ends on its
// own without anything waiting for it.

#include <memory>

#include "core/layouts/layout_calc.h"

namespace shesteran {

class LayoutListJob {
 public:
  // `cache` is the job's alone until Done().
  LayoutListJob(const LayoutRequest& request, int limit, std::shared_ptr<LayoutCache> cache);
  ~LayoutListJob();  // cancels
  LayoutListJob(const LayoutListJob&) = delete;
  LayoutListJob& operator=(const LayoutListJob&) = delete;

  void Cancel();
  bool Done() const;
  // The first gears of the three-pair nest done, of Steps() in all (0 while
  // there is nothing to count by).
  int Step() const;
  int Steps() const;
  // Once Done(): the list, or the search's ProgramError thrown again.
  LayoutList Take();

  struct State;  // shared by the job and its thread

 private:
  std::shared_ptr<State> state_;
};

}  // namespace shesteran
