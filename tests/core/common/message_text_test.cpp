// Filling a message's pattern: the variable parts go where their numbers
// stand, and the finished texts are the program's messages byte for byte.

#include <gtest/gtest.h>

#include "core/common/message_text.h"

namespace shesteran {
namespace {

TEST(FillMessage, PutsEachPartWhereItsNumberStands) {
  struct Case {
    const char* pattern;
    std::initializer_list<std::string_view> parts;
    const char* text;
  };
  const Case cases[] = {
      {"%1 (Расчет %2 %)", {"Шестеран - [new]", "50"}, "Шестеран - [new] (Расчет 50 %)"},
      {"%2 then %1", {"one", "two"}, "two then one"},
      // A part is taken as it is, even where it looks like a place.
      {"%1 and %2", {"%2", "x"}, "%2 and x"},
      // A place without a part, a lone % and a % at the end stay.
      {"%1 %3 100 % %", {"a"}, "a %3 100 % %"},
      {"no places", {"unused"}, "no places"},
  };
  for (const Case& c : cases) EXPECT_EQ(FillMessage(c.pattern, c.parts), c.text) << c.pattern;
}

}  // namespace
}  // namespace shesteran
