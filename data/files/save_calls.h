#pragma once
// The system calls that saving a file makes, in one table. The program uses
// the system's own; tests put failing ones in their place to play a full disk,
// a failing device or a refused permission at any call of a save.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace shesteran {

struct SaveCalls {
  int (*stat)(const char* name, struct stat* status);
  int (*access)(const char* name, int mode);
  int (*open)(const char* name, int flags, mode_t mode);
  int (*fchown)(int fd, uid_t owner, gid_t group);
  int (*fchmod)(int fd, mode_t mode);
  ssize_t (*pread)(int fd, void* data, std::size_t size, off_t at);
  off_t (*lseek)(int fd, off_t at, int whence);
  ssize_t (*write)(int fd, const void* data, std::size_t size);
  ssize_t (*pwrite)(int fd, const void* data, std::size_t size, off_t at);
  int (*ftruncate)(int fd, off_t size);
  int (*fsync)(int fd);
  int (*close)(int fd);
  int (*rename)(const char* from, const char* to);
  int (*unlink)(const char* name);
};

// The system's own calls.
const SaveCalls& SystemSaveCalls();

// The calls the saves make now.
const SaveCalls& CurrentSaveCalls();

// Makes the saves use `calls`; returns the table they used before.
SaveCalls ReplaceSaveCalls(const SaveCalls& calls);

}  // namespace shesteran
