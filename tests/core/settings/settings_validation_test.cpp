/*
 * Checks how typed settings are accepted before use. CheckDecimalText judges one number and
 * rewrites its point as a comma in place; ValidateSettings checks a whole SettingsEntries step by
 * step and returns the message of the first failing step, or nullopt. Both change their argument,
 * so the tests look at the texts left behind as well as at the verdict. The ValidateSettings tests
 * start from entries that pass and alter only the fields in question.
 */
#include <gtest/gtest.h>

#include "core/settings/settings_validation.h"

namespace shesteran {
namespace {

TEST(CheckDecimalText, Table) {
  struct Case {
    const char* typed;
    bool passed;
    const char* normalised;  // only meaningful when passed
  };
  // Accepted texts hold ASCII digits and at most one separator, point or comma, with a digit
  // needed on neither side, so a lone comma passes. Blanks, signs, exponents and digits of other
  // scripts are refused.
  const Case cases[] = {
      {"0.5", true, "0,5"}, {"0,2", true, "0,2"}, {",", true, ","},     {",5", true, ",5"}, {"5.", true, "5,"},
      {"12", true, "12"},   {"", false, ""},      {"1.2.3", false, ""}, {"1,,", false, ""}, {",.", false, ""},
      {" 1", false, ""},    {"1 ", false, ""},    {"-1", false, ""},    {"+1", false, ""},  {"1e5", false, ""},
      {"abc", false, ""},   {"1/2", false, ""},   {"٣", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The check edits its argument, so it gets a copy that can be modified.
    std::string text = c.typed;
    EXPECT_EQ(CheckDecimalText(text), c.passed);
    if (c.passed) {
      EXPECT_EQ(text, c.normalised);
    }
  }
}

// Entries that pass every step, so a failure in a test comes from what that test changed. Accuracy
// and firstWithinAccuracy keep their initial values, which leave the accuracy unchecked.
SettingsEntries Defaults() {
  SettingsEntries e;
  e.sumABMin = 90;
  e.sumCDMin = 100;
  e.sumABMax = 120;
  e.sumCDMax = 150;
  e.k1 = e.k2 = 20;
  e.ratioABMin = e.ratioCDMin = "0,2";
  e.ratioABMax = e.ratioCDMax = "2,8";
  return e;
}

TEST(ValidateSettings, DefaultsAndEqualBoundsPass) {
  SettingsEntries e = Defaults();
  EXPECT_EQ(ValidateSettings(e), std::nullopt);

  e.sumABMin = e.sumABMax = 120;
  e.sumCDMin = e.sumCDMax = 10;
  // The bounds are equal as numbers although the texts differ.
  e.ratioABMin = "1,5";
  e.ratioABMax = "1,50";
  // A lone comma counts as 0, so this range is 0 to 0 and not reversed.
  e.ratioCDMin = ",";
  e.ratioCDMax = "0";
  EXPECT_EQ(ValidateSettings(e), std::nullopt);

  e.ratioABMin = "9";  // below "10" as a number, not as a text
  e.ratioABMax = "10";
  EXPECT_EQ(ValidateSettings(e), std::nullopt);
}

// Each case breaks one step while the earlier ones pass; a case breaking two
// steps shows that only the first one reports.
TEST(ValidateSettings, FirstFailingStepGivesItsMessage) {
  struct Case {
    const char* name;
    void (*spoil)(SettingsEntries&);
    const char* message;
  };
  const Case cases[] = {
      {"A+B reversed, C+D too",
       [](SettingsEntries& e) {
         // 130 exceeds the upper bound 120 and 160 exceeds 150, yet only the A+B message is
         // expected because that step comes first.
         e.sumABMin = 130;
         e.sumCDMin = 160;
       },
       "Перекрывается поле для условия: <=A+B<=."},
      {"C+D reversed", [](SettingsEntries& e) { e.sumCDMax = 99; }, "Перекрывается поле для условия: <=C+D<=."},
      {"A/B lower malformed, C/D lower too", [](SettingsEntries& e) { e.ratioABMin = e.ratioCDMin = "1.2.3"; },
       "Нижняя граница условия: <=A/B<= - введена некорректно."},
      {"A/B upper empty", [](SettingsEntries& e) { e.ratioABMax = ""; },
       "Верхняя граница условия: <=A/B<= - введена некорректно."},
      {"A/B reversed", [](SettingsEntries& e) { std::swap(e.ratioABMin, e.ratioABMax); },
       "Перекрывается поле для условия: <=A/B<=."},
      {"A/B compared as numbers",
       [](SettingsEntries& e) {
         // Compared as texts, "10" sorts before "9" and the reversed range would slip through.
         e.ratioABMin = "10";
         e.ratioABMax = "9";
       },
       "Перекрывается поле для условия: <=A/B<=."},
      {"C/D lower empty", [](SettingsEntries& e) { e.ratioCDMin = ""; },
       "Нижняя граница условия: <=C/D<= - введена некорректно."},
      {"C/D upper with a blank", [](SettingsEntries& e) { e.ratioCDMax = "2,8 "; },
       "Верхняя граница условия: <=C/D<= - введена некорректно."},
      {"C/D reversed, lone comma is 0", [](SettingsEntries& e) { e.ratioCDMax = ","; },
       "Перекрывается поле для условия: <=C/D<=."},
      {"accuracy empty in first-within-accuracy mode",
       [](SettingsEntries& e) {
         // The accuracy is still empty here, which matters only once this mode is on.
         e.firstWithinAccuracy = true;
         e.ratioCDMin = "2,8";  // equal bounds still pass
       },
       "Точность расчета введена некорректно."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh entries for each case, since both the spoiling and the validation modify them.
    SettingsEntries e = Defaults();
    c.spoil(e);
    EXPECT_EQ(ValidateSettings(e), std::optional<std::string>(c.message));
  }
}

// Normalising happens as each step passes, not at the end, so a failed validation can leave some
// texts rewritten and others as typed.
TEST(ValidateSettings, PassedChecksLeaveTheirTextsNormalised) {
  SettingsEntries e = Defaults();
  e.ratioABMin = "0.5";
  e.ratioABMax = "1.2.3";
  EXPECT_EQ(ValidateSettings(e), "Верхняя граница условия: <=A/B<= - введена некорректно.");
  EXPECT_EQ(e.ratioABMin, "0,5");
  EXPECT_EQ(e.ratioABMax, "1.2.3");  // a failing text stays as typed

  // The second run meets "0,5", already normalised by the first, and accepts it unchanged.
  e.ratioABMax = "2.8";
  e.ratioCDMin = "0.3";
  e.firstWithinAccuracy = true;
  e.accuracy = "0.001";
  EXPECT_EQ(ValidateSettings(e), std::nullopt);
  EXPECT_EQ(e.ratioABMax, "2,8");
  EXPECT_EQ(e.ratioCDMin, "0,3");
  EXPECT_EQ(e.accuracy, "0,001");
}

// Outside that mode the accuracy is neither checked nor rewritten, so a malformed text can stay in
// the entries until the mode is switched on.
TEST(ValidateSettings, AccuracyIsCheckedOnlyInFirstWithinAccuracyMode) {
  SettingsEntries e = Defaults();
  e.accuracy = "abc";
  EXPECT_EQ(ValidateSettings(e), std::nullopt);
  EXPECT_EQ(e.accuracy, "abc");

  e.accuracy = "0.5";
  EXPECT_EQ(ValidateSettings(e), std::nullopt);
  EXPECT_EQ(e.accuracy, "0.5");  // not normalised either

  e.firstWithinAccuracy = true;
  e.accuracy = "abc";
  EXPECT_EQ(ValidateSettings(e), "Точность расчета введена некорректно.");
}

}  // namespace
}  // namespace shesteran
