// The map of keys against a bisection of the keys themselves: it may answer
// yes for a range without keys, never no for a range that holds one.
#include "core/search/three_pair_key_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace shesteran {
namespace {

bool Holds(const std::vector<double>& keys, double lo, double hi) {
  const auto it = std::lower_bound(keys.begin(), keys.end(), lo);
  return it != keys.end() && *it <= hi;
}

TEST(ThreePairKeyMap, NeverMissesAKey) {
  int refused = 0;
  for (unsigned seed = 1; seed <= 200; ++seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> tooth(1, 255);
    // Keys as the tails make them, E/(D*F), a few or thousands.
    std::vector<double> keys(std::uniform_int_distribution<int>(1, seed % 5 == 0 ? 3 : 3000)(rng));
    for (double& k : keys) k = tooth(rng) / (static_cast<double>(tooth(rng)) * tooth(rng));
    std::sort(keys.begin(), keys.end());
    const ThreePairKeyMap map(keys);
    for (int k = 0; k < 300; ++k) {
      const double at = keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(rng)];
      const double width = std::ldexp(1.0, -std::uniform_int_distribution<int>(0, 50)(rng));
      // A range at a key, just beside it, or anywhere.
      const double lo = k % 3 == 0 ? at : k % 3 == 1 ? std::nextafter(at, 1e9) : at * (1 - width);
      const double hi = k % 3 == 0 ? at : lo * (1 + width);
      const bool holds = Holds(keys, lo, hi);
      ASSERT_TRUE(map.MayHold(lo, hi) || !holds) << seed << " " << lo << " " << hi;
      refused += !map.MayHold(lo, hi);
    }
    EXPECT_FALSE(map.MayHold(0, keys.front() * 0.5));
    EXPECT_FALSE(map.MayHold(keys.back() * 2, keys.back() * 3));
  }
  EXPECT_GT(refused, 1000);  // and it does refuse empty ranges
}

TEST(ThreePairKeyMap, EmptyAndNaN) {
  EXPECT_FALSE(ThreePairKeyMap().MayHold(0, 1));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(ThreePairKeyMap({0.5, 2}).MayHold(nan, 1));
  EXPECT_FALSE(ThreePairKeyMap({0.5, 2}).MayHold(1, 0.75));  // an empty range
}

}  // namespace
}  // namespace shesteran
