#include "core/search/three_pair_search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <span>
#include <tuple>

#include "core/common/parallel_for.h"
#include "core/search/layout_ranking.h"

namespace shesteran {
namespace {

// The first x in [lo, hi) for which `holds` fails, `holds` being true up to
// some point and false after it.
template <typename Holds>
int FirstFailing(int lo, int hi, Holds holds) {
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (holds(mid)) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

long double Quotient3(int e, int f) { return static_cast<long double>(e) / f; }

}  // namespace

struct ThreePairSearch::Prefix {
  int a, b, c, d;
  long long num, den;  // A*C and B*D
  double scale;        // B*D / (A*C)
  int eMax, sumMin;    // E <= C+D-K3, E+F >= D+K4
  int Left(const TwoPairTables& t, int v) const { return t.Count(v) - (v == a) - (v == b) - (v == c) - (v == d); }
};

ThreePairSearch::ThreePairSearch(const TwoPairTables& tables, const ThirdPairLimits& limits, std::size_t maxTails)
    : t_(tables), limits_(limits) {
  const ThirdPairLimits& l = limits_;
  std::array<int, 256> ratioLo{}, ratioHi{};
  for (int e : t_.Present()) {
    ratioLo[e] = FirstFailing(1, 256, [&](int f) { return Quotient3(e, f) > l.ratioEFMax; });
    ratioHi[e] = FirstFailing(1, 256, [&](int f) { return Quotient3(e, f) >= l.ratioEFMin; }) - 1;
    rows_.fLo[e] = std::max({l.sumEFMin - e, ratioLo[e], 1});
    rows_.fHi[e] = std::min({l.sumEFMax - e, ratioHi[e], 255});
  }
  for (int f : t_.Present()) {
    rows_.eLo[f] =
        std::max({FirstFailing(1, 256, [&](int e) { return Quotient3(e, f) < l.ratioEFMin; }), l.sumEFMin - f, 1});
    rows_.eHi[f] = std::min(
        {FirstFailing(1, 256, [&](int e) { return Quotient3(e, f) <= l.ratioEFMax; }) - 1, l.sumEFMax - f, 255});
  }
  quotients_ = QuotientTable(t_.Present(), l.sumEFMin, l.sumEFMax, ratioLo, ratioHi);
  for (const Quotient& q : quotients_.Entries()) {
    leastE_ = std::min<int>(leastE_, q.c);
    mostSum_ = std::max(mostSum_, q.c + q.d);
  }
  BuildTails(maxTails);
  for (int v : t_.Present())
    if (t_.Count(v) <= 2) fewGears_.push_back(v);
}

void ThreePairSearch::BuildTails(std::size_t maxTails) {
  const std::vector<Quotient>& entries = quotients_.Entries();
  if (entries.size() * t_.Present().size() > maxTails) return;
  std::vector<std::pair<double, Tail>> tails;
  tails.reserve(entries.size() * t_.Present().size());
  for (int d : t_.Present())
    for (const Quotient& q : entries)
      tails.push_back({q.c / (static_cast<double>(d) * q.d), {static_cast<std::uint8_t>(d), q.c, q.d}});
  std::sort(tails.begin(), tails.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  tailKeys_.reserve(tails.size());
  tails_.reserve(tails.size());
  for (const auto& [key, tail] : tails) tailKeys_.push_back(key), tails_.push_back(tail);
  tailMap_ = ThreePairKeyMap(tailKeys_);
}

template <typename Visit>
bool ThreePairSearch::ForEachTriple(Visit visit, ProgressSink* sink, int onlyA) const {
  int shownA = 0;
  auto pair = [&](int a, int b) {
    if (sink) {
      if (a != shownA) sink->ShowStep(t_.Rank(a) - 1), shownA = a;
      sink->ProcessPending();
      if (sink->Cancelled()) return true;
    }
    const int cMax = t_.CMax(a, b);
    for (int c = t_.Next(1); c <= cMax; c = t_.Next(c + 1)) {
      int lo = 0, hi = 0;
      if (!t_.Available(c, a, b, 0) || !RangeOf(b, c, lo, hi)) continue;
      const long long num = static_cast<long long>(a) * c;
      if (visit(Triple{a, b, c, lo, hi, num, b / static_cast<double>(num)})) return true;
    }
    return false;
  };
  if (onlyA != 0) return ForEachB(t_, onlyA, [&](int b) { return pair(onlyA, b); });
  return ForEachPair(t_, [&](int a, int b, long double) { return pair(a, b); });
}

bool ThreePairSearch::RangeOf(int b, int c, int& lo, int& hi) const {
  if (!t_.DRange(b, c, lo, hi)) return false;
  // Some third pair must clear the shafts: C+D >= E+K3, E+F >= D+K4.
  lo = std::max(lo, leastE_ + limits_.k3 - c), hi = std::min(hi, mostSum_ - limits_.k4);
  return lo <= hi;
}

template <typename Visit>
bool ThreePairSearch::ForEachD(const Triple& tr, Visit visit) const {
  for (int d = t_.Prev(std::min(tr.hi, 255)); d >= tr.lo && d > 0; d = t_.Prev(d - 1))
    if (t_.Available(d, tr.a, tr.b, tr.c) && visit(PrefixOf(tr, d))) return true;
  return false;
}

ThreePairSearch::Prefix ThreePairSearch::PrefixOf(const Triple& tr, int d) const {
  return {tr.a,          tr.b, tr.c, d, tr.num, static_cast<long long>(tr.b) * d, tr.perD * d, tr.c + d - limits_.k3,
          d + limits_.k4};
}

template <typename Visit>
bool ThreePairSearch::ForEachPrefix(Visit visit, ProgressSink* sink, int onlyA) const {
  return ForEachTriple([&](const Triple& tr) { return ForEachD(tr, visit); }, sink, onlyA);
}

template <typename Visit>
void ThreePairSearch::ForEachTail(const Triple& tr, double lo, double hi, Visit visit) const {
  // The tails' keys E/(D*F) near the one that meets the target: T = ratio * B / (A*C).
  lo *= tr.perD, hi *= tr.perD;
  if (!tailMap_.MayHold(lo, hi)) return;
  auto it = std::lower_bound(tailKeys_.begin(), tailKeys_.end(), lo);
  for (; it != tailKeys_.end() && *it <= hi; ++it) {
    const Tail& tail = tails_[static_cast<std::size_t>(it - tailKeys_.begin())];
    if (tail.d < tr.lo || tail.d > tr.hi || !t_.Available(tail.d, tr.a, tr.b, tr.c)) continue;
    const Prefix p = PrefixOf(tr, tail.d);
    if (Admits(p, tail.e, tail.f)) visit(p, tail.e, tail.f);
  }
}

bool ThreePairSearch::Admits(const Prefix& p, int e, int f) const {
  return e <= p.eMax && e + f >= p.sumMin && p.Left(t_, e) >= 1 && p.Left(t_, f) - (f == e) >= 1;
}

namespace {

// Earlier in the nest's order within one prefix: E ascending, F descending.
bool Earlier(const Quotient& x, const Quotient& y) { return x.c != y.c ? x.c < y.c : x.d > y.d; }

// The ratios within a bound of the target in double precision, widened by
// twice the margin of the two-pair tables (far beyond the rounding of the
// ends, the scale and their products): a look-up per prefix then costs two
// multiplications.
struct Ends {
  Ends(long double target, long double bound)
      : all(!std::isfinite(bound)),
        lo(static_cast<double>(std::max<long double>(0, target - bound)) * (1 - 2 * TwoPairTables::kMargin)),
        hi(static_cast<double>(target + bound) * (1 + 2 * TwoPairTables::kMargin)) {}
  bool all;
  double lo, hi;
};

// The table entries whose E/F could bring a prefix of quotient 1 / `scale`
// within the ends.
std::pair<std::size_t, std::size_t> WindowOf(const QuotientTable& q, double scale, const Ends& ends) {
  if (ends.all) return {0, q.Entries().size()};
  const double lo = ends.lo * scale, hi = ends.hi * scale;
  if (!q.MayHold(lo, hi)) return {0, 0};
  return q.Within(lo, hi);
}

}  // namespace

template <typename Visit>
void ThreePairSearch::ForEachNearest(const Prefix& p, long double target, Visit visit) const {
  const std::vector<Quotient>& entries = quotients_.Entries();
  const double wanted = static_cast<double>(target * p.den / p.num);
  const auto at =
      std::lower_bound(entries.begin(), entries.end(), wanted, [](const Quotient& q, double v) { return q.Key() < v; });
  for (auto it = at; it != entries.begin();)
    if (--it, Admits(p, it->c, it->d)) {
      visit(*it);
      break;
    }
  for (auto it = at; it != entries.end(); ++it)
    if (Admits(p, it->c, it->d)) {
      visit(*it);
      break;
    }
}

LayoutTrain ThreePairSearch::Best(long double target, bool firstWithin, long double accuracy,
                                  ProgressSink* sink) const {
  LayoutTrain recorded;
  if (firstWithin && !(accuracy > 0)) return recorded;
  const std::vector<Quotient>& entries = quotients_.Entries();
  auto errorOf = [&](const Prefix& p, const Quotient& q) {
    return std::fabs(ThreePairRatio(p.a, p.b, p.c, p.d, q.c, q.d) - target);
  };
  // Before anything is recorded, the nearest admitted entry on each side of
  // the quotient that would meet the target bounds what the prefix can give.
  auto seed = [&](const Prefix& p, long double& bound) {
    bound = std::numeric_limits<long double>::infinity();
    ForEachNearest(p, target, [&](const Quotient& q) { bound = std::min(bound, errorOf(p, q)); });
    return std::isfinite(bound);
  };
  Ends ends(target, firstWithin ? accuracy : std::numeric_limits<long double>::infinity());
  auto record = [&](const Prefix& p, int e, int f, long double error) {
    recorded = {Layout::Three,
                static_cast<std::uint8_t>(p.a),
                static_cast<std::uint8_t>(p.b),
                static_cast<std::uint8_t>(p.c),
                static_cast<std::uint8_t>(p.d),
                static_cast<std::uint8_t>(e),
                static_cast<std::uint8_t>(f),
                0,
                error};
    if (!firstWithin) ends = Ends(target, error);
    // Nothing beats an exact train, and the first within the accuracy ends all.
    return firstWithin || error == 0;
  };
  auto visitPrefix = [&](const Prefix& p) {
    long double bound = firstWithin ? accuracy : recorded.error;
    const bool seeded = !firstWithin && !recorded.Found();
    if (seeded && !seed(p, bound)) return false;
    if (seeded) ends = Ends(target, bound);
    const auto [first, last] = WindowOf(quotients_, p.scale, ends);
    const Quotient* chosen = nullptr;
    long double chosenError = 0;
    for (std::size_t i = first; i < last; ++i) {
      const Quotient& q = entries[i];
      if (!Admits(p, q.c, q.d)) continue;
      const long double error = errorOf(p, q);
      if (seeded ? error > bound : !(error < bound)) continue;
      const bool takes =
          !chosen ||
          (firstWithin ? Earlier(q, *chosen) : error < chosenError || (error == chosenError && Earlier(q, *chosen)));
      if (takes) chosen = &q, chosenError = error;
    }
    if (!chosen) return false;
    return record(p, chosen->c, chosen->d, chosenError);
  };
  // Once a bound is known, the tails near the target decide for every D at once.
  ForEachTriple(
      [&](const Triple& tr) {
        if (tails_.empty() || (!firstWithin && !recorded.Found())) return ForEachD(tr, visitPrefix);
        const long double bound = firstWithin ? accuracy : recorded.error;
        bool any = false;
        Prefix chosen{};
        int ce = 0, cf = 0;
        long double chosenError = 0;
        ForEachTail(tr, ends.lo, ends.hi, [&](const Prefix& p, int e, int f) {
          const long double error = std::fabs(ThreePairRatio(p.a, p.b, p.c, p.d, e, f) - target);
          if (!(error < bound)) return;
          const bool earlier = std::tuple(-p.d, e, -f) < std::tuple(-chosen.d, ce, -cf);
          const bool takes = !any || (firstWithin ? earlier : error < chosenError || (error == chosenError && earlier));
          if (takes) any = true, chosen = p, ce = e, cf = f, chosenError = error;
        });
        return any && record(chosen, ce, cf, chosenError);
      },
      sink);
  if (!recorded.Found()) recorded.error = 0;
  return recorded;
}

// The nearest entries of the first prefixes are distinct trains, so the
// limit-th smallest of their errors is no smaller than the list's last place.
long double ThreePairSearch::RankBound(long double target, bool firstWithin, long double accuracy, int limit) const {
  const auto size = static_cast<std::size_t>(limit);
  std::vector<long double> kept;  // the smallest errors, the largest on top
  int prefixes = 0;
  ForEachPrefix(
      [&](const Prefix& p) {
        ForEachNearest(p, target, [&](const Quotient& q) {
          const long double error = std::fabs(ThreePairRatio(p.a, p.b, p.c, p.d, q.c, q.d) - target);
          if (firstWithin && !(error < accuracy)) return;
          if (kept.size() == size && !(error < kept.front())) return;
          if (kept.size() == size) std::pop_heap(kept.begin(), kept.end()), kept.pop_back();
          kept.push_back(error), std::push_heap(kept.begin(), kept.end());
        });
        return ++prefixes >= 4 * limit;
      },
      nullptr);
  return kept.size() == size ? kept.front() : std::numeric_limits<long double>::infinity();
}

std::vector<LayoutTrain> ThreePairSearch::Rank(long double target, bool firstWithin, long double accuracy, int limit,
                                               ProgressSink* sink) const {
  LayoutRanking ranking(static_cast<std::size_t>(std::max(limit, 0)));
  if (limit <= 0 || (firstWithin && !(accuracy > 0))) return {};
  const std::vector<Quotient>& entries = quotients_.Entries();
  long double endsFor = std::numeric_limits<long double>::infinity();
  Ends ends(target, endsFor);
  // Known before the walk, so that its first triples look up few tails.
  const long double known = RankBound(target, firstWithin, accuracy, limit);
  auto bound = [&] { return std::min(known, firstWithin ? std::min(accuracy, ranking.Bound()) : ranking.Bound()); };
  auto offer = [&](const Prefix& p, int e, int f) {
    const long double error = std::fabs(ThreePairRatio(p.a, p.b, p.c, p.d, e, f) - target);
    if ((firstWithin && !(error < accuracy)) || error > ranking.Bound() || error > known) return;
    ranking.Offer({Layout::Three, static_cast<std::uint8_t>(p.a), static_cast<std::uint8_t>(p.b),
                   static_cast<std::uint8_t>(p.c), static_cast<std::uint8_t>(p.d), static_cast<std::uint8_t>(e),
                   static_cast<std::uint8_t>(f), 0, error});
  };
  auto visitPrefix = [&](const Prefix& p) {
    if (bound() != endsFor) endsFor = bound(), ends = Ends(target, endsFor);
    const auto [first, last] = WindowOf(quotients_, p.scale, ends);
    for (std::size_t i = first; i < last; ++i)
      if (Admits(p, entries[i].c, entries[i].d)) offer(p, entries[i].c, entries[i].d);
    return false;
  };
  ForEachTriple(
      [&](const Triple& tr) {
        // A full list of exact trains is settled: a later triple can only tie
        // them, and ties keep the nest's order.
        if (ranking.Full() && ranking.Bound() == 0) return true;
        if (tails_.empty() || !std::isfinite(bound())) return ForEachD(tr, visitPrefix);
        if (bound() != endsFor) endsFor = bound(), ends = Ends(target, endsFor);
        ForEachTail(tr, ends.lo, ends.hi, offer);
        return false;
      },
      sink);
  return ranking.Sorted();
}

// A sum over the pairs A, B, so the counts of each A run on the cores.
long long ThreePairSearch::Count(long double target, bool firstWithin, long double accuracy) const {
  if (firstWithin && !(accuracy > 0)) return 0;
  if (firstWithin) return SumOverA([&](int a) { return CountWithinFor(a, target, accuracy); });
  // Every admissible train counts whatever the target: a batch of ranked
  // lists on one gear set walks the triples once.
  std::call_once(allCounted_, [&] {
    const ThreePairCount count(t_, limits_, quotients_, rows_);
    const std::vector<long long> spareSums = SpareSums(count);
    all_ = SumOverA([&](int a) {
      long long n = 0;
      ForEachB(t_, a, [&](int b) { return n += CountOfPair(a, b, count, spareSums), false; });
      return n;
    });
  });
  return all_;
}

std::vector<long long> ThreePairSearch::SpareSums(const ThreePairCount& count) const {
  const std::vector<int>& present = t_.Present();
  const std::size_t width = present.size() + 1;
  std::vector<long long> sums(present.size() * width, 0);
  for (std::size_t i = 0; i < present.size(); ++i) {
    long long* row = &sums[i * width];
    for (std::size_t k = 0; k < present.size(); ++k) {
      const int c = present[k];
      int lo = 0, hi = 0;
      const bool spare = t_.Count(c) >= 3 && RangeOf(present[i], c, lo, hi);
      row[k + 1] = row[k] + (spare ? count.OfSpareC(c, lo, hi) : 0);
    }
  }
  return sums;
}

// Where A and B leave enough gears, the C held three times or more count
// alike whatever A is: a running total per B gives them at once, and only
// the C that A or B hold, or that the list holds once or twice, are counted
// one by one.
long long ThreePairSearch::CountOfPair(int a, int b, const ThreePairCount& count,
                                       const std::vector<long long>& spareSums) const {
  const int cMax = std::min(t_.CMax(a, b), 255);
  if (cMax < 1) return 0;
  long long n = 0;
  auto oneByOne = [&](int c) {
    int lo = 0, hi = 0;
    if (t_.Available(c, a, b, 0) && RangeOf(b, c, lo, hi)) n += count.OfTriple(a, b, c, lo, hi);
  };
  if (!count.SpareWith(a, b)) {
    for (int c = t_.Next(1); c <= cMax; c = t_.Next(c + 1)) oneByOne(c);
    return n;
  }
  const std::size_t width = t_.Present().size() + 1;
  const long long* row = &spareSums[static_cast<std::size_t>(t_.Rank(b) - 1) * width];
  n = row[t_.Rank(cMax)];
  const int held[2] = {a, b};
  for (const int c : std::span(held, a == b ? 1 : 2)) {
    if (c > cMax) continue;
    if (t_.Count(c) >= 3) n -= row[t_.Rank(c)] - row[t_.Rank(c) - 1];
    oneByOne(c);
  }
  for (const int c : fewGears_) {
    if (c > cMax) break;
    if (c != a && c != b) oneByOne(c);
  }
  return n;
}

long long ThreePairSearch::CountByPrefixes() const {
  const ThreePairCount count(t_, limits_, quotients_, rows_);
  return SumOverA([&](int a) {
    long long n = 0;
    ForEachPrefix([&](const Prefix& p) { return n += count.OfPrefix(p.a, p.b, p.c, p.d), false; }, nullptr, a);
    return n;
  });
}

template <typename CountOfA>
long long ThreePairSearch::SumOverA(CountOfA countOf) const {
  const std::vector<int>& present = t_.Present();
  std::vector<long long> perA(present.size());
  auto count = [&](std::size_t i) { perA[i] = countOf(present[i]); };
  // A score of counts (some thousand triples) is counted sooner than threads start.
  if (present.size() < 20)
    for (std::size_t i = 0; i < present.size(); ++i) count(i);
  else ParallelFor(present.size(), count);
  return std::accumulate(perA.begin(), perA.end(), 0LL);
}

long long ThreePairSearch::CountWithinFor(int a, long double target, long double accuracy) const {
  long long n = 0;
  const Ends ends(target, accuracy);
  const std::vector<Quotient>& entries = quotients_.Entries();
  auto within = [&](const Prefix& p, int e, int f) {
    return std::fabs(ThreePairRatio(p.a, p.b, p.c, p.d, e, f) - target) < accuracy;
  };
  if (!tails_.empty()) {
    ForEachTriple(
        [&](const Triple& tr) {
          ForEachTail(tr, ends.lo, ends.hi, [&](const Prefix& p, int e, int f) { n += within(p, e, f); });
          return false;
        },
        nullptr, a);
    return n;
  }
  ForEachPrefix(
      [&](const Prefix& p) {
        const auto [first, last] = WindowOf(quotients_, p.scale, ends);
        for (std::size_t i = first; i < last; ++i) {
          const Quotient& q = entries[i];
          n += Admits(p, q.c, q.d) && within(p, q.c, q.d);
        }
        return false;
      },
      nullptr, a);
  return n;
}

}  // namespace shesteran
