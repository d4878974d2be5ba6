/*
 * Opens, reads and stamps regular files through POSIX calls. ReadRegularFileIfThere first settles
 * whether the name is there, then leaves the type check to OpenRegularFile, whose descriptor the
 * caller must close. Errors are copied out of errno before close, which may overwrite it.
 */
#include "data/files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "data/files/file_error.h"

namespace shesteran {

int OpenRegularFile(const std::string& fileName) {
  // O_NONBLOCK keeps the open from waiting on a pipe without a writer; the flag is cleared again
  // once fstat has shown a regular file.
  const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) ThrowFileError(errno);
  struct stat status {};
  int error = ::fstat(fd, &status) != 0 ? errno : 0;
  if (error == 0 && !S_ISREG(status.st_mode)) error = S_ISDIR(status.st_mode) ? EISDIR : EACCES;
  if (error == 0 && ::fcntl(fd, F_SETFL, 0) != 0) error = errno;
  if (error != 0) {
    ::close(fd);
    ThrowFileError(error);
  }
  return fd;
}

std::optional<std::string> ReadRegularFileIfThere(const std::string& fileName) {
  struct stat link {};
  if (::lstat(fileName.c_str(), &link) != 0) {
    if (errno == ENOENT) return std::nullopt;
    ThrowFileError(errno);
  }
  struct stat target {};
  // Without this, a dangling link would fail in the open with ENOENT and read "File not found".
  if (S_ISLNK(link.st_mode) && ::stat(fileName.c_str(), &target) != 0 && errno == ENOENT) ThrowFileError(EACCES);
  const int fd = OpenRegularFile(fileName);
  std::string content;
  char chunk[65536];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      const int error = got < 0 ? errno : 0;
      ::close(fd);
      if (error != 0) ThrowFileError(error);
      return content;
    }
    content.append(chunk, static_cast<std::size_t>(got));
  }
}

std::optional<FileStamp> RegularFileStamp(const std::string& fileName) {
  struct stat status {};
  if (::stat(fileName.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  // 2 s and 5 ns become 2000000005.
  constexpr long long kBillion = 1'000'000'000;
  return FileStamp{status.st_dev, status.st_ino, status.st_size,
                   status.st_mtim.tv_sec * kBillion + status.st_mtim.tv_nsec,
                   status.st_ctim.tv_sec * kBillion + status.st_ctim.tv_nsec};
}

}  // namespace shesteran
