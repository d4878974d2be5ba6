/*
 * Runs a layout search on a detached thread and lets the owner watch, cancel and collect it. The
 * job and the thread each hold the same State through a shared pointer, so it lives until both
 * have let go. Flags and step counts cross between them as atomics, while the list and the failure
 * are plain fields that may be read only after `done` is seen true.
 */
#include "ui/alternatives/layout_list_job.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

#include "core/search/tooth_counts.h"

namespace shesteran {

struct LayoutListJob::State {
  LayoutRequest request;
  int limit = 0;
  std::shared_ptr<LayoutCache> cache;
  std::atomic<bool> cancelled{false}, done{false};
  std::atomic<int> step{0}, steps{0};
  // Written by the thread before `done`, read after it.
  LayoutList list;
  std::exception_ptr failure;
};

namespace {

// Takes the search's progress and tells it of a cancel, across threads.
class JobSink : public ProgressSink {
 public:
  JobSink(std::atomic<bool>& cancelled, std::atomic<int>& step) : cancelled_(cancelled), step_(step) {}
  void Start() override {}
  void SetRange(int) override {}
  void ShowElapsed() override {}
  void ShowCD(const std::string&) override {}
  void ShowStep(int step) override { step_ = step; }
  void ProcessPending() override {}
  bool Cancelled() override { return cancelled_; }

 private:
  std::atomic<bool>& cancelled_;
  std::atomic<int>& step_;
};

// std::unique removes only neighbouring repeats, hence the sort: 20, 30, 20 becomes 20, 20, 30 and
// counts as 2.
int DistinctCounts(const std::vector<std::string>& gears) {
  std::vector<std::uint8_t> teeth = ReadToothCounts(gears);
  std::sort(teeth.begin(), teeth.end());
  return static_cast<int>(std::unique(teeth.begin(), teeth.end()) - teeth.begin());
}

void Run(const std::shared_ptr<LayoutListJob::State>& state) {
  try {
    // Three distinct tooth counts give 2 steps; an empty gear set would give -1 and is raised to
    // 0.
    state->steps = std::max(DistinctCounts(state->request.checked.gears) - 1, 0);
    JobSink sink(state->cancelled, state->step);
    state->list = ListLayout(state->request, state->limit, *state->cache, &sink);
  } catch (...) {
    // An exception leaving the thread's function would end the program, so it is kept for Take to
    // throw again.
    state->failure = std::current_exception();
  }
  // Set last, on success and failure alike.
  state->done = true;
}

}  // namespace

LayoutListJob::LayoutListJob(const LayoutRequest& request, int limit, std::shared_ptr<LayoutCache> cache)
    : state_(std::make_shared<State>()) {
  state_->request = request;
  state_->limit = limit;
  state_->cache = std::move(cache);
  std::thread([state = state_] { Run(state); }).detach();
}

LayoutListJob::~LayoutListJob() { Cancel(); }

void LayoutListJob::Cancel() { state_->cancelled = true; }
bool LayoutListJob::Done() const { return state_->done; }
int LayoutListJob::Step() const { return state_->step; }
int LayoutListJob::Steps() const { return state_->steps; }

// Meant for one call, as the list is moved out.
LayoutList LayoutListJob::Take() {
  if (state_->failure) std::rethrow_exception(state_->failure);
  return std::move(state_->list);
}

}  // namespace shesteran
