#pragma once
// Which trains one more gear brings: those that use it (once, or twice for a
// tooth count the set has once). Only they can change what the calculation
// finds for a ratio, so a job need be calculated again with the larger set
// only when one of them comes as near as the job's train, or in the
// first-within-accuracy mode within the accuracy before the job's train.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/search/search_result.h"
#include "core/search/two_pair_limits.h"
#include "core/settings/calc_settings.h"

namespace shesteran {

class NewGearBound {
 public:
  // `teeth`: the tooth counts of the set (0 takes no part); `sumText` is read
  // only for the single-pair method. Conversion errors are thrown as the
  // search throws them.
  NewGearBound(const std::vector<std::uint8_t>& teeth, Method method, const CalcSettings& settings,
               const std::string& sumText);

  // No train that the gear `g` (one more of it) makes admissible has an error
  // below this for `target`, each error formed as the search forms it; +inf
  // when it makes none admissible.
  long double LeastError(int g, long double target) const;
  // The same over the trains whose pair A, B the two-pair search meets no
  // later than the pair `a`, `b` (A ascending, then B, by tooth count): in the
  // first-within-accuracy mode only they can come before a train found with
  // that pair. The single-pair search follows the list's own order, which
  // need not be numeric, so there every train counts.
  long double LeastErrorUpTo(int g, long double target, int a, int b) const;

 private:
  struct Quotient {
    long double value;
    std::uint8_t x, y;
    bool operator<(const Quotient& o) const { return value < o.value; }
  };

  long double SinglePairLeast(int g, long double target) const;
  // `upTo`, when given, is the last pair A, B of the trains that count.
  long double TwoPairLeast(int g, long double target, const std::pair<int, int>* upTo) const;
  std::vector<Quotient> PairsWith(int g, bool ab) const;
  bool FitsPair(int x, int y, bool ab, const std::array<int, 256>& count) const;
  // The least error of x/y · q over the admissible entries q of `list`
  // (ascending), walking away from the target on both sides.
  long double Nearest(const std::vector<Quotient>& list, const Quotient& fixed, bool fixedIsAB, int g,
                      long double target) const;
  bool Admits(int a, int b, int c, int d, int g) const;

  bool single_;
  int sum_ = 0;
  TwoPairLimits limits_;
  std::array<int, 256> count_{};
  std::vector<int> present_;
  std::vector<Quotient> pairsAB_, pairsCD_;  // the set's own pairs that meet their own limits
  std::vector<Quotient> pairsABInOrder_;     // pairsAB_ in the order the search meets them
};

}  // namespace shesteran
