#pragma once
// The output lines of the dividing head's jobs as named texts: one indexing
// (simple, compound, differential or none), and a helical milling train.

#include <string>

#include "cli/result_line.h"
#include "core/dividing_head/helical_lead.h"
#include "core/dividing_head/indexing.h"

namespace shesteran::cli {

// The line of the answer `index` of the indexing's kind (0 for kind none):
// job, divisions, kind, turns, holes, circle, plate, holes2, circle2, approx,
// a, b, c, d, idlers, exact, direction, text; "-" where the kind has nothing,
// "нет" in c and d of a one-pair train. For kind none approx holds the nearest
// numbers below and above, blank-separated.
LineFields IndexingFields(const std::string& job, const Indexing& indexing, std::size_t index);

// How many lines the indexing has: its answers, or one when there is none.
std::size_t IndexingLines(const Indexing& indexing);

// helix, ratio (the text handed to the calculation), the result's six
// fields, then the lead the train cuts (mm) and its deviation (ppm).
LineFields HelixFields(const std::string& job, const std::string& ratioText, const ResultTexts& fields,
                       const std::string& lead, const std::string& ppm);

}  // namespace shesteran::cli
