#pragma once
// The two-pair search: gears A, B, C, D for a train of ratio A/B * C/D under the
// geometric limits of the settings.

#include <string>
#include <vector>

#include "core/search/progress_sink.h"
#include "core/search/search_result.h"
#include "core/search/two_pair_cache.h"
#include "core/settings/calc_settings.h"

namespace shesteran {

// The outcome is exactly the combination that the plain loop nest records:
// A over ascending positions (a repeated tooth count tried once), B ascending,
// C ascending, D descending, positions distinct, every bound inclusive, strict
// comparisons, the first of equal errors kept. Tooth counts are put in numeric
// order first (list order among equal counts); entries of 0 teeth take no part.
// Progress: ShowStep and ProcessPending at every A position, ProcessPending
// and a cancel poll at every B position the nest visits, and a poll at every A
// position as well; a cancel returns what the nest had recorded by then.
// A sink that takes no events has no polls to keep: the search then ends as
// soon as nothing can change the record (an exact match in best-result mode),
// with the train the whole nest would record.
// `cache`, when given, keeps the search's tables for the next search on the
// same gears and limits; the inputs are converted as always.
SearchResult SearchTwoPair(const std::vector<std::string>& gears, const std::string& ratioText,
                           const CalcSettings& settings, ProgressSink& sink, TwoPairCache* cache = nullptr);

}  // namespace shesteran
