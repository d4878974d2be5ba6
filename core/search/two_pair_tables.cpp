#include "core/search/two_pair_tables.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace shesteran {
namespace {

// C/D of a quotient written as C * 256 + D, and its key in the quotient table.
long double ValueOf(int code) { return QuotientRow(code >> 8)[code & 255]; }
double Key(int code) { return static_cast<double>(code >> 8) / (code & 255); }

// The quotient x is below y. Distinct quotients of counts up to 255 stay
// distinct in extended precision, so this is the order of ValueOf as well.
bool Below(int x, int y) { return (x >> 8) * (y & 255) < (y >> 8) * (x & 255); }

// The first v in [lo, end) for which `holds` is false (end if none), `holds`
// being true up to some point and false after it.
template <typename Holds>
int FirstFailing(int lo, int end, Holds holds) {
  while (lo < end) {
    const int mid = lo + (end - lo) / 2;
    if (holds(mid)) lo = mid + 1;
    else end = mid;
  }
  return lo;
}

}  // namespace

TwoPairTables::TwoPairTables(const std::vector<std::uint8_t>& teeth, const TwoPairLimits& limits) : limits_(limits) {
  for (std::uint8_t t : teeth)
    if (t != 0) ++count_[t];
  next_[256] = 256;
  for (int v = 255; v >= 0; --v) next_[v] = count_[v] > 0 ? v : next_[v + 1];
  for (int v = 1; v < 256; ++v) prev_[v] = count_[v] > 0 ? v : prev_[v - 1];
  for (int v = 1; v < 256; ++v) rank_[v] = rank_[v - 1] + (count_[v] > 0);
  for (int v = next_[1]; v < 256; v = next_[v + 1]) present_.push_back(v);

  // C never exceeds SumABMax - K1 (exit C4); a row left out keeps the empty
  // D range 0..0.
  const int cLimit = std::clamp(limits_.sumABMax - limits_.k1, 0, 255);
  for (int c = next_[1]; c <= cLimit; c = next_[c + 1]) {
    // C/D falls as D grows, so each bound cuts the D at one place.
    const QuotientRow row(c);
    ratioLo_[c] = FirstFailing(1, 256, [&](int d) { return row[d] > limits_.ratioCDMax; });
    ratioHi_[c] = FirstFailing(1, 256, [&](int d) { return row[d] >= limits_.ratioCDMin; }) - 1;
  }
  // A/B falls as B grows in the same way.
  for (int a : present_) {
    auto quotient = [a](int b) { return static_cast<long double>(a) / b; };
    abLo_[a] = FirstFailing(1, 256, [&](int b) { return quotient(b) > limits_.ratioABMax; });
    abHi_[a] = FirstFailing(1, 256, [&](int b) { return quotient(b) >= limits_.ratioABMin; }) - 1;
  }
  // C/D grows with C, so per D each bound cuts the C at one place as well.
  for (int d : present_) {
    auto quotient = [d](int c) { return static_cast<long double>(c) / d; };
    columnLo_[d] = FirstFailing(1, 256, [&](int c) { return quotient(c) < limits_.ratioCDMin; });
    columnHi_[d] = FirstFailing(1, 256, [&](int c) { return quotient(c) <= limits_.ratioCDMax; }) - 1;
  }
  quotients_ = QuotientTable(present_, limits_.sumCDMin, limits_.sumCDMax, ratioLo_, ratioHi_);
  BuildRows();
}

int TwoPairTables::SmallestAvailable(int lo, int hi, int a, int b, int c) const {
  for (int v = next_[std::clamp(lo, 0, 256)]; v <= hi; v = next_[v + 1])
    if (Available(v, a, b, c)) return v;
  return 0;
}

int TwoPairTables::LargestAvailable(int lo, int hi, int a, int b, int c) const {
  if (hi < lo) return 0;
  for (int v = prev_[std::min(hi, 255)]; v >= lo && v > 0; v = prev_[v - 1])
    if (Available(v, a, b, c)) return v;
  return 0;
}

const TwoPairTables::Cell* TwoPairTables::PairCell(int a, int b) const {
  const int cMax = CMax(a, b);
  if (cMax < 1 || rows_.empty()) return nullptr;
  // CMax is never below the row's first C (BuildRows).
  const Cell& cell = rows_[static_cast<std::size_t>(rowBase_[rank_[b] - 1] + cMax)];
  return cell.least != 0 ? &cell : nullptr;
}

