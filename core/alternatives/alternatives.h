#pragma once
// The alternatives of a calculation: every admissible train of its method,
// ranked by its error, for a setter who cannot mount the best one.

#include <optional>
#include <string>
#include <vector>

#include "core/calc/calc_run.h"
#include "core/search/prepared_two_pair.h"
#include "core/search/ranked_train.h"
#include "core/search/search_result.h"
#include "core/search/two_pair_cache.h"

namespace shesteran {

inline constexpr int kDefaultAlternatives = 50;
inline constexpr int kMaxAlternatives = 10000;

struct Alternatives {
  Method method = Method::SinglePair;
  long double target = 0;  // the requested value
  // Best first: by the error the search computes, equal errors in the search's
  // visiting order. The first is the train the best-result mode finds.
  std::vector<RankedTrain> trains;
  // Every admissible train (in first-within-accuracy mode: every one whose
  // error is below the accuracy), however many are listed.
  long long count = 0;
};

// The `limit` best trains (1..kMaxAlternatives) of the request's method and
// their count. Two-pair: every train that passes the tests of the loop nest,
// each distinct A, B, C, D once; single-pair: every pair of different gears
// that meets the meshing sum, each distinct A, B once. In first-within-accuracy
// mode only trains whose error is below the accuracy.
//
// `request` is the calculation's request after CheckCalcRequest (the checked
// request); its texts are converted in the search's order, so the first that
// fails is reported with the calculation's message (ProgramError). `cache`
// keeps the two-pair tables for the next list or search on the same gears
// and limits.
Alternatives ListAlternatives(const CalcRequest& request, int limit, TwoPairCache* cache = nullptr);

// The same for a prepared gear list and settings and a ratio text as the
// calculate command's check leaves it, or the requested value itself.
Alternatives ListAlternatives(const PreparedTwoPair& prepared, const std::string& ratioText, int limit);
Alternatives ListAlternatives(const PreparedTwoPair& prepared, long double target, int limit);

// The texts of one train of a list, as the main window would show the train,
// and what the list adds: the obtained ratio as a reduced fraction, the
// deviation (obtained - requested, signed) and the same in parts per million,
// both from the exact fraction and the requested value, in the general number
// format ("-" when the requested value is 0).
struct AlternativeTexts {
  std::string rank;  // 1 for the first train
  ResultTexts fields;
  std::string exact, deviation, ppm;
};

AlternativeTexts TextsOf(const Alternatives& list, std::size_t index);

// The deviation of a train of a list and its parts per million, as TextsOf
// shows them before they are formatted: from the exact values, 0 below 1E-15
// as the error field shows it; no ppm when the requested value is 0.
struct TrainDeviation {
  long double deviation = 0;
  std::optional<long double> ppm;
};

TrainDeviation DeviationOf(const Alternatives& list, std::size_t index);
// The same for the obtained ratio p/q (p, q > 0) and the requested value.
TrainDeviation DeviationOfFraction(long long p, long long q, long double requested);

}  // namespace shesteran
