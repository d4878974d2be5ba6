#pragma once
// A machine profile: everything remembered for one machine model, in one
// UTF-8 file that a setter can hand to another. Its settings are the keys of
// the user's settings file as they are, those under the model's group
// written "machine/<key>" and the Расчет windows' own "calc/layout" and
// "calc/pair3"; each carries its type, so that a value damaged by hand
// is refused before anything takes it.
//
// The file, lines ending in LF (CR LF read as well), "#" lines comments:
//   shesteran-machine-profile<TAB>1
//   model<TAB><the model's text>
//   gear-set<TAB><a gear-set file beside the profile>      (optional)
//   setting<TAB><key><TAB>text|integer|number|bool<TAB><value>   (any number)
//   end<TAB><the number of setting lines>
// Values escape "\" "\t" "\n" "\r" as \\ \t \n \r.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shesteran {

enum class ProfileType { Text, Integer, Number, Bool };

struct ProfileSetting {
  std::string key;
  ProfileType type = ProfileType::Text;
  std::string value;
  bool operator==(const ProfileSetting&) const = default;
};

struct MachineProfile {
  std::string model;
  std::string gearSetFile;  // empty: none
  std::vector<ProfileSetting> settings;
  bool operator==(const MachineProfile&) const = default;

  // The value of a key, if the profile holds it.
  std::optional<std::string> Value(std::string_view key) const;
};

inline constexpr int kProfileVersion = 1;
inline constexpr const char* kMachinePrefix = "machine/";

// The known settings of a lathe, checked for their meaning as well.
inline constexpr const char* kLeadScrewKey = "machine/leadScrew";
inline constexpr const char* kLeadScrewUnitKey = "machine/leadScrewUnit";  // mm or tpi
inline constexpr const char* kConstantKey = "machine/constant";
inline constexpr const char* kGearboxKey = "machine/gearbox";
inline constexpr const char* kFeedRodKey = "machine/feedRod";

// The file's bytes; `comment` (may be empty) goes first as "#" lines.
std::string ProfileText(const MachineProfile& profile, const std::string& comment = "");

// Reads a profile whole or not at all: fails with a RefusedFileError saying
// what is wrong, with the line, when the file is from a newer version, is
// cut short, is no UTF-8, or holds a value that is not of its type.
MachineProfile ReadProfileText(std::string_view bytes);

// The file itself: SaveFileWhole, so that a failed save keeps the old one;
// loading reads only a regular file. File failures throw a FileError.
void SaveMachineProfile(const std::string& fileName, const MachineProfile& profile, const std::string& comment = "");
MachineProfile LoadMachineProfile(const std::string& fileName);

}  // namespace shesteran
