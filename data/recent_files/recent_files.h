#pragma once
// The last three gear-set files opened or saved, most recent first, kept from
// one run to the next in "rdq_pm.lrf" in the current directory.

#include <array>
#include <string>
#include <vector>

namespace shesteran {

inline constexpr const char* kRecentFileName = "rdq_pm.lrf";

class RecentFiles {
 public:
  // Puts a full file name at the front; the others move down, the third drops.
  // A name already in the list moves to the front. Names compare exactly.
  void PushRecentFile(const std::string& name);

  // Entry 0..2; the empty text marks a free entry.
  const std::string& Entry(int index) const { return entries_[index]; }
  const std::array<std::string, 3>& Entries() const { return entries_; }

  // The captions of the recent-file menu items, one per used entry:
  // BareFileName(entry) + ".PMZ". Empty when entry 1 is free.
  std::vector<std::string> MenuCaptions() const;

 private:
  friend void LoadRecentFiles(RecentFiles& files, const std::string& fileName);
  std::array<std::string, 3> entries_;
};

// Empties `files`, then fills it from the list file, skipping lines that name no
// existing regular file. No list file: nothing else happens. A read failure throws a
// FileError; the entries taken before it stay.
void LoadRecentFiles(RecentFiles& files, const std::string& fileName = kRecentFileName);

// Writes the three entries as three lines; nothing at all while entry 1 is free.
// A name with a character that Windows-1251 has no byte for is left out (the
// names after it move up): the list keeps it for the run only.
// The old file is replaced only once the new one is written whole.
void SaveRecentFiles(const RecentFiles& files, const std::string& fileName = kRecentFileName);

}  // namespace shesteran
