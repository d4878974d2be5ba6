#pragma once
// The calculation of the layouts beyond the main window's two methods: the
// train through an idler, three pairs, and the best of every layout. It takes
// the calculate command's checked request and adds the third pair's limits.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/calc/calc_run.h"
#include "core/search/layout_train.h"
#include "core/search/progress_sink.h"
#include "core/search/third_pair_limits.h"
#include "core/search/three_pair_search.h"
#include "core/search/two_pair_cache.h"

namespace shesteran {

enum class LayoutChoice { Idler, Three, Any };

// "idler", "three", "any"; nothing for another name.
std::optional<LayoutChoice> LayoutChoiceNamed(const std::string& name);
// "single", "idler", "two", "three".
const char* LayoutName(Layout layout);

// The tables of a batch kept from one ratio to the next while the gears and
// limits stay.
class LayoutCache {
 public:
  TwoPairCache& TwoPair() { return twoPair_; }
  const ThreePairSearch& ThreePairFor(const std::vector<std::uint8_t>& sortedTeeth, const TwoPairLimits& limits,
                                      const ThirdPairLimits& third);

 private:
  TwoPairCache twoPair_;
  std::vector<std::uint8_t> teeth_;
  TwoPairLimits limits_;
  ThirdPairLimits third_;
  std::unique_ptr<const TwoPairTables> tables_;
  std::unique_ptr<const ThreePairSearch> three_;
};

struct LayoutRequest {
  CalcRequest checked;  // as CheckCalcRequest leaves it
  LayoutChoice choice = LayoutChoice::Three;
  std::string pair3Text;  // SUMMIN;SUMMAX;RATIOMIN;RATIOMAX;K3;K4, empty for the defaults
};

struct LayoutOutcome {
  LayoutTrain train;  // not Found() when there is none
  long double target = 0;
};

// The train of the request's layout. Any: in best-result mode the smallest
// error over the single pair (when a meshing sum is given), the idler train,
// two pairs (its own search, unchanged) and three pairs, fewer gears first
// among equal errors; in first-within-accuracy mode the first of these
// layouts in that order that finds one. The texts are converted in the
// two-pair search's order, then the sum (any) and the third pair's limits;
// the first that fails throws its ProgramError.
LayoutOutcome SearchLayout(const LayoutRequest& request, ProgressSink& sink, LayoutCache& cache);

struct LayoutList {
  std::vector<LayoutTrain> trains;  // best first (RanksBefore)
  long long count = 0;              // every admissible train (first-within: below the accuracy)
  long double target = 0;
};

// `sink`, when given, is polled between the layouts and through the
// three-pair ranking; a cancelled list is incomplete.
LayoutList ListLayout(const LayoutRequest& request, int limit, LayoutCache& cache, ProgressSink* sink = nullptr);

}  // namespace shesteran
