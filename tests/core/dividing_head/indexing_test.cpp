// The indexings of both standard heads against plain loops over circles,
// approximate numbers and trains, for every N from 2 to 400; and the
// published examples.
#include "core/dividing_head/indexing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <tuple>

#include "core/dividing_head/crank_turn.h"

namespace shesteran {
namespace {

using Key = std::pair<long long, long long>;

// Equal ratios must give the same key, or a lookup in the map of trains would miss: 280/120 and
// 7/3 both become {7, 3}. The second number must not be zero.
Key Reduced(long long p, long long q) {
  const long long g = std::gcd(p, q);
  return {p / g, q / g};
}

// Every ratio a train of the gears gives, with the fewest gears it needs:
// four loops over the gears, each gear once.
std::map<Key, int> PlainTrains(const std::vector<int>& g) {
  std::map<Key, int> trains;
  const auto add = [&](Key key, int gears) {
    auto [at, added] = trains.emplace(key, gears);
    // A ratio already in the map keeps its place, and only its gear count may go down, so the
    // order of the loops does not matter.
    if (!added) at->second = std::min(at->second, gears);
  };
  const std::size_t n = g.size();
  for (std::size_t a = 0; a < n; ++a)
    for (std::size_t b = 0; b < n; ++b) {
      if (b == a) continue;
      add(Reduced(g[a], g[b]), 2);
      for (std::size_t c = 0; c < n; ++c)
        for (std::size_t d = 0; d < n; ++d)
          if (c != a && c != b && d != a && d != b && d != c)
            add(Reduced(static_cast<long long>(g[a]) * g[c], static_cast<long long>(g[b]) * g[d]), 4);
    }
  return trains;
}

// The circles of plain simple indexing: R·h divisible by N.
std::vector<int> PlainCircles(const DividingHead& head, long long n) {
  std::vector<int> circles;
  for (const auto& plate : head.plates)
    for (int h : plate)
      if (head.ratio * h % n == 0) circles.push_back(h);
  // Sorted to be compared element by element with the offered moves. A circle found on two plates
  // stays in the list twice.
  std::sort(circles.begin(), circles.end());
  return circles;
}

// The order of the members is the order of preference, since the defaulted comparison goes through
// them in turn: fewer gears first, then the smaller distance from N, then the smaller approximate
// number.
struct PlainDifferential {
  int gears;
  long long gap, approx;
  auto operator<=>(const PlainDifferential&) const = default;
};

std::optional<PlainDifferential> PlainBestDifferential(const DividingHead& head, const std::map<Key, int>& trains,
                                                       long long n) {
  int hMax = 0;
  // Each plate must have at least one circle, because the largest element of an empty one cannot
  // be read.
  for (const auto& plate : head.plates) hMax = std::max(hMax, *std::max_element(plate.begin(), plate.end()));
  std::optional<PlainDifferential> best;
  // The approximate number A must divide R·h for some circle h, so it cannot exceed R times the
  // largest circle.
  for (long long a = 1; a <= head.ratio * hMax; ++a) {
    if (a == n || PlainCircles(head, a).empty()) continue;
    // The gearing must make up R·|A − N|/A. For R = 40, N = 127 and A = 120 that is 40·7/120 =
    // 7/3.
    const auto train = trains.find(Reduced(head.ratio * std::llabs(a - n), a));
    if (train == trains.end()) continue;
    const PlainDifferential d{train->second, std::llabs(a - n), a};
    if (!best || d < *best) best = d;
  }
  return best;
}

// Every compound move: both k over their whole ranges, w from the equation.
long long PlainCompoundCount(const DividingHead& head, long long n, long long& fewestHoles) {
  long long count = 0;
  fewestHoles = 0;
  for (const auto& plate : head.plates)
    for (std::size_t i = 0; i < plate.size(); ++i)
      for (std::size_t j = i + 1; j < plate.size(); ++j) {
        const long long h1 = plate[i], h2 = plate[j], hh = h1 * h2;
        // The equation R/N = w + k1/h1 + k2/h2, multiplied by h1·h2, has whole numbers on the
        // right, so the left side must be whole too.
        if (head.ratio * hh % n != 0) continue;
        const long long t = head.ratio * hh / n;
        for (long long k1 = 1 - h1; k1 < h1; ++k1)
          for (long long k2 = 1 - h2; k2 < h2; ++k2) {
            // What the two hole moves leave for whole turns. For R = 40, N = 77 and circles 21 and
            // 33, t = 360; k1 = 9 and k2 = 3 give 297 + 63, so nothing is left and w = 0.
            const long long rest = t - k1 * h2 - k2 * h1;
            // A zero k would be a move on one circle, and two backward moves are not counted; the
            // rest must be a whole, non-negative number of turns.
            if (k1 == 0 || k2 == 0 || (k1 < 0 && k2 < 0) || rest < 0 || rest % hh != 0) continue;
            ++count;
            const long long holes = std::llabs(k1) + std::llabs(k2);
            // Zero can mark "none yet", as a counted move has at least one hole on either circle.
            if (fewestHoles == 0 || holes < fewestHoles) fewestHoles = holes;
          }
      }
  return count;
}

// The branches follow the order in which a method is preferred: simple, differential, compound,
// none. A later one is reached only if the plain loops found nothing for those before it. A failed
// ASSERT leaves the function, so the remaining N of that head are not tried.
void CheckAgainstPlainLoops(const DividingHead& head) {
  const HeadTrains trains(head);
  const std::map<Key, int> plainTrains = PlainTrains(head.gears);
  for (long long n = 2; n <= 400; ++n) {
    SCOPED_TRACE("N = " + std::to_string(n));
    const Indexing answer = IndexDivisions(head, trains, Whole(n));
    const Rational turn = CrankTurn(head.ratio, Whole(n));
    const std::vector<int> circles = PlainCircles(head, n);
    if (!circles.empty()) {
      ASSERT_EQ(answer.kind, IndexingKind::Simple);
      std::vector<int> offered;
      for (const CrankMove& m : answer.simple) {
        EXPECT_TRUE(MovesCrankBy(m, turn));
        offered.push_back(m.circle);
      }
      // When N divides R the crank makes whole turns, 2 for N = 20 at R = 40, and the circle makes
      // no difference, so one move is enough.
      if (head.ratio % n == 0) EXPECT_EQ(offered.size(), 1u);
      else EXPECT_EQ(offered, circles);
      continue;
    }
    if (const auto best = PlainBestDifferential(head, plainTrains, n)) {
      ASSERT_EQ(answer.kind, IndexingKind::Differential);
      const DifferentialMove& first = answer.differential.front();
      // Only the first move is held against the best of the plain loops; the others need only
      // index correctly. The outer parentheses keep the macro from splitting the braces at their
      // commas.
      EXPECT_EQ((PlainDifferential{first.train.GearCount(), std::llabs(first.approx - n), first.approx}), *best);
      for (const DifferentialMove& m : answer.differential) EXPECT_TRUE(IndexesDifferentially(head, m, Whole(n)));
      continue;
    }
    long long fewest = 0;
    const long long count = PlainCompoundCount(head, n, fewest);
    if (count > 0) {
      ASSERT_EQ(answer.kind, IndexingKind::Compound);
      EXPECT_EQ(static_cast<long long>(answer.compound.size()), count);
      EXPECT_EQ(answer.compound.front().HolesMoved(), fewest);
      for (const CompoundMove& m : answer.compound) EXPECT_TRUE(MovesCrankBy(m, turn));
      continue;
    }
    EXPECT_EQ(answer.kind, IndexingKind::None);
  }
}

TEST(DividingHeadIndexing, StandardPlatesAgreeWithPlainLoops) { CheckAgainstPlainLoops(StandardPlatesHead()); }
TEST(DividingHeadIndexing, TwoSidedPlateAgreesWithPlainLoops) { CheckAgainstPlainLoops(TwoSidedPlateHead()); }

// Without gearing the head falls back on compound indexing.
TEST(DividingHeadIndexing, HeadsWithoutGearsAgreeWithPlainLoops) {
  // The loop variable is a copy because the elements of the list are const and the gears have to
  // be cleared.
  for (DividingHead head : {StandardPlatesHead(), TwoSidedPlateHead()}) {
    head.gears.clear();
    CheckAgainstPlainLoops(head);
  }
}

TEST(DividingHeadIndexing, FifteenDivisionsAsPublished) {
  const DividingHead head = StandardPlatesHead();
  const Indexing answer = IndexDivisions(head, HeadTrains(head), Whole(15));
  ASSERT_EQ(answer.kind, IndexingKind::Simple);
  // 40/15 is 2 2/3 turns: 10 holes of 15 or 18 of 27. The first move is fixed, the second may
  // stand anywhere in the list.
  EXPECT_EQ(answer.simple.front(), (CrankMove{2, 10, 15, 1}));
  EXPECT_NE(std::find(answer.simple.begin(), answer.simple.end(), CrankMove{2, 18, 27, 2}), answer.simple.end());
}

TEST(DividingHeadIndexing, OneHundredTwentySevenThroughOneHundredTwenty) {
  const DividingHead head = StandardPlatesHead();
  const Indexing answer = IndexDivisions(head, HeadTrains(head), Whole(127));
  ASSERT_EQ(answer.kind, IndexingKind::Differential);
  const DifferentialMove& m = answer.differential.front();
  EXPECT_EQ(m.approx, 120);
  EXPECT_EQ(m.ratio, Rational::Of(7, 3));
  // With A = 120 each step is 1/3 turn, and 127 steps make 42 1/3 turns instead of 40. The surplus
  // of 7/3 is taken back by turning the plate against the crank.
  EXPECT_FALSE(m.same);
  EXPECT_EQ(m.train.Ratio(), Rational::Of(7, 3));
  EXPECT_FALSE(m.train.TwoPairs());
  EXPECT_EQ(m.idlers, 2);  // a single pair against the crank: two idlers
}

TEST(DividingHeadIndexing, MethodAndConventionSetTheTrainAndItsIdlers) {
  DividingHead head = StandardPlatesHead();
  head.method = HeadMethod::TwoPairs;
  head.oneIdlerTurnsWithCrank = false;
  const Indexing answer = IndexDivisions(head, HeadTrains(head), Whole(127));
  ASSERT_EQ(answer.kind, IndexingKind::Differential);
  for (const DifferentialMove& m : answer.differential) {
    EXPECT_TRUE(m.train.TwoPairs());
    EXPECT_EQ(m.idlers, m.same ? 1 : 0);
  }
}

TEST(DividingHeadIndexing, TheBracketsLimitsKeepEveryPairWithinItsSums) {
  DividingHead head = StandardPlatesHead();
  head.limits = {100, 130};
  const HeadTrains trains(head);
  // Counts the moves examined, since the checks in the loop would also pass if the limits left no
  // train at all.
  int differential = 0;
  for (long long n = 2; n <= 400; ++n) {
    const Indexing answer = IndexDivisions(head, trains, Whole(n));
    for (const DifferentialMove& m : answer.differential) {
      ++differential;
      EXPECT_TRUE(m.train.a + m.train.b >= 100 && m.train.a + m.train.b <= 130) << n;
      if (m.train.TwoPairs()) {
        EXPECT_TRUE(m.train.c + m.train.d >= 100 && m.train.c + m.train.d <= 130) << n;
      }
    }
  }
  EXPECT_GT(differential, 0);
}

TEST(DividingHeadIndexing, NothingWorksNamesTheNearestNumbers) {
  DividingHead head = StandardPlatesHead();
  head.gears.clear();
  head.plates = {{17}};
  // 40/7 of a turn cannot be had on a 17-hole circle; 40/A can where A divides 680.
  const Indexing answer = IndexDivisions(head, HeadTrains(head), Whole(7));
  EXPECT_EQ(answer.kind, IndexingKind::None);
  // 680/5 = 136 and 680/8 = 85 come out whole, but 680/6 does not, so the nearest number below 7
  // is 5.
  EXPECT_EQ(answer.nearestBelow, 5);
  EXPECT_EQ(answer.nearestAbove, 8);

  // Far beyond every circle only the largest number below is left.
  const DividingHead standard = StandardPlatesHead();
  const Indexing far = IndexDivisions(standard, HeadTrains(standard), Rational(BigNatural(1) << 65, BigNatural(1)));
  EXPECT_EQ(far.kind, IndexingKind::None);
  EXPECT_EQ(far.nearestBelow, 40 * 49);
  // Zero stands for "no such number": nothing above R times the largest circle, 40·49 = 1960, can
  // be indexed simply.
  EXPECT_EQ(far.nearestAbove, 0);
}

TEST(DividingHeadIndexing, AnAngleIndexesItsExactFraction) {
  const DividingHead head = StandardPlatesHead();
  // 7°30' is 48 divisions: 40/48 = 5/6 turn, 15 holes on the 18-hole circle.
  const Indexing answer = IndexDivisions(head, HeadTrains(head), Rational::Of(360 * 60, 7 * 60 + 30));
  ASSERT_EQ(answer.kind, IndexingKind::Simple);
  EXPECT_EQ(answer.simple.front(), (CrankMove{0, 15, 18, 1}));
}

}  // namespace
}  // namespace shesteran
