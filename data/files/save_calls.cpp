#include "data/files/save_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace shesteran {
namespace {

// open() takes its mode as a variadic argument, so it needs a plain function
// of its own for the table.
int OpenFile(const char* name, int flags, mode_t mode) { return ::open(name, flags, mode); }

const SaveCalls kSystem = {&::stat,  &::access, &OpenFile,    &::fchown, &::fchmod, &::pread,  &::lseek,
                           &::write, &::pwrite, &::ftruncate, &::fsync,  &::close,  &::rename, &::unlink};

SaveCalls current = kSystem;

}  // namespace

const SaveCalls& SystemSaveCalls() { return kSystem; }

const SaveCalls& CurrentSaveCalls() { return current; }

SaveCalls ReplaceSaveCalls(const SaveCalls& calls) {
  const SaveCalls previous = current;
  current = calls;
  return previous;
}

}  // namespace shesteran
