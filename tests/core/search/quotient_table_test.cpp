// The quotient table against every admitted C/D collected and sorted, for
// gear lists of small and of large tooth counts and limits that cut the
// table at either end or leave it whole.
#include "core/search/quotient_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/search/two_pair_tables.h"
#include "support/random_two_pair_case.h"

namespace shesteran {
namespace {

using testing::Pick;

// Ascending by quotient, equal quotients by ascending C.
std::vector<Quotient> PlainTable(const TwoPairTables& t) {
  const TwoPairLimits& l = t.Limits();
  const int cLimit = std::clamp(l.sumABMax - l.k1, 0, 255);
  std::vector<Quotient> all;
  for (int c : t.Present()) {
    for (int d : t.Present()) {
      const long double q = static_cast<long double>(c) / d;
      if (c > cLimit || c + d < l.sumCDMin || c + d > l.sumCDMax || q > l.ratioCDMax || q < l.ratioCDMin) continue;
      all.push_back({static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d)});
    }
  }
  std::stable_sort(all.begin(), all.end(), [](Quotient x, Quotient y) { return x.c * y.d < y.c * x.d; });
  return all;
}

TEST(QuotientTable, HoldsEveryAdmittedQuotientInOrder) {
  int entries = 0;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    std::mt19937 rng(seed);
    const int low = Pick(rng, 1, 200), high = Pick(rng, low, seed % 4 == 0 ? std::min(low + 30, 255) : 255);
    std::vector<std::uint8_t> teeth;
    for (int k = Pick(rng, 1, 120); k > 0; --k) teeth.push_back(static_cast<std::uint8_t>(Pick(rng, low, high)));
    CalcSettings s;
    testing::RandomLimits(rng, s, low, high);
    if (seed % 3 == 0) s.SetSumCDMin(Pick(rng, 2, 300)), s.SetSumCDMax(Pick(rng, 2, 510));
    const TwoPairTables tables(teeth, ReadTwoPairLimits(s));
    const QuotientTable& table = tables.Quotients();
    const std::vector<Quotient> want = PlainTable(tables);
    ASSERT_EQ(table.Entries().size(), want.size()) << "seed " << seed;
    for (std::size_t k = 0; k < want.size(); ++k) {
      const Quotient& got = table.Entries()[k];
      ASSERT_TRUE(got.c == want[k].c && got.d == want[k].d)
          << "seed " << seed << " entry " << k << ": " << int(got.c) << '/' << int(got.d) << " for " << int(want[k].c)
          << '/' << int(want[k].d);
      // The map and the look-up find every entry.
      const double key = got.Key();
      ASSERT_TRUE(table.MayHold(key, key)) << "seed " << seed << " entry " << k;
      const auto [first, last] = table.Within(key, key);
      ASSERT_TRUE(first <= k && k < last) << "seed " << seed << " entry " << k;
    }
    entries += static_cast<int>(want.size());
  }
  EXPECT_GT(entries, 100000);
}

}  // namespace
}  // namespace shesteran
