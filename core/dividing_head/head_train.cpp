/*
 * Enumerates the gear trains of a head once, in the constructor, and answers lookups by exact
 * ratio from a map. Nested loops try the gears, counting down the stock as each is used. Add
 * stores a train under its reduced ratio unless that ratio is already taken, so the loop order
 * decides which train Find returns.
 */
#include "core/dividing_head/head_train.h"

#include <algorithm>
#include <numeric>

namespace shesteran {
namespace {

// The distinct tooth counts held, ascending, and how many gears have each.
std::map<int, int> Held(const std::vector<int>& gears) {
  std::map<int, int> held;
  for (int gear : gears) ++held[gear];
  return held;
}

bool PairFits(const HeadLimits& limits, int x, int y) {
  return (limits.pairSumMin == 0 || x + y >= limits.pairSumMin) &&
         (limits.pairSumMax == 0 || x + y <= limits.pairSumMax);
}

// Dividing by the gcd makes 24/48 and 28/56 share the key 1/2.
std::pair<long long, long long> Key(long long p, long long q) {
  const long long g = std::gcd(p, q);
  return {p / g, q / g};
}

}  // namespace

Rational HeadTrain::Ratio() const {
  if (!TwoPairs()) return Rational::Of(a, b).Reduced();
  return Rational::Of(static_cast<std::uint64_t>(a) * c, static_cast<std::uint64_t>(b) * d).Reduced();
}

HeadTrains::HeadTrains(const DividingHead& head) {
  std::map<int, int> left = Held(head.gears);
  std::vector<int> teeth;
  for (const auto& [count, n] : left) teeth.push_back(count);
  // take counts down even when it fails, so each call needs its give. With a single 28 used as A,
  // taking it as B returns false and leaves −1, and give brings it back to 0.
  const auto take = [&](int v) { return left[v]-- > 0; };
  const auto give = [&](int v) { ++left[v]; };
  const bool pairs = head.method != HeadMethod::TwoPairs;
  const bool twoPairs = head.method != HeadMethod::Idler;
  // One pair first, so that a ratio both can give keeps its single pair.
  for (int a : teeth) {
    take(a);
    for (int b : teeth) {
      if (!take(b)) {
        give(b);
        continue;
      }
      if (pairs && PairFits(head.limits, a, b)) Add({a, b, 0, 0});
      give(b);
    }
    give(a);
  }
  if (!twoPairs) return;
  for (int a : teeth) {
    take(a);
    for (int b : teeth) {
      // A b that is out of stock or does not fit skips the inner loops but still reaches the give
      // below.
      if (take(b) && PairFits(head.limits, a, b))
        for (int c : teeth) {
          if (take(c))
            for (auto d = teeth.rbegin(); d != teeth.rend(); ++d) {
              if (take(*d) && PairFits(head.limits, c, *d)) Add({a, b, c, *d});
              give(*d);
            }
          give(c);
        }
      give(b);
    }
    give(a);
  }
}

void HeadTrains::Add(const HeadTrain& train) {
  const long long p = train.TwoPairs() ? static_cast<long long>(train.a) * train.c : train.a;
  const long long q = train.TwoPairs() ? static_cast<long long>(train.b) * train.d : train.b;
  if (byRatio_.emplace(Key(p, q), train).second)
    largest_ = std::max(largest_, static_cast<long double>(p) / static_cast<long double>(q));
}

std::optional<HeadTrain> HeadTrains::Find(const Rational& ratio) const {
  const Rational r = ratio.Reduced();
  // With gears of at most 250 teeth no key term exceeds 62500, so larger terms cannot match; the
  // bound also makes both casts to long long fit.
  constexpr std::uint64_t kBig = 1ULL << 40;
  if (r.Negative() || r.IsZero() || !r.Numerator().FitsIn(kBig) || !r.Denominator().FitsIn(kBig)) return std::nullopt;
  const auto found =
      byRatio_.find({static_cast<long long>(r.Numerator().Low64()), static_cast<long long>(r.Denominator().Low64())});
  if (found == byRatio_.end()) return std::nullopt;
  return found->second;
}

}  // namespace shesteran
