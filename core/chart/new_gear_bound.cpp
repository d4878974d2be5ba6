#include "core/chart/new_gear_bound.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/numbers/number_conversion.h"

namespace shesteran {
namespace {

constexpr long double kNone = std::numeric_limits<long double>::infinity();
// A walk that meets this many entries the margins K1, K2 or the gear counts
// refuse stops there; the error reached still bounds every entry beyond.
constexpr int kWalkLimit = 64;

long double Divided(int x, int y) { return static_cast<long double>(x) / y; }

}  // namespace

NewGearBound::NewGearBound(const std::vector<std::uint8_t>& teeth, Method method, const CalcSettings& settings,
                           const std::string& sumText)
    : single_(method == Method::SinglePair) {
  for (std::uint8_t t : teeth)
    if (t != 0) ++count_[t];
  for (int v = 1; v < 256; ++v)
    if (count_[v] > 0) present_.push_back(v);
  if (single_) {
    sum_ = ParseWholeNumberIn(sumText, -32768, 32767);
    return;
  }
  limits_ = ReadTwoPairLimits(settings);
  for (int x : present_) {
    for (int y : present_) {
      if (FitsPair(x, y, true, count_)) pairsAB_.push_back({Divided(x, y), std::uint8_t(x), std::uint8_t(y)});
      if (FitsPair(x, y, false, count_)) pairsCD_.push_back({Divided(x, y), std::uint8_t(x), std::uint8_t(y)});
    }
  }
  pairsABInOrder_ = pairsAB_;
  std::sort(pairsAB_.begin(), pairsAB_.end());
  std::sort(pairsCD_.begin(), pairsCD_.end());
}

long double NewGearBound::LeastError(int g, long double target) const {
  return single_ ? SinglePairLeast(g, target) : TwoPairLeast(g, target, nullptr);
}

long double NewGearBound::LeastErrorUpTo(int g, long double target, int a, int b) const {
  const std::pair<int, int> upTo{a, b};
  return single_ ? SinglePairLeast(g, target) : TwoPairLeast(g, target, &upTo);
}

long double NewGearBound::SinglePairLeast(int g, long double target) const {
  // Trains g/(S−g) and (S−g)/g with a gear S−g of the set; g/g only when the
  // set already has one g.
  const int other = sum_ - g;
  if (other < 1 || other > 255) return kNone;
  if (count_[g] == 0 ? other == g || count_[other] < 1 : other != g || count_[g] != 1) return kNone;
  return std::min(std::fabs(Divided(g, other) - target), std::fabs(Divided(other, g) - target));
}

bool NewGearBound::FitsPair(int x, int y, bool ab, const std::array<int, 256>& count) const {
  if (count[x] < 1 || count[y] < 1 || (x == y && count[x] < 2)) return false;
  const long double q = Divided(x, y);
  if (ab) {
    return x + y >= limits_.sumABMin && x + y <= limits_.sumABMax && q >= limits_.ratioABMin && q <= limits_.ratioABMax;
  }
  return x + y >= limits_.sumCDMin && x + y <= limits_.sumCDMax && q >= limits_.ratioCDMin && q <= limits_.ratioCDMax;
}

// The pairs (g, y) and (x, g) of the set with one more g.
std::vector<NewGearBound::Quotient> NewGearBound::PairsWith(int g, bool ab) const {
  std::array<int, 256> count = count_;
  ++count[g];
  std::vector<Quotient> pairs;
  for (int v = 1; v < 256; ++v) {
    if (count[v] == 0) continue;
    if (FitsPair(g, v, ab, count)) pairs.push_back({Divided(g, v), std::uint8_t(g), std::uint8_t(v)});
    if (v != g && FitsPair(v, g, ab, count)) pairs.push_back({Divided(v, g), std::uint8_t(v), std::uint8_t(g)});
  }
  return pairs;
}

// Every test of the loop nest, and the new gear used one time more than the set has it.
bool NewGearBound::Admits(int a, int b, int c, int d, int g) const {
  if (a + b < c + limits_.k1 || c + d < b + limits_.k2) return false;
  const int uses = (a == g) + (b == g) + (c == g) + (d == g);
  if (uses != count_[g] + 1) return false;
  for (int v : {a, b, c, d}) {
    const int needed = (a == v) + (b == v) + (c == v) + (d == v);
    if (needed > count_[v] + (v == g)) return false;
  }
  return true;
}

long double NewGearBound::Nearest(const std::vector<Quotient>& list, const Quotient& fixed, bool fixedIsAB, int g,
                                  long double target) const {
  // The ratio (A/B)·(C/D) grows with the other quotient, so the errors grow
  // on both sides of where it passes the target.
  const auto ratio = [&](const Quotient& q) { return fixedIsAB ? fixed.value * q.value : q.value * fixed.value; };
  const auto admits = [&](const Quotient& q) {
    return fixedIsAB ? Admits(fixed.x, fixed.y, q.x, q.y, g) : Admits(q.x, q.y, fixed.x, fixed.y, g);
  };
  const auto crossing =
      std::partition_point(list.begin(), list.end(), [&](const Quotient& q) { return ratio(q) < target; });
  long double least = kNone;
  int steps = 0;
  for (auto it = crossing; it != list.end(); ++it) {
    const long double error = std::fabs(ratio(*it) - target);
    if (admits(*it) || ++steps > kWalkLimit) {
      least = std::min(least, error);
      break;
    }
  }
  steps = 0;
  for (auto it = crossing; it != list.begin();) {
    --it;
    const long double error = std::fabs(ratio(*it) - target);
    if (admits(*it) || ++steps > kWalkLimit) {
      least = std::min(least, error);
      break;
    }
  }
  return least;
}

long double NewGearBound::TwoPairLeast(int g, long double target, const std::pair<int, int>* upTo) const {
  const auto counts = [&](const Quotient& ab) { return !upTo || std::pair<int, int>(ab.x, ab.y) <= *upTo; };
  std::vector<Quotient> withAB = PairsWith(g, true), withCD = PairsWith(g, false);
  std::sort(withCD.begin(), withCD.end());
  long double least = kNone;
  // A or B (or both) is the new gear: C and D from the set, or one of them the new gear too.
  for (const Quotient& ab : withAB) {
    if (counts(ab))
      least = std::min({least, Nearest(pairsCD_, ab, true, g, target), Nearest(withCD, ab, true, g, target)});
  }
  // C or D is the new gear, A and B from the set: from the pairs A, B that
  // count when they are fewer than the new pairs C, D, else from every pair
  // A, B, which bounds them too.
  const auto countingEnd = std::partition_point(pairsABInOrder_.begin(), pairsABInOrder_.end(), counts);
  if (static_cast<std::size_t>(countingEnd - pairsABInOrder_.begin()) <= withCD.size()) {
    for (auto ab = pairsABInOrder_.begin(); ab != countingEnd; ++ab)
      least = std::min(least, Nearest(withCD, *ab, true, g, target));
  } else {
    for (const Quotient& cd : withCD) least = std::min(least, Nearest(pairsAB_, cd, false, g, target));
  }
  return least;
}

}  // namespace shesteran
