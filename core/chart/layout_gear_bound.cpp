/*
 * Computes a lower bound on the error of the trains that one more gear makes possible, so that a
 * caller can skip searches that cannot change a result. The constructor tabulates what the set can
 * do by itself: counts per tooth number, pairs that have an idler, quotients per place and
 * products of two places. Prepare does the work that depends on the new gear but not on a target.
 * Least then needs mostly binary searches per target, and takes a Gear prepared by the same
 * object. A bound that is too low only costs a search, while one that is too high would lose a
 * better train.
 */
#include "core/chart/layout_gear_bound.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/numbers/number_conversion.h"

namespace shesteran {
namespace {

// Infinity means that no new train exists, and it is the neutral start for the minimum.
constexpr long double kNone = std::numeric_limits<long double>::infinity();

int Place(Layout layout) { return static_cast<int>(layout); }

void SortUnique(std::vector<double>& values) {
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
}

std::vector<double> Products(const std::vector<double>& x, const std::vector<double>& y) {
  std::vector<double> products;
  products.reserve(x.size() * y.size());
  for (double a : x)
    for (double b : y) products.push_back(a * b);
  SortUnique(products);
  return products;
}

// The least |q·s − target| over the ascending `list`: the error grows on
// both sides of where q·s passes the target.
long double NearestProduct(const std::vector<double>& list, long double q, long double target) {
  // Both neighbours of the crossing are compared. With the list 0.5, 0.8, 1.25, q = 2 and target
  // 1.5, the search looks for 0.75 and stops at 0.8; the errors are 0.1 for 0.8 and 0.5 for 0.5,
  // so 0.1 is returned.
  const auto it = std::lower_bound(list.begin(), list.end(), static_cast<double>(target / q));
  long double least = kNone;
  if (it != list.end()) least = std::fabs(q * *it - target);
  if (it != list.begin()) least = std::min(least, std::fabs(q * *(it - 1) - target));
  return least;
}

// The three-pair search rounds the exact fraction once; the products here are
// rounded several times over, so the bound gives up a margin far above that.
long double WithMargin(long double least, long double target) {
  // Infinity must leave here, since the subtraction below would make it infinity minus infinity,
  // which is not a number.
  if (least == kNone) return least;
  return std::max(0.0L, least - 1e-12L * (target + least));
}

}  // namespace

LayoutGearBound::LayoutGearBound(const std::vector<std::uint8_t>& teeth, const std::optional<LayoutChoice>& layout,
                                 const LayoutRequest& request, std::size_t maxProducts) {
  const CalcRequest& r = request.checked;
  if (!layout) {
    layouts_[Place(r.method == Method::SinglePair ? Layout::Single : Layout::Two)] = true;
  } else {
    // The sum is converted only when this flag is set, so `any` with an empty sum text skips
    // single pairs instead of failing on it.
    layouts_[Place(Layout::Single)] = *layout == LayoutChoice::Any && !r.sumText.empty();
    layouts_[Place(Layout::Idler)] = *layout != LayoutChoice::Three;
    layouts_[Place(Layout::Two)] = *layout == LayoutChoice::Any;
    layouts_[Place(Layout::Three)] = *layout != LayoutChoice::Idler;
  }
  if (layouts_[Place(Layout::Single)])
    single_ = std::make_unique<const NewGearBound>(teeth, Method::SinglePair, r.settings, r.sumText);
  if (layouts_[Place(Layout::Two)])
    two_ = std::make_unique<const NewGearBound>(teeth, Method::TwoPair, r.settings, r.sumText);
  // The limits and tables below stay unfilled here; Prepare and Least test the same flags before
  // they touch them.
  if (!layouts_[Place(Layout::Idler)] && !layouts_[Place(Layout::Three)]) return;

  limits_ = ReadTwoPairLimits(r.settings);
  // The default limits of the third pair derive from those of the first two, so these must be read
  // first; the text then overrides the defaults.
  third_ = DefaultThirdPairLimits(limits_);
  if (!request.pair3Text.empty()) third_ = ParseThirdPairLimits(request.pair3Text, third_);
  for (std::uint8_t t : teeth)
    if (t != 0) ++count_[t];
  for (int v = 1; v < 256; ++v)
    if (count_[v] > 0) present_.push_back(v);
  oldIdler_.assign(256, std::vector<bool>(256, false));
  for (int a : present_)
    for (int b : present_) oldIdler_[a][b] = HasIdler(a, b, count_);
  for (int k = 0; k < 3; ++k) {
    for (int x : present_)
      for (int y : present_)
        if (FitsPlace(x, y, k, count_)) places_[k].push_back(static_cast<double>(x) / y);
    // Equal ratios from different gears, such as 20/40 and 30/60, shrink to one entry, which keeps
    // the product lists short.
    SortUnique(places_[k]);
  }
  if (!layouts_[Place(Layout::Three)]) return;
  for (int k = 0; k < 3; ++k) {
    const std::vector<double>&x = places_[(k + 1) % 3], &y = places_[(k + 2) % 3];
    // The size is tested before anything is multiplied. One oversized list gives up all three,
    // because ThreeLeast needs each of them.
    productsKept_ = productsKept_ && x.size() * y.size() <= maxProducts;
  }
  if (!productsKept_) return;
  for (int k = 0; k < 3; ++k) products_[k] = Products(places_[(k + 1) % 3], places_[(k + 2) % 3]);
}

LayoutGearBound::~LayoutGearBound() = default;

bool LayoutGearBound::FitsPlace(int x, int y, int place, const std::array<int, 256>& count) const {
  // The counts are a parameter so that the same test serves the set as it is and the set with the
  // new gear. A gear paired with its own size needs two of them.
  if (count[x] < 1 || count[y] < 1 || (x == y && count[x] < 2)) return false;
  const long double q = static_cast<long double>(x) / y;
  const int sum = x + y;
  switch (place) {
    case 0:
      return sum >= limits_.sumABMin && sum <= limits_.sumABMax && q >= limits_.ratioABMin && q <= limits_.ratioABMax;
    case 1:
      return sum >= limits_.sumCDMin && sum <= limits_.sumCDMax && q >= limits_.ratioCDMin && q <= limits_.ratioCDMax;
    default:
      return sum >= third_.sumEFMin && sum <= third_.sumEFMax && q >= third_.ratioEFMin && q <= third_.ratioEFMax;
  }
}

// Three different entries: the idler meshes with A and with B.
bool LayoutGearBound::HasIdler(int a, int b, const std::array<int, 256>& count) const {
  if (count[a] < 1 || count[b] < 1 || (a == b && count[a] < 2)) return false;
  // Both a + i and b + i must lie within the sum limits: the smaller gear sets the lowest idler,
  // the larger one the highest. With limits 60 to 140, a = 20 and b = 50 allow idlers from 40 to
  // 90. The clamp to 1 and 255 keeps i inside the count array.
  const int lo = std::max(limits_.sumABMin - std::min(a, b), 1), hi = std::min(limits_.sumABMax - std::max(a, b), 255);
  for (int i = lo; i <= hi; ++i)
    if (count[i] >= 1 + (i == a) + (i == b)) return true;
  return false;
}

// Works on copies of the counts and the gear list with one more g, so the object stays as it was
// and can prepare other gears.
LayoutGearBound::Gear LayoutGearBound::Prepare(int g) const {
  Gear gear;
  gear.g = g;
  // The single-pair and two-pair bounds need only the tooth number.
  if (!layouts_[Place(Layout::Idler)] && !layouts_[Place(Layout::Three)]) return gear;
  std::array<int, 256> count = count_;
  ++count[g];
  std::vector<int> present = present_;
  // A size the set already has is listed once; only its count rises.
  if (count_[g] == 0) present.insert(std::upper_bound(present.begin(), present.end(), g), g);
  if (layouts_[Place(Layout::Idler)]) {
    for (int a : present)
      for (int b : present) {
        const long double q = static_cast<long double>(a) / b;
        if (q < limits_.ratioABMin || q > limits_.ratioABMax) continue;
        // A pair of the set's own gears is new only with the gear as its idler.
        const bool fresh = a == g || b == g
                               ? HasIdler(a, b, count) && !HasIdler(a, b, count_)
                               : !oldIdler_[a][b] && (a != b || count_[a] >= 2) &&
                                     std::min(a, b) + g >= limits_.sumABMin && std::max(a, b) + g <= limits_.sumABMax;
        // A pair that already had an idler is left out, because its ratio was within reach before.
        // The same ratio may be listed twice, which does no harm to the search for the nearest.
        if (fresh) gear.idlerRatios.push_back(q);
      }
    std::sort(gear.idlerRatios.begin(), gear.idlerRatios.end());
  }
  if (!layouts_[Place(Layout::Three)]) return gear;
  for (int k = 0; k < 3; ++k) {
    for (int v : present) {
      if (v == g) continue;
      if (FitsPlace(g, v, k, count)) gear.withG[k].push_back(static_cast<double>(g) / v);
      if (FitsPlace(v, g, k, count)) gear.withG[k].push_back(static_cast<double>(v) / g);
    }
    SortUnique(gear.withG[k]);
    // True only if the set already has a g, since the raised count must reach two.
    gear.gOverG[k] = FitsPlace(g, g, k, count);
  }
  // With one g in the set, a new train must use both, either in one pair or in two different
  // places. twice[m] covers the second case, with place m left to a pair of the set.
  if (count_[g] == 1)
    for (int m = 0; m < 3; ++m) gear.twice[m] = Products(gear.withG[(m + 1) % 3], gear.withG[(m + 2) % 3]);
  return gear;
}

long double LayoutGearBound::IdlerLeast(const Gear& gear, long double target) const {
  const std::vector<long double>& r = gear.idlerRatios;
  const auto it = std::lower_bound(r.begin(), r.end(), target);
  long double least = kNone;
  if (it != r.end()) least = std::fabs(*it - target);
  if (it != r.begin()) least = std::min(least, std::fabs(*(it - 1) - target));
  return least;
}

long double LayoutGearBound::ThreeLeast(const Gear& gear, long double target) const {
  const int held = count_[gear.g];
  // Zero is the lowest possible bound, so it rules nothing out. It stands in where the gear would
  // have to appear three times or more, or where the product lists were not kept.
  if (held > 1 || !productsKept_) return 0;
  long double least = kNone;
  for (int k = 0; k < 3; ++k) {
    if (held == 0) {
      // The gear in one place, the set's own pairs in the other two.
      for (double q : gear.withG[k]) least = std::min(least, NearestProduct(products_[k], q, target));
      continue;
    }
    // The set holds it once: g/g in one place, or the gear in two places
    // with a pair of the set in the third.
    if (gear.gOverG[k]) least = std::min(least, NearestProduct(products_[k], 1, target));
    const std::vector<double>&twice = gear.twice[k], &own = places_[k];
    // The product is the same either way round, so the loop runs over the shorter list and the
    // binary search over the longer: for 10 and 1,000 entries, 10 searches instead of 1,000.
    const bool twiceOuter = twice.size() <= own.size();
    for (double q : twiceOuter ? twice : own)
      least = std::min(least, NearestProduct(twiceOuter ? own : twice, q, target));
  }
  return WithMargin(least, target);
}

long double LayoutGearBound::Least(const Gear& gear, long double target, const LayoutTrain& found,
                                   bool firstWithin) const {
  // In first-within mode an earlier layout wins, so layouts after the found one cannot replace its
  // train. If an idler train was found, two and three pairs are not examined.
  const int last = firstWithin && found.Found() ? Place(found.layout) : Place(Layout::Three);
  long double least = kNone;
  for (int place = 0; place <= last; ++place) {
    if (!layouts_[place]) continue;
    switch (static_cast<Layout>(place)) {
      case Layout::Single: least = std::min(least, single_->LeastError(gear.g, target)); break;
      case Layout::Idler: least = std::min(least, IdlerLeast(gear, target)); break;
      case Layout::Two:
        // Within the found layout the order of A and B decides too: for a found train with A = 30
        // and B = 60, new trains with a later A, B pair do not count.
        least = std::min(least, firstWithin && found.Found() && found.layout == Layout::Two
                                    ? two_->LeastErrorUpTo(gear.g, target, found.a, found.b)
                                    : two_->LeastError(gear.g, target));
        break;
      case Layout::Three: least = std::min(least, ThreeLeast(gear, target)); break;
    }
  }
  return least;
}

}  // namespace shesteran
