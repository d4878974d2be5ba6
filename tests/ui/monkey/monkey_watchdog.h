#pragma once
// Ends the process when one step of a long session takes too long: the
// window's thread may be stuck in a loop or a wait where no timer of its own
// can fire, so a thread of its own watches the steps.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include <unistd.h>

namespace shesteran::testing {

class Watchdog {
 public:
  // `replay` is printed when a step is stopped, to say how to run it again.
  Watchdog(std::chrono::seconds limit, std::string replay)
      : limit_(limit), replay_(std::move(replay)), thread_([this] { Watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  // A new step begins; `what` says what it does.
  void Step(long number, const std::string& what) {
    std::lock_guard lock(mutex_);
    step_ = number;
    what_ = what;
    started_ = std::chrono::steady_clock::now();
  }

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    while (!done_) {
      wake_.wait_for(lock, std::chrono::milliseconds(100));
      if (done_ || step_ < 0 || std::chrono::steady_clock::now() - started_ < limit_) continue;
      std::fprintf(stderr, "monkey: step %ld (%s) took more than %ld s; %s\n", step_, what_.c_str(),
                   static_cast<long>(limit_.count()), replay_.c_str());
      std::fflush(stderr);
      ::_exit(3);
    }
  }

  const std::chrono::seconds limit_;
  const std::string replay_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  long step_ = -1;
  std::string what_;
  std::chrono::steady_clock::time_point started_;
  std::thread thread_;  // last: starts once the rest is set up
};

}  // namespace shesteran::testing
