/*
 * Moves a gear set between memory and its text file, where LoadGearSet and GearSetFileLines must
 * keep the same line order, and cuts file names down for the window caption.
 */
#include "data/gear_set/gear_set.h"

#include "data/files/text_file.h"

namespace shesteran {

GearSet NewGearSet() { return GearSet{}; }

void LoadGearSet(const std::string& fileName, GearSet& set) {
  TextFileReader file(fileName);
  set.machineModel = file.ReadLine();
  set.trainType = file.ReadLine();
  set.meshingSum = file.ReadLine();
  std::vector<std::string> gears;
  // The gears read before a failure are sorted into the set as well, then the same exception goes
  // on to the caller.
  try {
    while (!file.AtEnd()) gears.push_back(file.ReadLine());
  } catch (...) {
    set.gears.Assign(std::move(gears));
    throw;
  }
  set.gears.Assign(std::move(gears));
  if (set.gears.Count() > 0) set.gears.SetSelection(0);
}

std::vector<std::string> GearSetFileLines(const GearSet& set) {
  std::vector<std::string> lines{set.machineModel, set.trainType, set.meshingSum};
  lines.insert(lines.end(), set.gears.Entries().begin(), set.gears.Entries().end());
  return lines;
}

void SaveGearSet(const std::string& fileName, const GearSet& set) { WriteTextFile(fileName, GearSetFileLines(set)); }

std::string BareFileName(const std::string& fileName) {
  // The backslash is the separator of the names the program has always shown;
  // the slash is this platform's own.
  const std::size_t slash = fileName.find_last_of("\\/");
  std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
  // The directories are gone by now, so a dot in a folder name does not count: /a.b/lathe.v2.pmz
  // gives lathe.
  return name.substr(0, name.find('.'));
}

std::string GearSetCaption(const std::string& fileName) {
  return FillMessage(kCaptionPattern, {BareFileName(fileName)});
}

}  // namespace shesteran
