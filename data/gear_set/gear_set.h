#pragma once
// What the program keeps about one machine tool, and its file (".pmz"): three
// header lines (machine model, gear-train type, meshing sum) and one line per
// gear, Windows-1251, CR LF after every line.

#include <string>
#include <vector>

#include "data/gear_set/gear_list.h"

#include "core/common/message_text.h"

namespace shesteran {

inline constexpr const char* kUnknownText = "неизвестно";
// The main window's caption of a gear set: the bare file name in brackets, or "new".
inline constexpr const char* kCaptionPattern = TRANSLATABLE("Message", "Шестеран - [%1]");
inline constexpr const char* kNewCaption = "Шестеран - [new]";

struct GearSet {
  std::string machineModel = kUnknownText;
  std::string trainType = kUnknownText;
  std::string meshingSum;
  GearList gears;
};

// The gear set after New: "неизвестно" twice, no meshing sum, no gears.
GearSet NewGearSet();

// Reads the file into `set`: the three fields, then the gears, each inserted as
// read. A failure throws a FileError; what was read before it stays in `set`
// (a missing or unreadable file changes nothing). A non-empty list ends with
// its first entry selected.
void LoadGearSet(const std::string& fileName, GearSet& set);

// The lines of the gear set's file, before they are cut and encoded.
std::vector<std::string> GearSetFileLines(const GearSet& set);

// Writes the gear set (texts cut to 255 characters). The old file is replaced
// only once the new one is written whole; on a failure (FileError) it stays as
// it was.
void SaveGearSet(const std::string& fileName, const GearSet& set);

// The name without its directories and without everything from its first dot:
// C:\GEARS\LATHE.PMZ gives LATHE.
std::string BareFileName(const std::string& fileName);

// The main window caption for a loaded or saved file: "Шестеран - [<bare name>]".
std::string GearSetCaption(const std::string& fileName);

}  // namespace shesteran
