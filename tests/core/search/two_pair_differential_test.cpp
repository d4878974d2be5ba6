// The two-pair search against the plain loop nest on random lists and settings.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "core/alternatives/alternatives.h"
#include "core/numbers/number_conversion.h"
#include "core/numbers/ratio_input.h"
#include "core/search/prepared_two_pair.h"
#include "core/search/tooth_counts.h"
#include "core/search/two_pair_cache.h"
#include "core/search/two_pair_limits.h"
#include "core/search/two_pair_search.h"
#include "support/random_two_pair_case.h"
#include "support/recording_sink.h"
#include "support/reference_alternatives.h"
#include "support/reference_two_pair.h"

namespace shesteran {
namespace {

using testing::MakeCase;
using testing::Pick;
using testing::RandomCase;
using testing::RecordingSink;
using testing::ReferenceList;
using testing::ReferenceTwoPair;

std::string Describe(unsigned seed, const RandomCase& c, const SearchResult& want, const SearchResult& got) {
  std::ostringstream out;
  out << "seed " << seed << " ratio " << c.ratio << " mode " << c.settings.SearchMode() << " accuracy "
      << c.settings.Accuracy() << "\n  gears";
  for (const std::string& g : c.gears) out << ' ' << g;
  const CalcSettings& s = c.settings;
  out << "\n  sums " << s.SumABMin() << ".." << s.SumABMax() << ", " << s.SumCDMin() << ".." << s.SumCDMax()
      << " ratios " << s.RatioABMin() << ".." << s.RatioABMax() << ", " << s.RatioCDMin() << ".." << s.RatioCDMax()
      << " K1 " << s.K1() << " K2 " << s.K2();
  auto show = [&](const SearchResult& r) { out << int(r.a) << ' ' << int(r.b) << ' ' << int(r.c) << ' ' << int(r.d); };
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
    // A sink that takes no events lets the search leave out its inner polls.
    SilentSink silent;
    const SearchResult quiet = SearchTwoPair(c.gears, c.ratio, c.settings, silent);
    ASSERT_TRUE(SameGears(want, quiet)) << "without polls: " << Describe(seed, c, want, quiet);
    found += want.a != 0;
  }
  // The cases must exercise the search, not only its empty outcome.
  EXPECT_GT(found, 1500);
}

// A target that a train of the list meets exactly: A·C / B·D of four random
// entries (1 where B or D is 0), whether or not the limits admit that train.
std::string ExactTarget(std::mt19937& rng, const std::vector<std::string>& gears) {
  auto pick = [&] { return ParseWholeNumber(gears[Pick(rng, 0, static_cast<int>(gears.size()) - 1)]); };
  const int a = pick(), b = pick(), c = pick(), d = pick();
  if (b * d == 0) return "1";
  return std::to_string(a * c) + "/" + std::to_string(b * d);
}

// Exact targets in both modes: a search nobody watches stops once its record
// can no longer change, and must still record the nest's train; a watched one
// keeps the nest's polls to the end; a ranked list full of exact trains stops
// as well and must still be the nest's head.
TEST(TwoPairDifferential, ExactTargetsInBothModes) {
  int exactBest = 0;
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    RandomCase c = MakeCase(seed);
    std::mt19937 rng(seed * 6151u);
    c.ratio = ExactTarget(rng, c.gears);
    RecordingSink refSink, sink;
    const SearchResult want = RunOne(c, refSink, true);
    const SearchResult got = RunOne(c, sink, false);
    ASSERT_TRUE(SameGears(want, got)) << Describe(seed, c, want, got);
    ASSERT_EQ(sink.steps, refSink.steps) << seed;
    ASSERT_EQ(sink.pending, refSink.pending) << seed;
    SilentSink silent;
    const SearchResult quiet = SearchTwoPair(c.gears, c.ratio, c.settings, silent);
    ASSERT_TRUE(SameGears(want, quiet)) << "without polls: " << Describe(seed, c, want, quiet);
    const PreparedTwoPair prepared(c.gears, c.settings);
    const SearchResult fromPrepared = prepared.Search(c.ratio);
    ASSERT_TRUE(SameGears(want, fromPrepared)) << "prepared\n" << Describe(seed, c, want, fromPrepared);

    const int limit = Pick(rng, 1, 4) == 1 ? 50 : Pick(rng, 1, 3);
    const ReferenceList list =
        testing::ReferenceTwoPairList(ReadToothCounts(c.gears), ReadTwoPairLimits(c.settings), ParseRatio(c.ratio),
                                      prepared.FirstWithin(), prepared.Accuracy());
    const Alternatives ranked = ListAlternatives(prepared, c.ratio, limit);
    const auto head = list.trains.begin() + std::min<long>(limit, static_cast<long>(list.trains.size()));
    ASSERT_EQ(ranked.trains, std::vector<RankedTrain>(list.trains.begin(), head)) << "ranked " << seed;
    ASSERT_EQ(ranked.count, list.count) << seed;
    exactBest += c.settings.SearchMode() != 1 && want.a != 0 && !list.trains.empty() && list.trains[0].error == 0;
  }
  // Most searches must meet the target exactly, or the early stop goes untried.
  EXPECT_GT(exactBest, 250);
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

// One prepared gear list serves many ratios, and one cache serves a batch
// whose gears and settings change now and then (the cache is shared by all
// the cases): every search records what the nest records for its ratio.
TEST(TwoPairDifferential, PreparedTablesServeManyRatios) {
  TwoPairCache cache;
  int found = 0;
  for (unsigned seed = 1; seed <= 500; ++seed) {
    const RandomCase c = MakeCase(seed);
    // Now and then the same gears under other settings.
    const CalcSettings other = MakeCase(seed + 100000).settings;
    const PreparedTwoPair prepared(c.gears, c.settings);
    std::mt19937 rng(seed * 104729u);
    for (int k = 0; k < 12; ++k) {
      const RandomCase one{c.gears, k == 0 ? c.ratio : testing::RandomRatioText(rng), k % 4 == 3 ? other : c.settings};
      RecordingSink refSink, sink;
      const SearchResult want = RunOne(one, refSink, true);
      sink.keepLog = false;
      const SearchResult cached = SearchTwoPair(one.gears, one.ratio, one.settings, sink, &cache);
      ASSERT_TRUE(SameGears(want, cached)) << "cached\n" << Describe(seed, one, want, cached);
      ASSERT_EQ(sink.steps, refSink.steps) << seed;
      ASSERT_EQ(sink.pending, refSink.pending) << seed;
      if (k % 4 != 3) {
        const SearchResult got = prepared.Search(one.ratio);
        ASSERT_TRUE(SameGears(want, got)) << "prepared\n" << Describe(seed, one, want, got);
        ASSERT_EQ(got.target, want.target);
      }
      found += want.a != 0;
    }
  }
  EXPECT_GT(found, 1500);
}

// The settings under which the search once walked far more than it needed:
// no train admissible at all, a target out of reach under a large margin,
// margins near their maximum with the widest sums and ratios.
TEST(TwoPairDifferential, SettingsThatOnceWereSlow) {
  static const char* const targets[] = {"90", "5000", "0,001", "1", "1,2345678", "1/250", "7/3"};
  int found = 0;
  for (unsigned seed = 1; seed <= 600; ++seed) {
    std::mt19937 rng(seed);
    std::vector<std::string> gears;
    const int n = Pick(rng, 4, 40);
    for (int k = 0; k < n; ++k) gears.push_back(std::to_string(Pick(rng, 10, 250)));
    std::sort(gears.begin(), gears.end());
    CalcSettings s;
    const int kind = Pick(rng, 0, 2);
    if (kind == 0) {
      s.SetK2(Pick(rng, 0, 1) == 0 ? 250 : Pick(rng, 160, 250));  // C + D >= B + K2 beyond C + D <= 150
    } else {
      s.SetSumABMin(10), s.SetSumABMax(500), s.SetSumCDMin(10), s.SetSumCDMax(500);
      s.SetRatioABMin("0,01"), s.SetRatioABMax("99"), s.SetRatioCDMin("0,01"), s.SetRatioCDMax("99");
      static const int margins[] = {10, 150, 200, 230, 250};
      s.SetK1(testing::PickOf(rng, margins));
      s.SetK2(testing::PickOf(rng, margins));
    }
    s.SetSearchMode(Pick(rng, 0, 1));
    static const char* const accuracies[] = {"0,0001", "0,1", "10", "100"};
    s.SetAccuracy(testing::PickOf(rng, accuracies));
    const RandomCase c{gears, testing::PickOf(rng, targets), s};
    RecordingSink refSink, sink;
    const SearchResult want = RunOne(c, refSink, true);
    const SearchResult got = RunOne(c, sink, false);
    ASSERT_TRUE(SameGears(want, got)) << Describe(seed, c, want, got);
    found += want.a != 0;
  }
  EXPECT_GT(found, 150);
}

// A hundred gears and more fill the quotient table densely, many quotients to
// a word of its map and long runs of equal ones, which the small random lists
// above never do; the settings of each kind that once was slow, targets in and
// out of reach.
TEST(TwoPairDifferential, DenseGearLists) {
  struct Setting {
    int k1, k2, sumCDMax;
    const char* ratio;
    int mode;
    const char* accuracy;
  };
  static const Setting settings[] = {
      {10, 10, 500, "1,2345678", 0, "0"}, {10, 10, 500, "0,875", 1, "0,00001"}, {10, 10, 500, "625", 0, "0"},
      {10, 200, 500, "0,005", 0, "0"},    {200, 10, 500, "5000", 0, "0"},       {200, 10, 500, "1,2345678", 0, "0"},
      {10, 200, 500, "7/3", 1, "0,001"},  {10, 250, 150, "1", 0, "0"},          {250, 250, 500, "3,14159", 0, "0"},
  };
  unsigned seed = 0;
  for (const Setting& set : settings) {
    std::mt19937 rng(++seed);
    std::vector<std::string> gears;
    for (int k = Pick(rng, 90, 110); k > 0; --k) gears.push_back(std::to_string(Pick(rng, 10, 250)));
    std::sort(gears.begin(), gears.end());
    CalcSettings s;
    s.SetSumABMin(10), s.SetSumABMax(500), s.SetSumCDMin(10), s.SetSumCDMax(set.sumCDMax);
    s.SetRatioABMin("0,01"), s.SetRatioABMax("99"), s.SetRatioCDMin("0,01"), s.SetRatioCDMax("99");
    s.SetK1(set.k1), s.SetK2(set.k2), s.SetSearchMode(set.mode), s.SetAccuracy(set.accuracy);
    const RandomCase c{gears, set.ratio, s};
    RecordingSink refSink, sink;
    const SearchResult want = RunOne(c, refSink, true);
    const SearchResult got = RunOne(c, sink, false);
    ASSERT_TRUE(SameGears(want, got)) << Describe(seed, c, want, got);
    ASSERT_EQ(sink.pending, refSink.pending) << seed;
    SilentSink silent;
    const SearchResult quiet = SearchTwoPair(c.gears, c.ratio, c.settings, silent);
    ASSERT_TRUE(SameGears(want, quiet)) << "without polls: " << Describe(seed, c, want, quiet);
    const SearchResult prepared = PreparedTwoPair(c.gears, c.settings).Search(c.ratio);
    ASSERT_TRUE(SameGears(want, prepared)) << "prepared\n" << Describe(seed, c, want, prepared);
  }
}

}  // namespace
}  // namespace shesteran