TwoPairTables::PairReach TwoPairTables::Reach(int a, int b) const {
  const Cell* cell = PairCell(a, b);
  if (!cell) return {};
  return {true, {cell->first, cell->last}, cell->least, cell->most, Key(cell->least), Key(cell->most)};
}

std::pair<double, double> TwoPairTables::RatioEnds(long double target, long double bound) {
  const double t = static_cast<double>(target);
  const double margin = static_cast<double>(bound) * (1 + kMargin) + std::fabs(t) * kMargin;
  return {t - margin, t + margin};
}

std::pair<double, double> TwoPairTables::KeyRange(long double ab, long double target, long double bound) {
  const auto [low, high] = RatioEnds(target, bound);
  const double inverse = 1 / static_cast<double>(ab), lo = low * inverse, hi = high * inverse;
  if (!std::isfinite(lo) || !std::isfinite(hi))
    return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  return {Widened(lo, -1), Widened(hi, 1)};
}

std::pair<std::size_t, std::size_t> TwoPairTables::Window(long double ab, const PairReach& reach, long double target,
                                                          long double bound) const {
  if (!reach.any) return {0, 0};
  const auto [lo, hi] = KeyRange(ab, target, bound);
  return quotients_.Within(std::max(lo, reach.leastKey), std::min(hi, reach.mostKey));
}

long double TwoPairTables::LeastError(long double ab, const PairReach& reach, long double target) {
  if (!reach.any) return std::numeric_limits<long double>::infinity();
  // Mostly the target lies well inside the pair's reach, which double
  // precision tells with a margin far beyond its rounding.
  constexpr double m = 0x1p-40;
  const double abKey = static_cast<double>(ab), t = static_cast<double>(target);
  if (abKey * reach.leastKey < t - std::fabs(t) * m && abKey * reach.mostKey > t + std::fabs(t) * m) return 0;
  const long double least = ab * ValueOf(reach.least), most = ab * ValueOf(reach.most);
  if (most <= target) return target - most;
  if (least >= target) return least - target;
  return 0;
}

long double TwoPairTables::MostError(long double ab, const PairReach& reach, long double target) {
  if (!reach.any) return 0;
  return std::max(std::fabs(ab * ValueOf(reach.least) - target), std::fabs(ab * ValueOf(reach.most) - target));
}

int TwoPairTables::CMax(int a, int b) const { return std::min(255, a + b - limits_.k1); }

bool TwoPairTables::DRange(int b, int c, int& lo, int& hi) const {
  lo = std::max({b + limits_.k2 - c, limits_.sumCDMin - c, ratioLo_[c], 1});
  hi = std::min({limits_.sumCDMax - c, ratioHi_[c], 255});
  return lo <= hi;
}

int TwoPairTables::PresentIn(int lo, int hi) const {
  lo = std::max(lo, 1);
  hi = std::min(hi, 255);
  return lo <= hi ? rank_[hi] - rank_[lo - 1] : 0;
}

int TwoPairTables::AvailableIn(int lo, int hi, int a, int b, int c) const {
  int available = PresentIn(lo, hi);
  const int used[] = {a, b, c};
  for (int k = 0; k < 3; ++k) {
    const int v = used[k];
    if (v < std::max(lo, 1) || v > hi || std::find(used, used + k, v) != used + k) continue;
    available -= !Available(v, a, b, c);
  }
  return available;
}

void TwoPairTables::CRangeForD(int b, int v, int& lo, int& hi) const {
  lo = std::max({b + limits_.k2 - v, limits_.sumCDMin - v, columnLo_[v], 1});
  hi = std::min({limits_.sumCDMax - v, columnHi_[v], 255});
}

