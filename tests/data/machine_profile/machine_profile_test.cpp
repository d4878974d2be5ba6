// Machine profiles: saved and read back to the same fields, and refused
// whole, with a clear message, when newer, cut short or damaged.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "data/machine_profile/machine_profile.h"
#include "support/temp_dir.h"

namespace shesteran {
namespace {

// Uses all four value types and the values that are hardest to write: a decimal comma, fractions,
// a negative integer, and a text with a tab, a line feed, a backslash and a CR. Some keys have
// constants, others are free names under machine/ and calc/.
MachineProfile Lathe() {
  return {"16К20 «Красный пролетарий»",
          "universal-lathe.pmz",
          {{kLeadScrewKey, ProfileType::Number, "12"},
           {kLeadScrewUnitKey, ProfileType::Text, "mm"},
           {kConstantKey, ProfileType::Number, "1/2"},
           {kGearboxKey, ProfileType::Text, "A=1/2;B=1;C=2"},
           {kFeedRodKey, ProfileType::Number, "2,54"},
           {"machine/head/turns", ProfileType::Integer, "-40"},
           {"machine/hobbing/note", ProfileType::Text, "tab\there\nline\\end\r"},
           {"machine/hobbing/climb", ProfileType::Bool, "false"},
           {"calc/layout", ProfileType::Text, "two"},
           {"calc/pair3", ProfileType::Text, "60;;0,2;;;"}}};
}

TEST(MachineProfile, SavedAndLoadedToTheSameFields) {
  const testing::TempDir dir;
  const std::string file = dir.Path("lathe.shesteran-machine");
  // The remark has two lines, and each must get its own "# "; otherwise the second would be read
  // as a line of the profile.
  SaveMachineProfile(file, Lathe(), "Пример: сверьте с паспортом станка.\nВторая строка.");
  const std::string bytes = dir.Read("lathe.shesteran-machine");
  // The remark has no "model" in it, so the cut falls at the model line and leaves the remark and
  // the format line.
  EXPECT_EQ(bytes.substr(0, bytes.find("model")),
            "# Пример: сверьте с паспортом станка.\n# Вторая строка.\nshesteran-machine-profile\t1\n");
  // A tab separates the fields and a line feed ends the setting, so inside a value both are
  // written as escapes. The backslash is doubled to keep the escapes unambiguous.
  EXPECT_NE(bytes.find("setting\tmachine/hobbing/note\ttext\ttab\\there\\nline\\\\end\\r\n"), std::string::npos);
  EXPECT_EQ(LoadMachineProfile(file), Lathe());
  EXPECT_EQ(LoadMachineProfile(file).Value(kGearboxKey), "A=1/2;B=1;C=2");
  EXPECT_FALSE(LoadMachineProfile(file).Value("machine/none"));

  // CR LF, a byte-order mark and no gear set read as well.
  MachineProfile bare{"", "", {}};
  std::string crlf;
  for (char c : ProfileText(bare)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  // The mark stands before the format line, which must still be recognised as the first line. The
  // model is empty here but its line is present; only a profile without that line is refused.
  EXPECT_EQ(ReadProfileText("\xEF\xBB\xBF" + crlf), bare);

  try {
    LoadMachineProfile(dir.Path("none"));
    ADD_FAILURE();
  } catch (const FileError& e) {
    EXPECT_EQ(e.Code(), 2);
  }
}

TEST(MachineProfile, EveryCutShortFileIsRefused) {
  const std::string whole = ProfileText(Lathe(), "пример");
  // Runs from the empty file to one that lacks just its last byte. A cut between two settings
  // leaves whole, valid lines, and it is the end line with its count that gives such a file away.
  for (std::size_t size = 0; size < whole.size(); ++size)
    EXPECT_THROW(ReadProfileText(whole.substr(0, size)), RefusedFileError) << size;
}

// Returns the message of the refusal, or "taken" when the text was accepted. Other exceptions are
// not caught here and fail the test.
std::string Refusal(const std::string& bytes) {
  try {
    ReadProfileText(bytes);
  } catch (const RefusedFileError& e) {
    return e.what();
  }
  return "taken";
}

TEST(MachineProfile, RefusesNewerWrongTypesAndDamage) {
  const std::string head = "shesteran-machine-profile\t1\nmodel\tX\n";
  const auto one = [&](const std::string& setting) { return head + setting + "\nend\t1\n"; };
  // The order of the checks shows in the messages. A format 2 file is reported as newer and not as
  // damaged, though its third line is unknown too. A value must first fit its type and then its
  // key: "0" is a valid number but no valid machine/leadScrew. The repeated key is reported on its
  // own line, 4, although the count of 2 matches. The bytes C0 AF are an overlong form of "/",
  // which UTF-8 forbids.
  const std::pair<std::string, std::string> cases[] = {
      {"shesteran-machine-profile\t2\nmodel\tX\nwhatever\n",
       "Профиль станка записан более новой версией программы (формат 2, а эта версия читает формат 1)"},
      {"[General]\nx=1\n", "Профиль станка поврежден (строка 1: это не профиль станка)"},
      {"shesteran-machine-profile\t0\n", "Профиль станка поврежден (строка 1: неизвестный формат 0)"},
      {one("setting\tmachine/x\tinteger\t1,5"),
       "Профиль станка поврежден (строка 3: значение '1,5' не имеет типа integer)"},
      {one("setting\tmachine/x\tbool\tyes"), "Профиль станка поврежден (строка 3: значение 'yes' не имеет типа bool)"},
      {one("setting\tmachine/x\tnumber\t1,2,3"),
       "Профиль станка поврежден (строка 3: значение '1,2,3' не имеет типа number)"},
      {one("setting\tmachine/x\tfloat\t1"), "Профиль станка поврежден (строка 3: неизвестный тип 'float')"},
      {one("setting\tmachine/leadScrew\ttext\t6"),
       "Профиль станка поврежден (строка 3: machine/leadScrew должен иметь тип number)"},
      {one("setting\tmachine/leadScrew\tnumber\t0"),
       "Профиль станка поврежден (строка 3: неверное значение machine/leadScrew: '0')"},
      {one("setting\tmachine/leadScrewUnit\ttext\tinch"),
       "Профиль станка поврежден (строка 3: неверное значение machine/leadScrewUnit: 'inch')"},
      {one("setting\tmachine/gearbox\ttext\tA=0"),
       "Профиль станка поврежден (строка 3: неверное значение machine/gearbox: 'A=0')"},
      {one("setting\tother/x\ttext\t1"), "Профиль станка поврежден (строка 3: неизвестный ключ 'other/x')"},
      {one("setting\tmachine/x\ttext"),
       "Профиль станка поврежден (строка 3: в строке настройки нужны ключ, тип и значение)"},
      {one("setting\tmachine/x\ttext\ta\\b"), "Профиль станка поврежден (строка 3: неверная обратная косая черта)"},
      {head + "setting\tmachine/x\ttext\t1\nsetting\tmachine/x\ttext\t2\nend\t2\n",
       "Профиль станка поврежден (строка 4: ключ 'machine/x' задан дважды)"},
      {head + "end\t1\n", "Профиль станка поврежден (строка 3: число настроек не совпадает с end)"},
      {head + "end\t0\nmodel\tY\n", "Профиль станка поврежден (строка 4: строки после end)"},
      {head + "colour\tred\nend\t0\n", "Профиль станка поврежден (строка 3: неизвестная строка 'colour')"},
      {"shesteran-machine-profile\t1\nend\t0\n", "Профиль станка поврежден (строка 2: нет модели станка)"},
      {head + "setting\tmachine/x\ttext\t\xC0\xAF\nend\t1\n",
       "Профиль станка поврежден (строка 3: текст не в кодировке UTF-8)"},
      {"", "Профиль станка поврежден (строка 1: это не профиль станка)"},
  };
  for (const auto& [bytes, message] : cases) EXPECT_EQ(Refusal(bytes), message) << bytes;
  // The same wrapper with a good setting passes, which shows that it causes none of the refusals
  // above.
  EXPECT_EQ(Refusal(one("setting\tmachine/x\ttext\t1")), "taken");
}

}  // namespace
}  // namespace shesteran
