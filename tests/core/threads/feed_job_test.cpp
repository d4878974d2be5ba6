// Feeds: their short texts, their exact ratios on a feed rod, and the refusals.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/threads/feed_job.h"

namespace shesteran {
namespace {

TEST(ParseFeedText, MillimetresAndInchesPerRevolution) {
  // The unit matches in either letter case, spaces before the number and before the unit are
  // dropped, and the value keeps the decimal mark it was typed with.
  const auto mm = ParseFeedText(" 0,1 MM/rev");
  ASSERT_TRUE(mm);
  EXPECT_EQ(mm->unit, FeedUnit::MillimetresPerRev);
  EXPECT_EQ(mm->value, "0,1");
  const auto in = ParseFeedText("0.004in/rev");
  ASSERT_TRUE(in);
  EXPECT_EQ(in->unit, FeedUnit::InchesPerRev);
  EXPECT_EQ(in->value, "0.004");
  for (const char* other : {"1mm", "mm/rev", "0,1mm/min", "0,1 mm / rev", "x mm/rev", "11tpi"})
    EXPECT_FALSE(ParseFeedText(other)) << other;
}

TEST(ComputeFeedRatio, ExactOnTheFeedRodConstant) {
  struct Case {
    const char* feed;
    const char* rod;
    const char* i0;
    const char* text;
  };
  // The ratio is the feed in millimetres over rod · i0, reduced. In the third row 0,004 in is
  // 0,1016 mm, and 0,1016 / (10 · 1/2) = 0,02032 = 127/6250.
  const Case cases[] = {
      {"0,1mm/rev", "5", "1", "1/50"},
      {"0,004in/rev", "2,54", "1", "1/25"},  // four thousandths: 0,1016 mm
      {"0,004in/rev", "10", "1/2", "127/6250"},
      {"1/8in/rev", "127/10", "1", "1/4"},
  };
  for (const Case& c : cases) {
    const JobRatio ratio = ComputeFeedRatio(*ParseFeedText(c.feed), c.rod, c.i0);
    EXPECT_EQ(ratio.text, c.text) << c.feed;
    EXPECT_FALSE(ratio.withPi);
  }
}

TEST(ComputeFeedRatio, RefusesTheFeedThenTheRodThenTheConstant) {
  // The order of the checks is fixed by rows with several wrong values: the first has all three
  // wrong and must name the feed, the second has a wrong rod and constant and must name the rod.
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"0mm/rev", "0", "0", kFeedValueMessage},
      {"0,1mm/rev", "0", "0", kFeedRodMessage},
      {"0,1mm/rev", "-5", "1", kFeedRodMessage},
      {"0,1mm/rev", "5", "x", kConstantMessage},
  };
  for (const auto& [feed, rod, i0, message] : cases) {
    try {
      ComputeFeedRatio(*ParseFeedText(feed), rod, i0);
      ADD_FAILURE() << feed << " " << rod;
    } catch (const InputError& e) {
      EXPECT_STREQ(e.what(), message);
    }
  }
}

}  // namespace
}  // namespace shesteran
