#include "data/files/save_temporaries.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <ctime>

#include "data/files/save_calls.h"

namespace shesteran {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = ".~";
constexpr std::string_view kSuffix = ".tmp";

// A temporary whose process has ended is left alone for a minute all the
// same: the folder may be shared with a machine or a container whose
// processes this one cannot see, and a save that is still writing keeps its
// file's time fresh.
constexpr time_t kUnseenWriterSeconds = 60;
// Nothing saves for a day: older temporaries are left over whatever their
// process id says (the process id may since have gone to another program).
constexpr time_t kForgottenSeconds = 24 * 60 * 60;

// A decimal number as this program writes it: digits only, no leading zero.
template <typename Number>
std::optional<Number> PlainNumber(std::string_view text) {
  if (text.empty() || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool ProcessHasEnded(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

bool IsStale(const fs::path& file, pid_t owner) {
  const bool ended = ProcessHasEnded(owner);
  // Looked at after the process: a file made afresh under the same name in
  // the meantime shows its fresh time.
  struct stat status {};
  if (::lstat(file.c_str(), &status) != 0) return false;
  if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) return false;
  const time_t age = std::time(nullptr) - status.st_mtime;
  return age > kForgottenSeconds || (ended && age > kUnseenWriterSeconds);
}

}  // namespace

std::string TemporaryFileName(const fs::path& folder, unsigned number) {
  const std::string name =
      std::string(kPrefix) + std::to_string(::getpid()) + "-" + std::to_string(number) + std::string(kSuffix);
  return (folder / name).string();
}

std::optional<pid_t> TemporaryFileOwner(std::string_view name) {
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return std::nullopt;
  name = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos || !PlainNumber<unsigned>(name.substr(dash + 1))) return std::nullopt;
  const std::optional<pid_t> pid = PlainNumber<pid_t>(name.substr(0, dash));
  if (!pid || *pid <= 0) return std::nullopt;
  return pid;
}

void RemoveStaleTemporaryFiles(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const fs::path& file = entry->path();
    const std::optional<pid_t> owner = TemporaryFileOwner(file.filename().native());
    // Another program's save racing this one may remove it first: that is no failure.
    if (owner && IsStale(file, *owner)) (void)CurrentSaveCalls().unlink(file.c_str());
  }
}

}  // namespace shesteran