// Only what a pair reads is kept: B up to SumABMax less the smallest count,
// C from B + the smallest count - K1 (or the largest C, if less) up to the
// largest C any pair admits.
void TwoPairTables::BuildRows() {
  if (present_.empty()) return;
  const int cLimit = std::clamp(limits_.sumABMax - limits_.k1, 0, 255);
  const int bLimit = std::min(255, limits_.sumABMax - present_.front());
  const std::size_t rowCount = static_cast<std::size_t>(rank_[std::max(bLimit, 0)]);
  rowBase_.assign(rowCount, 0);
  std::ptrdiff_t size = 0;
  // A is at least the smallest count, and CMax caps A + B - K1 at 255.
  auto firstC = [&](int b) { return std::max(1, std::min(cLimit, b + present_.front() - limits_.k1)); };
  for (std::size_t k = 0; k < rowCount; ++k) {
    const int first = firstC(present_[k]);
    rowBase_[k] = size - first;
    size += std::max(0, cLimit - first + 1);
  }
  rows_.assign(static_cast<std::size_t>(size), Cell{});
  std::array<int, 256> loFixed{}, hiFixed{};
  for (int c = next_[1]; c <= cLimit; c = next_[c + 1]) {
    loFixed[c] = std::max({limits_.sumCDMin - c, ratioLo_[c], 1});
    hiFixed[c] = std::min({limits_.sumCDMax - c, ratioHi_[c], 255});
  }
  Cell* const rows = rows_.data();
  for (std::size_t k = 0; k < rowCount; ++k) {
    const int b = present_[k];
    const int first = firstC(b);
    const std::ptrdiff_t base = rowBase_[k];
    Cell cell;
    for (int c = 1; c <= cLimit; ++c) {
      const int lo = std::max(loFixed[c], b + limits_.k2 - c), hi = hiFixed[c];
      if (count_[c] > 0 && lo <= hi && next_[lo] <= hi) {
        cell.trains = static_cast<std::uint16_t>(cell.trains + rank_[hi] - rank_[lo - 1]);
        // C/D falls as D grows: the largest D gives the row's smallest quotient.
        const int least = c * 256 + prev_[hi], most = c * 256 + next_[lo];
        if (cell.least == 0 || Below(least, cell.least)) cell.least = static_cast<std::uint16_t>(least);
        if (cell.most == 0 || Below(cell.most, most)) cell.most = static_cast<std::uint16_t>(most);
        if (cell.first == 0) cell.first = static_cast<std::uint8_t>(c);
        cell.last = static_cast<std::uint8_t>(c);
      }
      if (c >= first) rows[base + c] = cell;
    }
  }
  // A single gear as both C and D: whether C = D meets the limits of C and D
  // that do not depend on B.
  for (int c = 1; c < 256; ++c) {
    const bool fits = count_[c] == 1 && 2 * c >= limits_.sumCDMin && 2 * c <= limits_.sumCDMax && c >= ratioLo_[c] &&
                      c <= ratioHi_[c];
    singleDiagonal_[c] = singleDiagonal_[c - 1] + fits;
  }
}

long long TwoPairTables::PairCount(int a, int b) const {
  const Cell* cell = PairCell(a, b);
  return cell ? cell->trains - UnusableTrains(a, b, CMax(a, b)) : 0;
}

// The row sums count every present C and D in range; these are the trains
// among them that would need a gear the list holds too few of. They have
// C in {A, B}, or D in {A, B}, or D = C, and the three kinds do not overlap.
long long TwoPairTables::UnusableTrains(int a, int b, int cMax) const {
  auto taken = [&](int v) { return (v == a) + (v == b); };
  long long unusable = 0;
  const int ab[] = {a, b};
  const int distinct = a == b ? 1 : 2;
  // C is A or B: the whole row when no gear of it is left, else the D of A, B or C.
  for (int k = 0; k < distinct; ++k) {
    const int c = ab[k];
    int lo, hi;
    if (c > cMax || !DRange(b, c, lo, hi)) continue;
    if (count_[c] < taken(c) + 1) {
      unusable += PresentIn(lo, hi);
      continue;
    }
    const int ds[] = {a, b, c};
    for (int m = 0; m < 3; ++m) {
      const int d = ds[m];
      if (std::find(ds, ds + m, d) != ds + m || d < lo || d > hi) continue;
      unusable += count_[d] < taken(d) + (d == c) + 1;
    }
  }
  auto inRange = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
  // D is A or B and has no gear left; C is any other count whose row admits that D.
  for (int k = 0; k < distinct; ++k) {
    const int d = ab[k];
    if (count_[d] != taken(d)) continue;
    int lo, hi;
    CRangeForD(b, d, lo, hi);
    hi = std::min(hi, cMax);
    if (lo > hi) continue;
    unusable += PresentIn(lo, hi) - inRange(a, lo, hi) - (b != a && inRange(b, lo, hi));
  }
  // D = C for a count with one gear, C neither A nor B.
  const int lo = std::max(1, (b + limits_.k2 + 1) / 2);
  if (lo <= cMax) {
    auto single = [&](int v) { return inRange(v, lo, cMax) && singleDiagonal_[v] != singleDiagonal_[v - 1]; };
    unusable += singleDiagonal_[cMax] - singleDiagonal_[lo - 1] - single(a) - (b != a && single(b));
  }
  return unusable;
}

}  // namespace shesteran
