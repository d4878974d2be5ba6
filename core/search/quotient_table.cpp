#include "core/search/quotient_table.h"

#include <algorithm>
#include <array>
#include <bit>

namespace shesteran {

namespace {

constexpr int kMaxCount = 255;
static_assert(kMaxCount * kMaxCount <= UINT16_MAX, "the map's word starts are 16 bits");

// floor(x / d) for 0 <= x < 2048 and d in 1..511 as (x * ceil(2^32 / d)) >> 32:
// the product exceeds x / d by less than x / 2^32, which is below 1 / d, so
// the floor stays. A multiplication instead of a division in the walk below.
constexpr std::array<std::uint64_t, 512> kReciprocal = [] {
  std::array<std::uint64_t, 512> r{};
  for (std::uint64_t d = 1; d < 512; ++d) r[d] = ((std::uint64_t{1} << 32) + d - 1) / d;
  return r;
}();

int DivideFast(int x, int d) { return static_cast<int>((static_cast<std::uint64_t>(x) * kReciprocal[d]) >> 32); }

// Calls f(p, q) for every reduced fraction p/q > 0 with p <= maxP, q <= maxQ
// and p + q <= maxSum in ascending order while f returns true. The fractions
// that such bounds admit lie in a convex region closed towards the origin,
// so that neighbours a/b < c/d have bc - ad = 1 as in a Farey sequence, and
// the next term is (kc - a) / (kd - b) with the largest k that the bounds admit.
template <typename F>
void ForEachFraction(int maxP, int maxQ, int maxSum, F f) {
  maxP = std::min(maxP, maxSum - 1), maxQ = std::min(maxQ, maxSum - 1);
  if (maxP < 1 || maxQ < 1) return;
  // Where the sum cannot bind, its bound costs a step nothing.
  const bool sumBinds = maxSum < maxP + maxQ;
  int a = 0, b = 1, c = 1, d = maxQ;
  while (f(c, d) && !(d == 1 && c == maxP)) {
    int k = std::min(DivideFast(maxP + a, c), DivideFast(maxQ + b, d));
    if (sumBinds) k = std::min(k, DivideFast(maxSum + a + b, c + d));
    const int nc = k * c - a, nd = k * d - b;
    a = c, b = d, c = nc, d = nd;
  }
}

}  // namespace

// Every quotient of the table is k·p / k·q for one reduced p/q, so walking
// the reduced fractions in order and their multiples by ascending k gives the
// table sorted without a sort. Only the fractions that the tooth counts and
// the sum C+D leave are walked, from the table's first key to its last.
QuotientTable::QuotientTable(const std::vector<int>& present, int sumCDMin, int sumCDMax,
                             const std::array<int, 256>& ratioLo, const std::array<int, 256>& ratioHi) {
  // Per C the admitted D: the present counts of one range (none if C is absent).
  std::array<bool, 256> isPresent{};
  for (int v : present) isPresent[v] = true;
  std::array<int, 256> dLo, dHi;
  dLo.fill(1), dHi.fill(0);
  std::array<int, 257> rank{};  // present counts below v
  for (int v = 1; v <= 256; ++v) rank[v] = rank[v - 1] + isPresent[v - 1];
  // So the table's size, its first and last quotient and the largest C and D
  // are known before it is built.
  std::size_t size = 0;
  int firstC = 0, firstD = 1, lastC = 0, lastD = 1, maxC = 0, maxD = 0;
  for (int c : present) {
    int lo = std::max({sumCDMin - c, ratioLo[c], 1}), hi = std::min({sumCDMax - c, ratioHi[c], kMaxCount});
    while (lo <= hi && !isPresent[lo]) ++lo;
    while (hi >= lo && !isPresent[hi]) --hi;
    if (lo > hi) continue;
    dLo[c] = lo, dHi[c] = hi;
    // C/D falls as D grows.
    if (size == 0 || c * firstD < firstC * hi) firstC = c, firstD = hi;
    if (size == 0 || c * lastD > lastC * lo) lastC = c, lastD = lo;
    maxC = c, maxD = std::max(maxD, hi);
    size += rank[hi + 1] - rank[lo];
  }
  if (size == 0) return;
  StartMap(static_cast<double>(firstC) / firstD, static_cast<double>(lastC) / lastD, size);

  // One spare place: every multiple is written, and kept only if admitted.
  entries_.resize(size + 1);
  Quotient* const out = entries_.data();
  std::uint64_t* const cells = cells_.data();
  std::uint16_t* const wordStart = wordStart_.data();
  std::size_t n = 0, word = 0;  // entries made, words started
  const int maxSum = std::min(sumCDMax, maxC + maxD);
  ForEachFraction(maxC, maxD, maxSum, [&](int p, int q) {
    if (p * firstD < firstC * q) return true;
    if (p * lastD > lastC * q) return false;
    const std::size_t start = n;
    for (int c = p, d = q; c <= maxC && d <= maxD && c + d <= maxSum; c += p, d += q) {
      out[n] = {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d)};
      // Kept or not without a branch, which the processor would mispredict.
      n += static_cast<int>(isPresent[d]) & static_cast<int>(d >= dLo[c]) & static_cast<int>(d <= dHi[c]);
    }
    if (n == start) return true;
    // Every multiple has the key of p/q.
    const std::uint64_t cell = (Bits(static_cast<double>(p) / q) - firstBits_) >> cellShift_;
    cells[cell / 64] |= std::uint64_t{1} << (cell % 64);
    for (; word <= cell / 64; ++word) wordStart[word] = static_cast<std::uint16_t>(start);
    return true;
  });
  entries_.resize(n);
  // The words after the last key's begin at the end.
  std::fill(wordStart_.begin() + static_cast<std::ptrdiff_t>(word), wordStart_.end(), static_cast<std::uint16_t>(n));
}

