#pragma once
// Puts a failing write call in place of the system's for the files the data
// layer saves, as long as the object lives.

#include <algorithm>
#include <cerrno>

#include "data/files/save_calls.h"

namespace shesteran::data_test {

// Plays a device that takes `budget` bytes and then fails with `error`.
class FailingWrites {
 public:
  FailingWrites(long budget, int error) {
    budget_ = budget;
    error_ = error;
    SaveCalls calls = CurrentSaveCalls();
    calls.write = &Write;
    previous_ = ReplaceSaveCalls(calls);
  }
  ~FailingWrites() { ReplaceSaveCalls(previous_); }

 private:
  static ssize_t Write(int fd, const void* data, std::size_t size) {
    if (budget_ <= 0) {
      errno = error_;
      return -1;
    }
    const std::size_t part = std::min<std::size_t>(size, budget_);
    budget_ -= part;
    return SystemSaveCalls().write(fd, data, part);
  }
  static inline long budget_ = 0;
  static inline int error_ = 0;
  SaveCalls previous_;
};

}  // namespace shesteran::data_test
