/*
 * Builds ranked lists of gear trains and the texts that describe each train. A request is
 * converted to numbers and ranked by the single-pair or two-pair functions, while a prepared
 * two-pair calculation goes straight to the ranking with its tables. Both two-pair routes meet in
 * TwoPairList. The text and deviation functions then work from the finished list, its method and
 * target, and recompute the ratio from whole tooth counts.
 */
#include "core/alternatives/alternatives.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "core/exact/rational.h"
#include "core/numbers/number_conversion.h"
#include "core/numbers/number_format.h"
#include "core/numbers/ratio_input.h"
#include "core/search/single_pair_ranking.h"
#include "core/search/tooth_counts.h"
#include "core/search/two_pair_count.h"
#include "core/search/two_pair_limits.h"
#include "core/search/two_pair_ranking.h"

namespace shesteran {
namespace {

// The conversions of the single-pair search in its order: gears, accuracy,
// sum, ratio.
Alternatives SinglePairAlternatives(const CalcRequest& r, int limit) {
  const std::vector<std::uint8_t> teeth = ReadToothCounts(r.gears);
  const bool firstWithin = r.settings.SearchMode() == 1;
  // The accuracy text is converted only in first-within-accuracy mode, so an unusable one does not
  // stop a search that ignores it.
  const long double accuracy = firstWithin ? ParseDecimal(r.settings.Accuracy()) : 0;
  const int sum = ParseWholeNumberIn(r.sumText, -32768, 32767);
  Alternatives list;
  list.method = Method::SinglePair;
  list.target = ParseRatio(r.ratioText);
  TrainList ranked = RankSinglePair(teeth, sum, list.target, firstWithin, accuracy, limit);
  list.trains = std::move(ranked.trains);
  list.count = ranked.count;
  return list;
}

// Ranking and counting are separate passes over the same tables with the same filter, so the count
// does not depend on `limit`.
Alternatives TwoPairList(const TwoPairTables& tables, long double target, bool firstWithin, long double accuracy,
                         int limit) {
  Alternatives list;
  list.method = Method::TwoPair;
  list.target = target;
  // The limit is clamped here as well because the overloads for a prepared calculation pass theirs
  // on unchecked.
  list.trains = RankTwoPair(tables, target, firstWithin, accuracy, std::clamp(limit, 1, kMaxAlternatives));
  list.count = CountTwoPair(tables, target, firstWithin, accuracy);
  return list;
}

// The conversions of the two-pair search in its order: gears, accuracy, ratio,
// limits.
Alternatives TwoPairAlternatives(const CalcRequest& r, int limit, TwoPairCache& cache) {
  const std::vector<std::uint8_t> teeth = ReadToothCounts(r.gears);
  const bool firstWithin = r.settings.SearchMode() == 1;
  const long double accuracy = firstWithin ? ParseDecimal(r.settings.Accuracy()) : 0;
  const long double target = ParseRatio(r.ratioText);
  // The tables are held by reference, so `cache` must outlive this use of them.
  const TwoPairTables& tables = cache.TablesFor(teeth, ReadTwoPairLimits(r.settings));
  return TwoPairList(tables, target, firstWithin, accuracy, limit);
}

// The obtained ratio as a reduced fraction.
std::pair<long long, long long> ExactFraction(const Alternatives& list, const RankedTrain& t) {
  // The method decides which gears count: a single pair takes a/b and leaves c and d out. For two
  // pairs, 20/40 and 30/60 give 600/2400, and dividing by the common divisor 600 leaves 1/4.
  const bool single = list.method == Method::SinglePair;
  const long long p = single ? t.a : static_cast<long long>(t.a) * t.c;
  const long long q = single ? t.b : static_cast<long long>(t.b) * t.d;
  const long long g = std::gcd(p, q);
  return {p / g, q / g};
}

}  // namespace

Alternatives ListAlternatives(const CalcRequest& request, int limit, TwoPairCache* cache) {
  limit = std::clamp(limit, 1, kMaxAlternatives);
  if (request.method == Method::SinglePair) return SinglePairAlternatives(request, limit);
  // Stands in when the caller gives no cache; it is declared at function level so that its tables
  // last until the list is built, and they are then discarded.
  TwoPairCache ownCache;
  return TwoPairAlternatives(request, limit, cache ? *cache : ownCache);
}

Alternatives ListAlternatives(const PreparedTwoPair& prepared, long double target, int limit) {
  return TwoPairList(prepared.Tables(), target, prepared.FirstWithin(), prepared.Accuracy(), limit);
}

Alternatives ListAlternatives(const PreparedTwoPair& prepared, const std::string& ratioText, int limit) {
  return ListAlternatives(prepared, ParseRatio(ratioText), limit);
}

AlternativeTexts TextsOf(const Alternatives& list, std::size_t index) {
  // `index` counts from 0 and the shown rank from 1; an index past the end throws
  // std::out_of_range.
  const RankedTrain& t = list.trains.at(index);
  const SearchResult result{t.a, t.b, t.c, t.d, list.target};
  AlternativeTexts texts;
  texts.rank = std::to_string(index + 1);
  texts.fields = ResultTextsOf(result, list.method);
  const auto [p, q] = ExactFraction(list, t);
  texts.exact = std::to_string(p) + "/" + std::to_string(q);
  const TrainDeviation deviation = DeviationOf(list, index);
  texts.deviation = FormatGeneral(deviation.deviation);
  texts.ppm = deviation.ppm ? FormatGeneral(*deviation.ppm) : "-";
  return texts;
}

TrainDeviation DeviationOf(const Alternatives& list, std::size_t index) {
  const auto [p, q] = ExactFraction(list, list.trains.at(index));
  return DeviationOfFraction(p, q, list.target);
}

TrainDeviation DeviationOfFraction(long long p, long long q, long double requested) {
  // From the exact values, rounded only at the end, so that trains of one exact
  // ratio read alike even where the search's error tells them apart in its
  // last place.
  const Rational target = ExactValue(requested);
  // A requested 0.1 has no exact binary form, so 1/10 minus it leaves a tiny remainder, which the
  // cut-off below turns into 0 for the ppm as well.
  Rational deviation = Rational::Of(p, q) - target;
  // Below 1E-15 the error field shows 0; the deviation follows it.
  if (std::fabs(NearestExtended(deviation)) < 1E-15L) deviation = Rational();
  TrainDeviation result;
  result.deviation = NearestExtended(deviation);
  // Relative to the requested value: 8/5 against 1.5 deviates by 1/10, which is 1/15 of 1.5 or
  // about 66666.7 ppm. The test for zero prevents a division by zero and leaves ppm empty.
  if (!target.IsZero()) result.ppm = NearestExtended(deviation / target * Rational::Of(1000000));
  return result;
}

}  // namespace shesteran
