/*
 * Pins the two stages of reading a typed ratio. CheckRatioText accepts or refuses the text and
 * gives back what the box shows, while ParseRatio computes the long double or throws. The check
 * looks at form only, so "5/", "/4" and "5/0" pass it and still make ParseRatio throw.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/numbers/ratio_input.h"

namespace shesteran {
namespace {

TEST(RatioCheck, Table) {
  struct Case {
    const char* typed;
    bool passed;
    const char* shown;  // the ratio box afterwards
  };
  // Points turn into commas even in refused text: "1.2.3" fails but comes back as "1,2,3".
  const Case cases[] = {
      {"1.5", true, "1,5"},      {"3/4", true, "3/4"},        {"0,875", true, "0,875"}, {",", true, ","},
      {"5/", true, "5/"},        {"5/0", true, "5/0"},        {"/4", true, "/4"},       {"1,5/2", false, "1,5/2"},
      {"1.2.3", false, "1,2,3"}, {"1.2a.3", false, "1,2a.3"}, {"-1", false, "-1"},      {" 1", false, " 1"},
      {"1 ", false, "1 "},       {"1E5", false, "1E5"},       {"", false, ""},          {"3//4", false, "3//4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const RatioCheck check = CheckRatioText(c.typed);
    EXPECT_EQ(check.passed, c.passed);
    EXPECT_EQ(check.text, c.shown);
  }
}

TEST(ParseRatio, DecimalAndCommonFractions) {
  EXPECT_EQ(ParseRatio("1,5"), 1.5L);
  EXPECT_EQ(ParseRatio("3/4"), 0.75L);
  EXPECT_EQ(ParseRatio("2/3"), 2.0L / 3.0L);
  EXPECT_EQ(ParseRatio(","), 0.0L);
  // The L matters: 0.1 has no exact binary form, so a result rounded to double would differ
  // wherever long double is wider.
  EXPECT_EQ(ParseRatio("0,1"), 0.1L);
}

TEST(ParseRatio, Failures) {
  struct Case {
    const char* text;
    const char* message;
  };
  // A missing side is converted as an empty text, hence the '' in the message.
  const Case cases[] = {
      {"5/", "'' is not a valid integer value"},
      {"/4", "'' is not a valid integer value"},
      {"99999999999/2", "'99999999999' is not a valid integer value"},
      {"5/0", "Floating point division by zero"},
      {"0/0", "Invalid floating point operation"},
  };
  for (const Case& c : cases) {
    try {
      ParseRatio(c.text);
      ADD_FAILURE() << c.text;
    } catch (const ProgramError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.text;
    }
  }
  EXPECT_THROW(ParseRatio("5/0"), FloatError);
  // Only with a separator other than "," can a checked decimal text fail.
  EXPECT_THROW(ParseRatio("1,5", '.'), ConversionError);
}

}  // namespace
}  // namespace shesteran
