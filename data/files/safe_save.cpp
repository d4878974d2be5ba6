#include "data/files/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "data/files/file_error.h"
#include "data/files/save_calls.h"
#include "data/files/save_temporaries.h"

namespace shesteran {
namespace {

namespace fs = std::filesystem;

const SaveCalls& Call() { return CurrentSaveCalls(); }

// Saving through a symbolic link replaces the file it points to, not the link.
fs::path TargetOf(const std::string& fileName) {
  std::error_code error;
  if (fs::is_symlink(fileName, error)) {
    fs::path target = fs::canonical(fileName, error);
    if (!error) return target;
  }
  return fileName;
}

// The status of the file that the save will replace, or nothing for a new
// file. Root passes every access check, so a file without any write permission
// bit counts as read-only too.
std::optional<struct stat> CheckReplaceable(const fs::path& target) {
  struct stat old {};
  if (Call().stat(target.c_str(), &old) != 0) {
    if (errno == ENOENT) return std::nullopt;
    ThrowFileError(errno);
  }
  if (S_ISDIR(old.st_mode)) ThrowFileError(EISDIR);
  if (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0) ThrowFileError(EACCES);
  if (Call().access(target.c_str(), W_OK) != 0) ThrowFileError(errno);
  return old;
}

fs::path FolderOf(const fs::path& target) { return target.has_parent_path() ? target.parent_path() : fs::path("."); }

// A temporary file of a fresh name beside `target`, created with the usual
// permissions (0666 less the umask); -1 with errno set when the folder takes
// none.
int CreateTemporary(const fs::path& target, std::string& name) {
  static unsigned counter = 0;
  for (int attempt = 0;; ++attempt) {
    name = TemporaryFileName(FolderOf(target), counter++);
    const int fd = Call().open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST || attempt == 100) return -1;
  }
}

// The system error of writing all of `bytes`, or 0.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = Call().write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Gives the temporary file the old file's owner where allowed (failing to
// loses no data) and its mode, which must be kept: a private file must not
// become readable to others. The system error, or 0.
int KeepOwnerAndMode(int fd, const std::optional<struct stat>& old) {
  if (!old) return 0;
  if (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) (void)Call().fchown(fd, old->st_uid, old->st_gid);
  return Call().fchmod(fd, old->st_mode & 07777) != 0 ? errno : 0;
}

// Keeps the old owner and mode, writes, flushes and closes the temporary
// file; the system error, or 0.
int FillTemporary(int fd, std::string_view bytes, const std::optional<struct stat>& old) {
  int error = KeepOwnerAndMode(fd, old);
  if (error == 0) error = WriteAll(fd, bytes);
  if (error == 0 && Call().fsync(fd) != 0) error = errno;
  if (Call().close(fd) != 0 && error == 0) error = errno;
  return error;
}

// The old content of an open file, for putting it back; none for a file
// opened write-only (the user may write it but not read it). The system error
// of reading it, or 0.
int ReadBack(int fd, std::optional<std::string>& old) {
  std::string content;
  char chunk[65536];
  for (off_t at = 0;;) {
    const ssize_t got = Call().pread(fd, chunk, sizeof chunk, at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno == EBADF ? 0 : errno;
    if (got == 0) {
      old = std::move(content);
      return 0;
    }
    content.append(chunk, static_cast<std::size_t>(got));
    at += got;
  }
}

// Puts the old content back after a failed rewrite, as far as the system
// lets it; its old blocks are still allocated, so this rarely fails.
void Restore(int fd, const std::string& old) {
  std::string_view rest = old;
  for (off_t at = 0; !rest.empty();) {
    const ssize_t written = Call().pwrite(fd, rest.data(), rest.size(), at);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    rest.remove_prefix(static_cast<std::size_t>(written));
    at += written;
  }
  (void)Call().ftruncate(fd, static_cast<off_t>(old.size()));
  (void)Call().fsync(fd);
}

// A folder that takes no new file can still hold a file the user may write:
// it is rewritten where it is, as editors do, and on a failure its old
// content is written back.
void RewriteInPlace(const fs::path& target, std::string_view bytes) {
  int fd = Call().open(target.c_str(), O_RDWR | O_CLOEXEC, 0);
  if (fd < 0 && errno == EACCES) fd = Call().open(target.c_str(), O_WRONLY | O_CLOEXEC, 0);
  if (fd < 0) ThrowFileError(errno);
  // A file whose old content cannot be read is left alone: a failure part-way
  // would leave no way back.
  std::optional<std::string> old;
  int error = ReadBack(fd, old);
  if (error == 0) error = Call().lseek(fd, 0, SEEK_SET) < 0 ? errno : WriteAll(fd, bytes);
  if (error == 0 && Call().ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) error = errno;
  if (error == 0 && Call().fsync(fd) != 0) error = errno;
  if (error != 0 && old) Restore(fd, *old);
  // Once flushed, the new content is on the disk: a failing close cannot take
  // it back, so it is no failure of the save.
  (void)Call().close(fd);
  if (error != 0) ThrowFileError(error);
}

}  // namespace

void SaveFileWhole(const std::string& fileName, std::string_view bytes) {
  const fs::path target = TargetOf(fileName);
  const std::optional<struct stat> old = CheckReplaceable(target);
  // First, so that the space they hold is free for this save.
  RemoveStaleTemporaryFiles(FolderOf(target));
  std::string temporary;
  const int fd = CreateTemporary(target, temporary);
  if (fd < 0) {
    if (old && (errno == EACCES || errno == EPERM)) return RewriteInPlace(target, bytes);
    ThrowFileError(errno);
  }
  int error = FillTemporary(fd, bytes, old);
  if (error == 0 && Call().rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    Call().unlink(temporary.c_str());
    ThrowFileError(error);
  }
}

}  // namespace shesteran
