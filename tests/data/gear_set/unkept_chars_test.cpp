#include "data/gear_set/unkept_chars.h"

#include <gtest/gtest.h>

#include <string>

namespace shesteran {
namespace {

TEST(UnkeptChars, AreFoundInEveryLineThatIsSaved) {
  GearSet set;
  set.machineModel = "Drehbank Müller";
  set.trainType = "Wechselräder";
  set.meshingSum = "120½";
  set.gears.Assign({"020", "Ø25"});
  EXPECT_EQ(CharsGearSetFileCannotKeep(set), U"üä½Ø");

  set.machineModel = std::string(255, 'x') + "ü";  // beyond the cut: never saved at all
  set.trainType = set.meshingSum = "Токарный 1К62 №";
  set.gears.Assign({"020"});
  EXPECT_EQ(CharsGearSetFileCannotKeep(set), U"");
}

TEST(UnkeptChars, TheQuestionNamesTheFirstTenAndCountsTheRest) {
  EXPECT_EQ(UnkeptCharsQuestion(U"ü"),
            "В файле набора шестерен (кодировка Windows-1251) нельзя сохранить знаки: «ü» (U+00FC). Они будут "
            "записаны как «?».\rВсе равно сохранить?");
  const std::string many = UnkeptCharsQuestion(U"ÄÖÜäöüßØøÅå😀");
  EXPECT_NE(many.find("«ø» (U+00F8), «Å» (U+00C5) и еще 2. Они"), std::string::npos) << many;
  // Beyond the Basic Multilingual Plane, and a blank that shows nothing but its code.
  const std::string wide = UnkeptCharsQuestion(U"😀\u2009");
  EXPECT_NE(wide.find("«😀» (U+1F600), «\u2009» (U+2009)."), std::string::npos) << wide;
}

}  // namespace
}  // namespace shesteran
