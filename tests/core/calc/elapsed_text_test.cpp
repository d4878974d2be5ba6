/*
 * Checks a table of durations against the text ElapsedText gives: which units are left out, how a
 * fraction of a second is cut and what a negative duration shows.
 */
#include <gtest/gtest.h>

#include "core/calc/elapsed_text.h"

namespace shesteran {
namespace {

using namespace std::chrono;

TEST(ElapsedText, Table) {
  struct Case {
    nanoseconds elapsed;
    const char* text;
  };
  const Case cases[] = {
      {0s, "0 сек."},          {7s, "7 сек."},
      {125s, "2 мин. 5 сек."}, {3725s, "1 ч. 2 мин. 5 сек."},
      {3605s, "1 ч. 5 сек."},  {3600s, "1 ч. 0 сек."},
      {59990ms, "59 сек."},    {59999ms + 600us, "1 мин. 0 сек."},  // rounded to whole milliseconds first
      {999ms, "0 сек."},       {hours(30) + 1s, "30 ч. 1 сек."},
      {-5s, "0 сек."},
  };
  // The count in nanoseconds names the failing row.
  for (const Case& c : cases) EXPECT_EQ(ElapsedText(c.elapsed), c.text) << c.elapsed.count();
}

}  // namespace
}  // namespace shesteran
