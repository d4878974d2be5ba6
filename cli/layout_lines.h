#pragma once
// The output lines of the layouts beyond single and two pairs (--method
// three, idler, any): the usual columns, E and F after D on a three-pair
// line; JSON and CSV carry e, f, idler and layout on every line.

#include <string>

#include "cli/result_line.h"
#include "core/layouts/layout_texts.h"

namespace shesteran::cli {

// Tab lines: ratio, A..D, E and F of a three-pair train, obtained, error.
// JSON and CSV: ratio, a..f, obtained, error, idler, layout.
LineFields LayoutFields(const std::string& ratioText, const LayoutTexts& texts, LineFormat format);

// A train of a ranked list: its rank, exact fraction, deviation and ppm
// after it, and (CSV: on every line, JSON: on the first) the count.
std::string RankedLayoutLine(const std::string& ratioText, const LayoutTexts& texts, const LayoutExactTexts& exact,
                             int rank, const long long* count, LineFormat format);

}  // namespace shesteran::cli
