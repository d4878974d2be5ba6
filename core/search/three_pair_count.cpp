#include "core/search/three_pair_count.h"

#include <algorithm>

namespace shesteran {
namespace {

constexpr int kSums = 512;
constexpr int kShift = 256;  // rankSums_ holds the shifts -256..256

int Occurrences(const int* used, int n, int v) { return static_cast<int>(std::count(used, used + n, v)); }

}  // namespace

ThreePairCount::ThreePairCount(const TwoPairTables& tables, const ThirdPairLimits& limits,
                               const QuotientTable& quotients, const ThirdPairRows& rows)
    : t_(tables), limits_(limits), rows_(rows), width_(static_cast<int>(tables.Present().size()) + 1) {
  BuildSums(quotients);
  BuildRowCorrections();
  BuildFresh();
}

void ThreePairCount::BuildSums(const QuotientTable& quotients) {
  const std::vector<int>& present = t_.Present();
  dominated_.assign(static_cast<std::size_t>(width_) * kSums, 0);
  for (const Quotient& q : quotients.Entries()) ++dominated_[t_.Rank(q.c) * kSums + q.c + q.d];
  // Suffix sums over E+F within each E, then prefix sums over E.
  for (int e = 0; e < width_; ++e)
    for (int s = kSums - 2; s >= 0; --s) dominated_[e * kSums + s] += dominated_[e * kSums + s + 1];
  for (int e = 1; e < width_; ++e)
    for (int s = 0; s < kSums; ++s) dominated_[e * kSums + s] += dominated_[(e - 1) * kSums + s];
  for (int v = 1; v < 256; ++v) {
    singleDiagonal_[v] = singleDiagonal_[v - 1] + (t_.Count(v) == 1 && Entry(v, v));
    singles_[v] = singles_[v - 1] + (t_.Count(v) == 1);
  }
  rankSums_.assign(static_cast<std::size_t>(2 * kShift + 1) * width_, 0);
  for (int s = -kShift; s <= kShift; ++s) {
    int* row = &rankSums_[static_cast<std::size_t>((s + kShift) * width_)];
    for (std::size_t k = 0; k < present.size(); ++k) row[k + 1] = row[k] + t_.Rank(std::clamp(present[k] + s, 0, 255));
  }
}

void ThreePairCount::BuildRowCorrections() {
  const std::vector<int>& present = t_.Present();
  rowCorrections_.assign(present.size() * width_, 0);
  for (std::size_t k = 0; k < present.size(); ++k) {
    const int v = present[k], lo = rows_.fLo[v], hi = rows_.fHi[v];
    long long* row = &rowCorrections_[k * width_];
    for (std::size_t j = 0; j < present.size(); ++j) {
      const int d = present[j];
      const bool beside = v >= limits_.k4 && t_.Count(d) == 1 && d >= lo && d <= hi;
      row[j + 1] = row[j] - PresentIn(std::max(lo, d + limits_.k4 - v), hi) + beside;
    }
  }
}

void ThreePairCount::BuildFresh() {
  const std::vector<int>& present = t_.Present();
  fresh_.assign(present.size() * width_, 0);
  for (std::size_t k = 0; k < present.size(); ++k) {
    const int c = present[k];
    long long* row = &fresh_[k * width_];
    for (std::size_t j = 0; j < present.size(); ++j) {
      const int d = present[j];
      row[j + 1] = row[j] + Admitted(&d, 1, c + d - limits_.k3, d + limits_.k4);
    }
  }
}

// The entries that clear the shafts, less those without a gear of their own:
// an E or F whose tooth count `used` took up, or E = F where one gear is left.
long long ThreePairCount::Admitted(const int* used, int count, int eMax, int sumMin) const {
  const int eTop = std::clamp(eMax, 0, 255), sTop = std::clamp(sumMin, 0, kSums - 1);
  long long n = dominated_[t_.Rank(eTop) * kSums + sTop];
  auto left = [&](int v) { return t_.Count(v) - Occurrences(used, count, v); };
  auto entry = [&](int e, int f) { return Entry(e, f) && e <= eMax && e + f >= sumMin; };
  int bad[4], bads = 0;
  for (int k = 0; k < count; ++k) {
    const int v = used[k];
    if (std::find(used, used + k, v) == used + k && left(v) < 1) bad[bads++] = v;
  }
  for (int k = 0; k < bads; ++k) {
    const int v = bad[k];
    if (v <= eMax) n -= PresentIn(std::max(rows_.fLo[v], sumMin - v), rows_.fHi[v]);   // E = v
    n -= PresentIn(std::max(rows_.eLo[v], sumMin - v), std::min(rows_.eHi[v], eMax));  // F = v
    for (int j = 0; j < bads; ++j) n += entry(v, bad[j]);                              // both
  }
  // E = F = v with one gear of v left: every v the list holds once, except
  // those `used` took (already bad), and those it left at one.
  const int vLo = std::max((sumMin + 1) / 2, 1), vHi = std::min(eMax, 255);
  if (vLo <= vHi) n -= singleDiagonal_[vHi] - singleDiagonal_[vLo - 1];
  for (int k = 0; k < count; ++k) {
    const int v = used[k];
    if (std::find(used, used + k, v) != used + k || !entry(v, v)) continue;
    if (t_.Count(v) == 1) n += 1;
    else if (left(v) == 1) n -= 1;
  }
  return n;
}

long long ThreePairCount::OfPrefix(int a, int b, int c, int d) const {
  const int used[4] = {a, b, c, d};
  return Admitted(used, 4, c + d - limits_.k3, d + limits_.k4);
}

// The trains of a D that A, B and C leave alone are those of D taken on its
// own (a running total per C) with the corrections of A, B and C, each a sum
// over the D range in a few look-ups; the D that A, B or C hold are counted
// one by one.
long long ThreePairCount::OfTriple(int a, int b, int c, int lo, int hi) const {
  const int x = std::max(lo, 1), y = std::min(hi, 255);
  if (x > y) return 0;
  const Taken taken = TakenBy(a, b, c);
  const long long* fresh = &fresh_[static_cast<std::size_t>(t_.Rank(c) - 1) * width_];
  long long n = fresh[t_.Rank(y)] - fresh[t_.Rank(x - 1)];
  if (taken.spare) return n - SpareTaken(taken, x, y);
  n += Corrections(taken, x, y);
  for (int k = 0; k < taken.n; ++k) {
    const int d = taken.v[k];
    if (d < x || d > y) continue;
    n -= fresh[t_.Rank(d)] - fresh[t_.Rank(d) - 1] + CorrectionsAt(taken, d);
    if (taken.left[k] >= 1) n += OfPrefix(a, b, c, d);
  }
  return n;
}

bool ThreePairCount::SpareWith(int a, int b) const {
  for (const int v : {a, b}) {
    const int left = t_.Count(v) - 1 - (a == b);
    if (left < 2 || (left == 2 && v >= limits_.k4 && Entry(v, v))) return false;
  }
  return true;
}

long long ThreePairCount::OfSpareC(int c, int lo, int hi) const {
  const int x = std::max(lo, 1), y = std::min(hi, 255);
  if (x > y) return 0;
  const long long* fresh = &fresh_[static_cast<std::size_t>(t_.Rank(c) - 1) * width_];
  const bool losesDiagonal = c >= limits_.k3 && c >= x && c <= y && t_.Count(c) == 3 && c >= limits_.k4 && Entry(c, c);
  return fresh[t_.Rank(y)] - fresh[t_.Rank(x - 1)] - losesDiagonal;
}

// With two gears or more of each count left by A, B and C nothing is used
// up: a D of theirs differs from D alone only where it leaves one gear of D
// and so loses E = F = D.
long long ThreePairCount::SpareTaken(const Taken& taken, int x, int y) const {
  if (taken.c < limits_.k3) return 0;  // E = D fails E <= C+D-K3
  long long n = 0;
  for (int k = 0; k < taken.n; ++k) {
    const int d = taken.v[k];
    n += d >= x && d <= y && taken.left[k] == 2 && d >= limits_.k4 && Entry(d, d);
  }
  return n;
}

ThreePairCount::Taken ThreePairCount::TakenBy(int a, int b, int c) const {
  Taken taken;
  taken.c = c;
  const int used[3] = {a, b, c};
  for (int k = 0; k < 3; ++k) {
    if (std::find(used, used + k, used[k]) != used + k) continue;
    const int left = t_.Count(used[k]) - Occurrences(used, 3, used[k]);
    taken.v[taken.n] = used[k], taken.left[taken.n++] = left;
    taken.spare = taken.spare && left >= 2;
  }
  return taken;
}

// What Admitted changes for the prefix A, B, C, D against D alone, summed
// over D: the entries with an E or F that A, B or C took up (and those with
// both, or with the other a D held once, given back), and E = F = v where
// A, B or C left one gear of v or took the only one.
long long ThreePairCount::Corrections(const Taken& taken, int x, int y) const {
  const int k3 = limits_.k3, k4 = limits_.k4, c = taken.c;
  long long n = 0;
  for (int k = 0; k < taken.n; ++k) {
    const int v = taken.v[k];
    const int from = std::max(x, v - c + k3);  // E = v clears the first shaft: v <= C+D-K3
    if (Entry(v, v)) {
      const int pairs = PresentIn(from, std::min(y, 2 * v - k4));
      if (t_.Count(v) == 1) n += pairs;
      else if (taken.left[k] == 1) n -= pairs;
    }
    if (taken.left[k] >= 1) continue;
    if (from <= y) {  // E = v, and E = v beside F = D held once
      const long long* row = &rowCorrections_[static_cast<std::size_t>(t_.Rank(v) - 1) * width_];
      n += row[t_.Rank(y)] - row[t_.Rank(from - 1)];
    }
    n -= ColumnSum(rows_.eLo[v], rows_.eHi[v], k4 - v, c - k3, x, y);
    for (int j = 0; j < taken.n; ++j)
      if (taken.left[j] < 1 && Entry(v, taken.v[j])) n += PresentIn(from, std::min(y, v + taken.v[j] - k4));
    // F = v beside E = D held once: E+F >= D+K4 wants v >= K4, E <= C+D-K3 C >= K3.
    if (v >= k4 && c >= k3) n += SinglesIn(std::max(x, rows_.eLo[v]), std::min(y, rows_.eHi[v]));
  }
  return n;
}

// Corrections for the single D = d, term by term.
long long ThreePairCount::CorrectionsAt(const Taken& taken, int d) const {
  const int k3 = limits_.k3, k4 = limits_.k4, c = taken.c;
  const bool single = t_.Count(d) == 1;
  long long n = 0;
  for (int k = 0; k < taken.n; ++k) {
    const int v = taken.v[k];
    const bool clears = d >= v - c + k3;  // E = v: v <= C+D-K3
    if (clears && d <= 2 * v - k4 && Entry(v, v)) {
      if (t_.Count(v) == 1) n += 1;
      else if (taken.left[k] == 1) n -= 1;
    }
    if (taken.left[k] >= 1) continue;
    const bool rowHolds = d >= rows_.fLo[v] && d <= rows_.fHi[v];
    if (clears) n -= PresentIn(std::max(rows_.fLo[v], d + k4 - v), rows_.fHi[v]) - (v >= k4 && single && rowHolds);
    n -= PresentIn(std::max(rows_.eLo[v], d + k4 - v), std::min(rows_.eHi[v], c + d - k3));
    for (int j = 0; j < taken.n; ++j)
      n += taken.left[j] < 1 && clears && d <= v + taken.v[j] - k4 && Entry(v, taken.v[j]);
    n += v >= k4 && c >= k3 && single && d >= rows_.eLo[v] && d <= rows_.eHi[v];
  }
  return n;
}

long long ThreePairCount::RankSum(int s, int x, int y) const {
  const int* row = &rankSums_[static_cast<std::size_t>((s + kShift) * width_)];
  return row[t_.Rank(y)] - row[t_.Rank(x - 1)];
}

long long ThreePairCount::ColumnSum(int lo, int hi, int s, int t, int x, int y) const {
  x = std::max(x, lo - t), y = std::min(y, hi - s);
  if (lo > hi || s > t || x > y) return 0;
  long long n = 0;
  // The upper end min(hi, D+t): D+t up to hi, then hi.
  const int bend = std::min(y, hi - t);
  if (x <= bend) n += RankSum(t, x, bend);
  if (std::max(x, bend + 1) <= y) n += static_cast<long long>(PresentIn(std::max(x, bend + 1), y)) * t_.Rank(hi);
  // The lower end max(lo, D+s): lo up to D+s = lo, then D+s.
  const int flat = std::min(y, lo - s);
  if (x <= flat) n -= static_cast<long long>(PresentIn(x, flat)) * t_.Rank(lo - 1);
  if (std::max(x, flat + 1) <= y) n -= RankSum(s - 1, std::max(x, flat + 1), y);
  return n;
}

int ThreePairCount::SinglesIn(int lo, int hi) const {
  lo = std::max(lo, 1), hi = std::min(hi, 255);
  return lo <= hi ? singles_[hi] - singles_[lo - 1] : 0;
}

}  // namespace shesteran
