#pragma once
// Makes chosen system calls of the saves fail, as long as the object lives:
// the n-th call of a kind fails with a given error, and every call is counted
// by kind. Writes take at most `chunk` bytes per call, as a system may, so a
// large file is written in many calls, each of which can fail.

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <string>
#include <vector>

#include "data/files/save_calls.h"

namespace shesteran::data_test {

enum class Call {
  Stat,
  Access,
  Open,
  Fchown,
  Fchmod,
  Pread,
  Lseek,
  Write,
  Pwrite,
  Ftruncate,
  Fsync,
  Close,
  Rename,
  Unlink
};
inline constexpr std::size_t kCallKinds = 14;

inline const char* CallName(Call call) {
  static const char* const names[kCallKinds] = {"stat",  "access", "open",      "fchown", "fchmod", "pread",  "lseek",
                                                "write", "pwrite", "ftruncate", "fsync",  "close",  "rename", "unlink"};
  return names[static_cast<std::size_t>(call)];
}

inline std::string ErrorName(int error) {
  switch (error) {
    case ENOSPC: return "ENOSPC";
    case EIO: return "EIO";
    case EACCES: return "EACCES";
    case EDQUOT: return "EDQUOT";
    default: return std::to_string(error);
  }
}

// The n-th call (from 1) of a kind fails with `error`.
struct Fault {
  Call call;
  int nth;
  int error;
};

inline std::string Describe(const Fault& f) {
  return std::string(CallName(f.call)) + " #" + std::to_string(f.nth) + " " + ErrorName(f.error);
}

class InjectedFaults {
 public:
  explicit InjectedFaults(std::vector<Fault> plan, std::size_t chunk = 1024) {
    plan_ = std::move(plan);
    hit_.assign(plan_.size(), false);
    counts_ = {};
    chunk_ = chunk;
    previous_ = ReplaceSaveCalls({&Stat, &Access, &Open, &Fchown, &Fchmod, &Pread, &Lseek, &Write, &Pwrite, &Ftruncate,
                                  &Fsync, &Close, &Rename, &Unlink});
  }
  ~InjectedFaults() { ReplaceSaveCalls(previous_); }
  InjectedFaults(const InjectedFaults&) = delete;
  InjectedFaults& operator=(const InjectedFaults&) = delete;

  int Count(Call call) const { return counts_[static_cast<std::size_t>(call)]; }
  // Whether fault `index` of the plan happened.
  bool Hit(std::size_t index) const { return hit_[index]; }

 private:
  static const SaveCalls& System() { return SystemSaveCalls(); }

  // Counts the call; true (with errno set) when the plan makes it fail.
  static bool Fails(Call call) {
    const int n = ++counts_[static_cast<std::size_t>(call)];
    for (std::size_t i = 0; i < plan_.size(); ++i) {
      if (plan_[i].call == call && plan_[i].nth == n) {
        hit_[i] = true;
        errno = plan_[i].error;
        return true;
      }
    }
    return false;
  }

  static int Stat(const char* name, struct stat* s) { return Fails(Call::Stat) ? -1 : System().stat(name, s); }
  static int Access(const char* name, int mode) { return Fails(Call::Access) ? -1 : System().access(name, mode); }
  static int Open(const char* name, int flags, mode_t mode) {
    return Fails(Call::Open) ? -1 : System().open(name, flags, mode);
  }
  static int Fchown(int fd, uid_t u, gid_t g) { return Fails(Call::Fchown) ? -1 : System().fchown(fd, u, g); }
  static int Fchmod(int fd, mode_t mode) { return Fails(Call::Fchmod) ? -1 : System().fchmod(fd, mode); }
  static ssize_t Pread(int fd, void* data, std::size_t size, off_t at) {
    return Fails(Call::Pread) ? -1 : System().pread(fd, data, size, at);
  }
  static off_t Lseek(int fd, off_t at, int whence) { return Fails(Call::Lseek) ? -1 : System().lseek(fd, at, whence); }
  static ssize_t Write(int fd, const void* data, std::size_t size) {
    return Fails(Call::Write) ? -1 : System().write(fd, data, std::min(size, chunk_));
  }
  static ssize_t Pwrite(int fd, const void* data, std::size_t size, off_t at) {
    return Fails(Call::Pwrite) ? -1 : System().pwrite(fd, data, std::min(size, chunk_), at);
  }
  static int Ftruncate(int fd, off_t size) { return Fails(Call::Ftruncate) ? -1 : System().ftruncate(fd, size); }
  static int Fsync(int fd) { return Fails(Call::Fsync) ? -1 : System().fsync(fd); }
  // A failing close still releases the descriptor, as the system's does.
  static int Close(int fd) {
    if (!Fails(Call::Close)) return System().close(fd);
    const int error = errno;
    System().close(fd);
    errno = error;
    return -1;
  }
  static int Rename(const char* from, const char* to) { return Fails(Call::Rename) ? -1 : System().rename(from, to); }
  static int Unlink(const char* name) { return Fails(Call::Unlink) ? -1 : System().unlink(name); }

  static inline std::vector<Fault> plan_;
  static inline std::vector<bool> hit_;
  static inline std::array<int, kCallKinds> counts_{};
  static inline std::size_t chunk_ = 1024;
  SaveCalls previous_;
};

}  // namespace shesteran::data_test
