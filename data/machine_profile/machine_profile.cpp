/*
 * Turns a machine profile into tab-separated text and back. Reading checks all the bytes as UTF-8
 * first, then goes line by line: Fields splits a line at its tabs, and only then does Unescaped
 * restore the texts, so an escaped tab is never taken for a separator. One set of keys is carried
 * across the setting lines to catch repeats. Damage found on the way leaves as an exception, so
 * the caller gets a complete profile or none.
 */
#include "data/machine_profile/machine_profile.h"

#include <cerrno>
#include <set>

#include "core/errors.h"
#include "core/exact/exact_number.h"
#include "core/gearbox/gearbox.h"
#include "data/files/file_error.h"
#include "data/files/regular_file.h"
#include "data/files/safe_save.h"
#include "data/files/utf8.h"

namespace shesteran {
namespace {

constexpr std::string_view kMagic = "shesteran-machine-profile";

const char* TypeName(ProfileType type) {
  switch (type) {
    case ProfileType::Text: return "text";
    case ProfileType::Integer: return "integer";
    case ProfileType::Number: return "number";
    case ProfileType::Bool: return "bool";
  }
  return "text";
}

// Compares with the words of TypeName, so reading and writing share one spelling; a new type must
// join this list too.
std::optional<ProfileType> TypeNamed(std::string_view name) {
  for (ProfileType type : {ProfileType::Text, ProfileType::Integer, ProfileType::Number, ProfileType::Bool})
    if (name == TypeName(type)) return type;
  return std::nullopt;
}

// A raw tab or line feed would split the line when read back. The backslash is doubled so that
// Unescaped can tell an escape from plain text: a tab becomes \t, while a backslash followed by t
// becomes \\t.
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

[[noreturn]] void Damaged(std::size_t line, const std::string& why) {
  throw RefusedFileError("Профиль станка поврежден (строка " + std::to_string(line) + ": " + why + ")");
}

std::string Unescaped(std::string_view text, std::size_t line) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // A backslash at the very end has nothing after it; the NUL takes that place and falls to the
    // default case, which refuses the line.
    const char next = i + 1 < text.size() ? text[++i] : '\0';
    switch (next) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: Damaged(line, "неверная обратная косая черта");
    }
  }
  return out;
}

// Empty fields are kept and even an empty line gives one field, so f[0] can be read without a
// check. The word model and a tab give two fields, the second empty.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// At most 18 digits, the sign not counted, so that std::stoll in CheckVersion cannot overflow.
bool WholeNumber(std::string_view text) {
  if (!text.empty() && text[0] == '-') text.remove_prefix(1);
  return !text.empty() && text.size() <= 18 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool OfType(ProfileType type, const std::string& value) {
  switch (type) {
    case ProfileType::Text: return true;
    case ProfileType::Integer: return WholeNumber(value);
    case ProfileType::Number: return value.size() <= 255 && ParseExactNumber(value).has_value();
    case ProfileType::Bool: return value == "true" || value == "false";
  }
  return false;
}

// Whatever follows the machine prefix is accepted, so a profile may carry keys that CheckMeaning
// has no rule for; the bare prefix is refused.
bool KnownKey(std::string_view key) {
  const std::string_view machine = kMachinePrefix;
  if (key.size() > machine.size() && key.substr(0, machine.size()) == machine) return true;
  return key == "calc/layout" || key == "calc/pair3";
}

bool Positive(const std::string& value) {
  const std::optional<Rational> number = ParseExactNumber(value);
  return number && !number->IsZero();
}

// The settings of a lathe mean something beyond their type.
void CheckMeaning(const ProfileSetting& s, std::size_t line) {
  const auto want = [&](ProfileType type, bool ok) {
    if (s.type != type) Damaged(line, s.key + " должен иметь тип " + TypeName(type));
    if (!ok) Damaged(line, "неверное значение " + s.key + ": '" + s.value + "'");
  };
  if (s.key == kLeadScrewKey || s.key == kConstantKey || s.key == kFeedRodKey)
    want(ProfileType::Number, Positive(s.value));
  else if (s.key == kLeadScrewUnitKey) want(ProfileType::Text, s.value == "mm" || s.value == "tpi");
  else if (s.key == kGearboxKey) {
    bool ok = true;
    // ParseGearbox is called only to see whether it refuses the text; its result is dropped.
    try {
      ParseGearbox(s.value);
    } catch (const InputError&) {
      ok = false;
    }
    want(ProfileType::Text, ok);
  }
}

void CheckUtf8(std::string_view bytes) {
  std::size_t line = 1;
  for (std::size_t pos = 0; pos < bytes.size();) {
    if (bytes[pos] == '\n') ++line;
    char32_t c = 0;
    if (!NextUtf8Char(bytes, pos, c)) Damaged(line, "текст не в кодировке UTF-8");
  }
}

// The four fields are the word setting, the key, the type and the value; an unescaped tab inside
// the value makes a fifth and is refused. CheckMeaning comes last, as it needs the type and value
// filled in.
ProfileSetting SettingOf(const std::vector<std::string_view>& f, std::size_t line,
                         std::set<std::string, std::less<>>& keys) {
  if (f.size() != 4) Damaged(line, "в строке настройки нужны ключ, тип и значение");
  ProfileSetting s;
  s.key = Unescaped(f[1], line);
  if (!KnownKey(s.key)) Damaged(line, "неизвестный ключ '" + s.key + "'");
  if (!keys.insert(s.key).second) Damaged(line, "ключ '" + s.key + "' задан дважды");
  const std::optional<ProfileType> type = TypeNamed(f[2]);
  if (!type) Damaged(line, "неизвестный тип '" + std::string(f[2]) + "'");
  s.type = *type;
  s.value = Unescaped(f[3], line);
  if (!OfType(s.type, s.value)) Damaged(line, "значение '" + s.value + "' не имеет типа " + TypeName(s.type));
  CheckMeaning(s, line);
  return s;
}

void CheckVersion(const std::vector<std::string_view>& f) {
  if (f.size() != 2 || f[0] != kMagic || !WholeNumber(f[1]) || f[1][0] == '-') Damaged(1, "это не профиль станка");
  const long long version = std::stoll(std::string(f[1]));
  // A newer format gets its own message, apart from damage: with 1 as the version read here, 2
  // stops at this test and 0 at the next.
  if (version > kProfileVersion)
    throw RefusedFileError("Профиль станка записан более новой версией программы (формат " + std::string(f[1]) +
                           ", а эта версия читает формат " + std::to_string(kProfileVersion) + ")");
  if (version < 1) Damaged(1, "неизвестный формат " + std::string(f[1]));
}

}  // namespace

