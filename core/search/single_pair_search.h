#pragma once
// The single-pair search: gears A and B with A + B equal to the meshing sum,
// whose ratio A / B is nearest to the requested ratio (best-result mode) or the
// first one, in visiting order, within the accuracy.

#include <string>
#include <vector>

#include "core/search/progress_sink.h"
#include "core/search/search_result.h"

namespace shesteran {

// The outcome is exactly that of visiting every ordered pair of distinct list
// positions (i, j), i outer and j inner, both ascending, with strict
// comparisons; entries of 0 teeth take no part. Inputs are converted in this
// order, so the first failing one is reported: gear entries, the accuracy
// (only when searchMode is 1), the sum text, the ratio text.
SearchResult SearchSinglePair(const std::vector<std::string>& gears, const std::string& sumText,
                              const std::string& ratioText, int searchMode, const std::string& accuracyText,
                              ProgressSink& sink);

}  // namespace shesteran
