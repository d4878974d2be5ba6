// The recent-file list reader on any file content, in a directory that holds a
// few gear-set files: the entries are the first three lines that name an
// existing regular file, in file order, used entries first; they save and load again
// to the same entries; pushing names keeps the list in most-recent order.
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/common/text_limit.h"
#include "core/errors.h"
#include "data/files/cp1251.h"
#include "data/recent_files/recent_files.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "reference_lines.h"
#include "scratch_dir.h"

using namespace shesteran;
using namespace shesteran::fuzz;

namespace {

// The names a list can give, relative to the scratch directory, which the run
// makes its current directory. "sub" is a directory, not a file.
const char* const kNames[] = {"a.pmz", "B.PMZ", "lathe", "sub", "sub/c.pmz", "missing.pmz", "a.PMZ", ""};

void MakeFiles() {
  const ScratchDir& dir = Scratch();
  std::filesystem::create_directories(dir.Path("sub"));
  for (const char* name : {"a.pmz", "B.PMZ", "lathe", "sub/c.pmz"}) dir.Write(name, "M\r\nT\r\n\r\n");
  std::filesystem::current_path(dir.Root());
}

// Whether the name is a regular file, asked of the system directly. A text
// with a NUL names nothing: the system would see only the part before it.
bool IsRegularFile(const std::string& name) {
  struct stat st {};
  return name.find('\0') == std::string::npos && ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void CheckShape(const RecentFiles& files) {
  for (int i = 0; i < 3; ++i) {
    const std::string& entry = files.Entry(i);
    if (i > 0 && files.Entry(i - 1).empty()) Check(entry.empty(), "used entries come first");
    Check(CutText(entry) == entry, "an entry keeps at most 255 characters");
  }
  std::size_t used = 0;
  while (used < 3 && !files.Entry(static_cast<int>(used)).empty()) ++used;
  const std::vector<std::string> captions = files.MenuCaptions();
  Check(captions.size() == used, "one menu caption per used entry");
  for (const std::string& caption : captions)
    Check(caption.size() >= 4 && caption.compare(caption.size() - 4, 4, ".PMZ") == 0, "a caption ends in .PMZ");
}

// The most-recent order of a list without repeated names: the pushed name
// first, then the others as they were, the last dropping off.
std::array<std::string, 3> ReferencePush(const std::array<std::string, 3>& entries, const std::string& name) {
  std::array<std::string, 3> next{name, "", ""};
  std::size_t k = 1;
  for (const std::string& entry : entries)
    if (!entry.empty() && entry != name && k < 3) next[k++] = entry;
  return next;
}

bool HasRepeats(const std::array<std::string, 3>& e) {
  return (!e[0].empty() && (e[0] == e[1] || e[0] == e[2])) || (!e[1].empty() && e[1] == e[2]);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  MakeFiles();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first two bytes pick names to push after the load; the rest is the file.
  FuzzInput in(data, size);
  const int pushes = in.Int(0, 65535);
  const std::string bytes(reinterpret_cast<const char*>(data) + (size - in.Remaining()), in.Remaining());
  const std::string list = Scratch().Write("list.lrf", bytes);

  std::vector<std::string> expected;
  const std::vector<std::string> lines = ReferenceLines(bytes);
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string name = DecodeCp1251(LineAt(lines, i));
    if (IsRegularFile(name)) expected.push_back(name);
  }
  expected.resize(3);

  RecentFiles files;
  files.PushRecentFile("old");
  try {
    LoadRecentFiles(files, list);
  } catch (const ProgramError& e) {
    Fail(std::string("a readable list loads without error, got: ") + e.what());
  }
  Check(std::vector<std::string>(files.Entries().begin(), files.Entries().end()) == expected,
        "the entries are the lines that name an existing regular file, in file order");
  CheckShape(files);

  const std::string copy = Scratch().Path("copy.lrf");
  std::filesystem::remove(copy);
  SaveRecentFiles(files, copy);
  RecentFiles again;
  LoadRecentFiles(again, copy);
  Check(again.Entries() == files.Entries(), "a loaded list saves and loads again to the same entries");

  for (int k = 0; k < 4; ++k) {
    const std::string name = kNames[(pushes >> (3 * k)) % std::size(kNames)];
    if (name.empty()) continue;
    const std::array<std::string, 3> before = files.Entries();
    files.PushRecentFile(name);
    Check(files.Entry(0) == name, "a pushed name comes first");
    if (!HasRepeats(before)) Check(files.Entries() == ReferencePush(before, name), "the list keeps most-recent order");
    CheckShape(files);
  }
  return 0;
}