std::optional<std::string> MachineProfile::Value(std::string_view key) const {
  for (const ProfileSetting& s : settings)
    if (s.key == key) return s.value;
  return std::nullopt;
}

std::string ProfileText(const MachineProfile& p, const std::string& comment) {
  std::string out;
  std::size_t start = 0;
  // A line feed at the end of the comment still opens one more line, hence the <=: "a\n" gives "#
  // a" and an empty "# ". After the last line, end + 1 passes the size and stops the loop.
  while (!comment.empty() && start <= comment.size()) {
    const std::size_t end = std::min(comment.find('\n', start), comment.size());
    out += "# " + comment.substr(start, end - start) + "\n";
    start = end + 1;
  }
  out += std::string(kMagic) + "\t" + std::to_string(kProfileVersion) + "\n";
  out += "model\t" + Escaped(p.model) + "\n";
  if (!p.gearSetFile.empty()) out += "gear-set\t" + Escaped(p.gearSetFile) + "\n";
  for (const ProfileSetting& s : p.settings)
    out += "setting\t" + Escaped(s.key) + "\t" + TypeName(s.type) + "\t" + Escaped(s.value) + "\n";
  // The count lets the reader notice setting lines that were lost or added.
  return out + "end\t" + std::to_string(p.settings.size()) + "\n";
}

MachineProfile ReadProfileText(std::string_view bytes) {
  // A UTF-8 byte order mark would otherwise become part of the first line and spoil the comparison
  // with kMagic.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  CheckUtf8(bytes);
  MachineProfile profile;
  std::set<std::string, std::less<>> keys;
  bool versioned = false, modelled = false, withSet = false, ended = false;
  std::size_t number = 0, start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    // The last line must end too: a file without it was cut short.
    if (end == std::string_view::npos) Damaged(number + 1, "файл обрезан");
    std::string_view line = bytes.substr(start, end - start);
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Skipped lines have already been counted, so messages give the line as an editor shows it. As
    // this precedes the test of ended, blank lines and comments may still follow the end line.
    if (line.empty() || line[0] == '#') continue;
    if (ended) Damaged(number, "строки после end");
    const std::vector<std::string_view> f = Fields(line);
    if (!versioned) {
      CheckVersion(f);
      versioned = true;
    } else if (f[0] == "model" && f.size() == 2 && !modelled) {
      profile.model = Unescaped(f[1], number);
      modelled = true;
    } else if (f[0] == "gear-set" && f.size() == 2 && !withSet) {
      profile.gearSetFile = Unescaped(f[1], number);
      withSet = true;
    } else if (f[0] == "setting") {
      profile.settings.push_back(SettingOf(f, number, keys));
    } else if (f[0] == "end" && f.size() == 2) {
      // Compared as text: after three settings "3" matches and "03" does not.
      if (f[1] != std::to_string(profile.settings.size())) Damaged(number, "число настроек не совпадает с end");
      ended = true;
    } else {
      Damaged(number, "неизвестная строка '" + std::string(f[0]) + "'");
    }
  }
  // Input with nothing but blank lines and comments ends here. A file cut exactly after a line
  // feed passes the loop and is caught by the missing model or end line.
  if (!versioned) Damaged(1, "это не профиль станка");
  if (!modelled) Damaged(number, "нет модели станка");
  if (!ended) Damaged(number, "файл обрезан");
  return profile;
}

void SaveMachineProfile(const std::string& fileName, const MachineProfile& profile, const std::string& comment) {
  SaveFileWhole(fileName, ProfileText(profile, comment));
}

MachineProfile LoadMachineProfile(const std::string& fileName) {
  const std::optional<std::string> bytes = ReadRegularFileIfThere(fileName);
  if (!bytes) throw FileErrorFromErrno(ENOENT);
  return ReadProfileText(*bytes);
}

}  // namespace shesteran
