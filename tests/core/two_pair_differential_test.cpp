// The two-pair search against the plain loop nest on random lists and settings.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "core/two_pair_search.h"
#include "support/random_two_pair_case.h"
#include "support/recording_sink.h"
#include "support/reference_two_pair.h"

namespace shesteran {
namespace {

using testing::MakeCase;
using testing::Pick;
using testing::RandomCase;
using testing::RecordingSink;
using testing::ReferenceTwoPair;

std::string Describe(unsigned seed, const RandomCase& c, const SearchResult& want, const SearchResult& got) {
  std::ostringstream out;
  out << "seed " << seed << " ratio " << c.ratio << " mode " << c.settings.SearchMode() << " accuracy "
      << c.settings.Accuracy() << "\n  gears";
  for (const std::string& g : c.gears) out << ' ' << g;
  const CalcSettings& s = c.settings;
  out << "\n  sums " << s.SumABMin() << ".." << s.SumABMax() << ", " << s.SumCDMin() << ".." << s.SumCDMax()
      << " ratios " << s.RatioABMin() << ".." << s.RatioABMax() << ", " << s.RatioCDMin() << ".."
      << s.RatioCDMax() << " K1 " << s.K1() << " K2 " << s.K2();
  auto show = [&](const SearchResult& r) {
    out << int(r.a) << ' ' << int(r.b) << ' ' << int(r.c) << ' ' << int(r.d);
  };
  out << "\n  reference ";
  show(want);
  out << ", search ";
  show(got);
  return out.str();
}

bool SameGears(const SearchResult& x, const SearchResult& y) {
  return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d;
}

SearchResult RunOne(const RandomCase& c, RecordingSink& sink, bool reference) {
  sink.keepLog = false;
  return reference ? ReferenceTwoPair(c.gears, c.ratio, c.settings, sink)
                   : SearchTwoPair(c.gears, c.ratio, c.settings, sink);
}

TEST(TwoPairDifferential, RecordsWhatTheLoopNestRecords) {
  int found = 0;
  for (unsigned seed = 1; seed <= 6000; ++seed) {
    const RandomCase c = MakeCase(seed);
    RecordingSink refSink, sink;
    const SearchResult want = RunOne(c, refSink, true);
    const SearchResult got = RunOne(c, sink, false);
    ASSERT_TRUE(SameGears(want, got)) << Describe(seed, c, want, got);
    ASSERT_EQ(got.target, want.target) << seed;
    // Progress falls at the same A and B positions.
    ASSERT_EQ(sink.steps, refSink.steps) << seed;
    ASSERT_EQ(sink.pending, refSink.pending) << seed;
    found += want.a != 0;
  }
  // The cases must exercise the search, not only its empty outcome.
  EXPECT_GT(found, 1500);
}

// Both are cancelled once ProcessPending has run a given number of times. The
// two call it at the same places, and neither records anything between that
// call and its next poll, so both must hand over the same combination.
TEST(TwoPairDifferential, CancelHandsOverWhatTheNestHadRecorded) {
  int cancelledWithResult = 0;
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    const RandomCase c = MakeCase(seed);
    RecordingSink full;
    RunOne(c, full, true);
    std::mt19937 rng(seed * 7919u);
    RecordingSink refSink, sink;
    refSink.cancelAfterPending = sink.cancelAfterPending = Pick(rng, 0, static_cast<int>(full.pending));
    const SearchResult want = RunOne(c, refSink, true);
    const SearchResult got = RunOne(c, sink, false);
    ASSERT_TRUE(SameGears(want, got)) << "cancel after " << sink.cancelAfterPending << "\n"
                                      << Describe(seed, c, want, got);
    ASSERT_LE(sink.pending, refSink.pending) << seed;
    cancelledWithResult += want.a != 0 && refSink.pending < full.pending;
  }
  EXPECT_GT(cancelledWithResult, 300);
}

}  // namespace
}  // namespace shesteran
