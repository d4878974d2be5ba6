/*
 * Runs one noun's three forms against a table of number texts, whole, fractional and unreadable.
 */
#include <gtest/gtest.h>

#include "core/common/russian_plural.h"

namespace shesteran {
namespace {

TEST(RussianPlural, FormAfterTheNumber) {
  const RussianForms threads{"нитка", "нитки", "ниток"};
  struct Case {
    const char* number;
    const char* form;
  };
  // 21 goes like 1, but 11 and 111 like 5; a fraction takes the second form, while 11,00 still
  // counts as a whole 11.
  const Case cases[] = {
      {"1", "нитка"},     {"4", "нитки"},    {"5", "ниток"},    {"11", "ниток"},    {"12", "ниток"},
      {"14", "ниток"},    {"21", "нитка"},   {"22", "нитки"},   {"111", "ниток"},   {"101", "нитка"},
      {"0", "ниток"},     {"11,5", "нитки"}, {"1.25", "нитки"}, {"3/4", "нитки"},   {"4,0", "нитки"},
      {"11,00", "ниток"}, {"abc", "ниток"},  {"", "ниток"},     {"1,2,3", "нитки"},
  };
  for (const Case& c : cases) EXPECT_EQ(RussianPlural(c.number, threads), c.form) << c.number;
}

}  // namespace
}  // namespace shesteran
