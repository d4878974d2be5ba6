#include "data/recent_files/recent_files.h"

#include <filesystem>

#include "data/files/cp1251.h"
#include "data/files/file_exists.h"
#include "data/files/text_file.h"
#include "data/gear_set/gear_set.h"

namespace shesteran {

void RecentFiles::PushRecentFile(const std::string& name) {
  if (entries_[0].empty()) {
    entries_[0] = name;
    return;
  }
  if (entries_[0] == name) return;
  for (int i = 1; i >= 0; --i) {
    if (entries_[i] != name) entries_[i + 1] = entries_[i];
  }
  entries_[0] = name;
}

std::vector<std::string> RecentFiles::MenuCaptions() const {
  std::vector<std::string> captions;
  for (const std::string& entry : entries_) {
    if (entry.empty()) break;
    captions.push_back(BareFileName(entry) + ".PMZ");
  }
  return captions;
}

void LoadRecentFiles(RecentFiles& files, const std::string& fileName) {
  files.entries_ = {};
  if (!FileExists(fileName)) return;
  TextFileReader list(fileName);
  std::size_t next = 0;
  for (int line = 0; line < 3; ++line) {
    std::string name = list.ReadLine();
    // A name with a NUL character names no file: the system would look up only
    // the part before it. A folder or a device is no gear set either.
    std::error_code error;
    if (name.find('\0') == std::string::npos && std::filesystem::is_regular_file(name, error))
      files.entries_[next++] = std::move(name);
  }
}

void SaveRecentFiles(const RecentFiles& files, const std::string& fileName) {
  if (files.Entry(0).empty()) return;
  // A name the Windows-1251 file cannot hold would come back with "?" in
  // place of some characters: at best the name of no file, at worst that of
  // another one. It is left out; the names after it move up.
  std::vector<std::string> lines;
  for (const std::string& entry : files.Entries())
    if (CharsOutsideCp1251(entry).empty()) lines.push_back(entry);
  lines.resize(files.Entries().size());
  WriteTextFile(fileName, lines);
}

}  // namespace shesteran