void QuotientTable::StartMap(double first, double last, std::size_t entries) {
  firstKey_ = first;
  lastKey_ = last;
  firstBits_ = Bits(firstKey_);
  const std::uint64_t span = Bits(lastKey_) - firstBits_;
  while ((span >> cellShift_) > 32 * entries) ++cellShift_;
  const std::size_t words = static_cast<std::size_t>(span >> cellShift_) / 64 + 1;
  cells_.assign(words, 0);
  wordStart_.resize(words + 1);
}

// Cells in more than one word of the map: a wide range is searched anyway.
bool QuotientTable::MayHoldAcross(std::uint64_t from, std::uint64_t to) const {
  if (to - from >= 256) return true;
  const std::uint64_t fromWord = from / 64, toWord = to / 64;
  if ((cells_[fromWord] >> (from % 64)) != 0 || (cells_[toWord] << (63 - to % 64)) != 0) return true;
  for (std::uint64_t w = fromWord + 1; w < toWord; ++w)
    if (cells_[w] != 0) return true;
  return false;
}

std::size_t QuotientTable::Bound(double v, bool after) const {
  if (entries_.empty()) return 0;
  if (after ? v < firstKey_ : !(v > firstKey_)) return 0;
  if (after ? !(v < lastKey_) : v > lastKey_) return entries_.size();
  const std::size_t w = static_cast<std::size_t>((Bits(v) - firstBits_) >> cellShift_) / 64;
  const auto begin = entries_.begin() + wordStart_[w], end = entries_.begin() + wordStart_[w + 1];
  const auto at = after ? std::upper_bound(begin, end, v, [](double x, const Quotient& f) { return x < f.Key(); })
                        : std::lower_bound(begin, end, v, [](const Quotient& f, double x) { return f.Key() < x; });
  return static_cast<std::size_t>(at - entries_.begin());
}

std::pair<std::size_t, std::size_t> QuotientTable::Within(long double lo, long double hi) const {
  // Rounding to double keeps the order (not strictly), so no entry in the
  // range is lost.
  return Within(static_cast<double>(lo), static_cast<double>(hi));
}

std::pair<std::size_t, std::size_t> QuotientTable::Within(double lo, double dhi) const {
  const std::size_t first = Bound(lo, false);
  // Most windows hold a few entries: look at those before a second look-up.
  for (std::size_t last = first; last < first + 8; ++last)
    if (last == entries_.size() || !(entries_[last].Key() <= dhi)) return {first, last};
  return {first, std::max(first, Bound(dhi, true))};
}

}  // namespace shesteran
