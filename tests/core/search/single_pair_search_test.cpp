/*
 * Runs SearchSinglePair on gear texts, a tooth sum and a ratio, and checks the pair it records,
 * the events it sends to its sink and the order in which it converts its inputs. Mode 0 gives the
 * pair nearest the ratio, mode 1 the first one within the accuracy. The RecordingSink counts the
 * events and can ask for a cancel after a set number of ProcessPending calls. Worked examples fix
 * the shown texts, and random lists are held against ReferenceSinglePair.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/errors.h"
#include "core/numbers/number_conversion.h"
#include "core/search/single_pair_search.h"
#include "support/recording_sink.h"
#include "support/reference_single_pair.h"

namespace shesteran {
namespace {

using testing::RecordingSink;

// One gear of each count, ascending. The positions in this list are the outer steps that the
// progress and cancel tests count.
const std::vector<std::string> kSeven = {"020", "025", "030", "040", "050", "060", "075"};

ResultTexts Search(const std::vector<std::string>& gears, const std::string& sum, const std::string& ratio,
                   int mode = 0, const std::string& accuracy = "") {
  RecordingSink sink;
  return ResultTextsOf(SearchSinglePair(gears, sum, ratio, mode, accuracy, sink), Method::SinglePair);
}

TEST(SinglePairSearch, WorkedExamples) {
  struct Case {
    std::vector<std::string> gears;
    const char* sum;
    const char* ratio;
    int mode;
    const char* accuracy;
    ResultTexts expected;
  };
  // In the first two rows 20/60 comes first with an error of 0,1667, then 30/50 with 0,1. Mode 0
  // goes on to the nearer 30/50; mode 1 stops at 20/60, which is already within 0,2.
  const Case cases[] = {
      {kSeven, "80", "0,5", 0, "", {"30", "50", "нет", "нет", "0,6", "0,1"}},
      {kSeven, "80", "0,5", 1, "0,2", {"20", "60", "нет", "нет", "0,333333333333333", "0,166666666666667"}},
      // Only extended precision keeps |30/50 - 0,5| above 0,1.
      {kSeven, "80", "0,5", 1, "0,1", {"-", "-", "нет", "нет", "Таких колес нет", "-"}},
      {kSeven, "80", "0,5", 1, "0", {"-", "-", "нет", "нет", "Таких колес нет", "-"}},
      {{"040", "040"}, "80", "1", 0, "", {"40", "40", "нет", "нет", "1", "0"}},
      {{"020", "030"}, "80", "1", 0, "", {"-", "-", "нет", "нет", "Таких колес нет", "-"}},
      {{"040", "060"}, "100", "2/3", 0, "", {"40", "60", "нет", "нет", "0,666666666666667", "0"}},
      {kSeven, "80", "0,6", 0, "", {"30", "50", "нет", "нет", "0,6", "0"}},
      // The single 40 cannot pair with itself.
      {kSeven, "80", "1", 0, "", {"30", "50", "нет", "нет", "0,6", "0,4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ratio) + " mode " + std::to_string(c.mode) + " eps " + c.accuracy);
    EXPECT_EQ(Search(c.gears, c.sum, c.ratio, c.mode, c.accuracy), c.expected);
  }
}

TEST(SinglePairSearch, ReportsProgressOncePerOuterStep) {
  RecordingSink sink;
  SearchSinglePair(kSeven, "80", "0,5", 0, "", sink);
  EXPECT_EQ(sink.starts, 1);
  // The range is the last outer position, not the number of gears: seven gears give steps 0 to 6,
  // each with one ProcessPending and one poll for a cancel.
  EXPECT_EQ(sink.range, 6);
  EXPECT_EQ(sink.steps, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(sink.pending, 7);
  EXPECT_EQ(sink.polls, 7);
  EXPECT_GE(sink.elapsed, 2 + 7);
  EXPECT_EQ(sink.cd, std::vector<std::string>{"нет"});
  // Only the head of the log is compared. It fixes that a step is shown first, then pending events
  // run, and only then is the cancel polled.
  const std::vector<std::string> head = {"Start",       "SetRange 6", "ShowElapsed",    "ShowCD нет",
                                         "ShowElapsed", "ShowStep 0", "ProcessPending", "Cancelled"};
  EXPECT_EQ(std::vector<std::string>(sink.log.begin(), sink.log.begin() + head.size()), head);
}

TEST(SinglePairSearch, CancelKeepsWhatTheFullOrderHadKeptByThen) {
  // The pairs meeting 80 come at outer positions 0 (20,60), 2 (30,50), 4 (50,30), 5 (60,20).
  struct Case {
    int cancelAfter;  // ProcessPending calls before the cancel is seen
    int mode;
    ResultTexts expected;
  };
  const ResultTexts none = {"-", "-", "нет", "нет", "Таких колес нет", "-"};
  // The cancel is seen at the start of a step, before its pairs are tried. With cancelAfter 4 it
  // falls at step 3, so steps 0 to 2 are done and 30/50 has replaced 20/60. In mode 1 neither of
  // those is within 0,05.
  const Case cases[] = {
      {1, 0, none},                                                                  // at step 0: nothing kept
      {2, 0, {"20", "60", "нет", "нет", "0,333333333333333", "0,166666666666667"}},  // after step 0
      {4, 0, {"30", "50", "нет", "нет", "0,6", "0,1"}},                              // after step 2
      {2, 1, none},                                                                  // first mode keeps nothing early
  };
  for (const Case& c : cases) {
    RecordingSink sink;
    sink.cancelAfterPending = c.cancelAfter;
    const SearchResult r = SearchSinglePair(kSeven, "80", "0,5", c.mode, "0,05", sink);
    EXPECT_EQ(ResultTextsOf(r, Method::SinglePair), c.expected) << c.cancelAfter;
    // The step at which the cancel is seen has already been shown, so it counts too.
    EXPECT_EQ(sink.steps.size(), static_cast<std::size_t>(c.cancelAfter));
  }
}

TEST(SinglePairSearch, ConversionsFailInOrder) {
  struct Case {
    std::vector<std::string> gears;
    const char* sum;
    const char* ratio;
    int mode;
    const char* accuracy;
    const char* message;
  };
  // Each row leaves later inputs bad as well, so the message tells which conversion came first:
  // gears, then the accuracy, then the sum, then the ratio. The fourth row shows that mode 0
  // leaves the accuracy "x" unread.
  const Case cases[] = {
      {{"020", "abc"}, "", "5/", 1, "x", "'abc' is not a valid integer value"},
      {{"020", "300"}, "", "5/", 1, "x", "Range check error"},
      {{"020", "030"}, "", "5/", 1, "x", "'x' is not a valid floating point value"},
      {{"020", "030"}, "", "5/", 0, "x", "'' is not a valid integer value"},
      {{"020", "030"}, "40000", "5/", 0, "", "Range check error"},
      {{"020", "030"}, "50", "5/", 0, "", "'' is not a valid integer value"},
      {{"020", "030"}, "50", "5/0", 0, "", "Floating point division by zero"},
  };
  for (const Case& c : cases) {
    RecordingSink sink;
    try {
      SearchSinglePair(c.gears, c.sum, c.ratio, c.mode, c.accuracy, sink);
      ADD_FAILURE() << c.message;
    } catch (const ProgramError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_TRUE(sink.cd.empty()) << "C and D are set only after every conversion passed";
    EXPECT_TRUE(sink.steps.empty());
  }
}

TEST(SinglePairSearch, ZeroToothEntriesTakeNoPart) {
  // Were zeros admitted, 0 and 80 would meet both the sum and the ratio 0 exactly, so "-" proves
  // that they are skipped.
  EXPECT_EQ(Search({"0", "000", "080"}, "80", "0", 0).a, "-");
  EXPECT_EQ(Search({"0", "040", "040"}, "80", "1", 0).a, "40");
}

std::vector<std::uint8_t> RandomTeeth(std::mt19937& rng, int n) {
  std::uniform_int_distribution<int> tooth(0, 40);
  std::vector<std::uint8_t> teeth;
  // Two separate draws: about one entry in 41 is 0, the others lie between 10 and 50. Longer lists
  // therefore repeat counts, which lets a gear pair with its equal.
  for (int i = 0; i < n; ++i) teeth.push_back(static_cast<std::uint8_t>(tooth(rng) == 0 ? 0 : 10 + tooth(rng)));
  return teeth;
}

TEST(SinglePairSearch, EqualsTheDoubleLoop) {
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    std::mt19937 rng(seed);
    const std::vector<std::uint8_t> teeth = RandomTeeth(rng, std::uniform_int_distribution<int>(1, 30)(rng));
    std::vector<std::string> gears;
    for (std::uint8_t t : teeth) gears.push_back(std::to_string(t));
    const int sum = std::uniform_int_distribution<int>(15, 105)(rng);
    const int p = std::uniform_int_distribution<int>(1, 60)(rng), q = std::uniform_int_distribution<int>(1, 60)(rng);
    const std::string ratio = std::to_string(p) + "/" + std::to_string(q);
    const bool firstWithin = seed % 2 == 0;
    // The mode follows seed % 2 and the accuracy seed % 5, so ten seeds in a row cover every
    // pairing of the two.
    const char* accuracies[] = {"0", "0,001", "0,1", "0,5", "5"};
    const std::string accuracy = accuracies[seed % 5];

    RecordingSink sink;
    sink.keepLog = false;
    const SearchResult got = SearchSinglePair(gears, std::to_string(sum), ratio, firstWithin ? 1 : 0, accuracy, sink);
    // The reference gets p/q divided in long double, while the search parses it from text; both
    // must start from the same target for near ties to fall alike.
    const auto [a, b] =
        testing::ReferenceSinglePair(teeth, sum, static_cast<long double>(p) / q, firstWithin, ParseDecimal(accuracy));
    ASSERT_EQ(got.a, a) << "seed " << seed;
    ASSERT_EQ(got.b, b) << "seed " << seed;
  }
}

}  // namespace
}  // namespace shesteran
