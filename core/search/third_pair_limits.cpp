/*
 * Converts the third pair's limits between a semicolon-separated text and their struct. Parsing
 * splits the text, insists on six fields, then overwrites a copy of the defaults from left to
 * right, so the first field that fails to convert is the one reported. Writing uses the same field
 * order.
 */
#include "core/search/third_pair_limits.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "core/errors.h"
#include "core/numbers/number_conversion.h"
#include "core/numbers/number_format.h"
#include "core/settings/calc_settings.h"

namespace shesteran {
namespace {

// Indexed by field position, so the index passed with each field must match its place in the text.
constexpr const char* kFieldNames[] = {"SUMMIN", "SUMMAX", "RATIOMIN", "RATIOMAX", "K3", "K4"};

std::vector<std::string> SplitFields(const std::string& text) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(text);
  while (std::getline(in, field, ';')) fields.push_back(field);
  // getline yields no empty field after a final separator: "20;90;;;;" gives five fields in the
  // loop and the sixth here.
  if (!text.empty() && text.back() == ';') fields.emplace_back();
  return fields;
}

int WholeIn(const std::string& field, int index, int lo, int hi) {
  try {
    // Clamping precedes the narrowing to int; with bounds 10 and 500, 7 becomes 10 and 900 becomes
    // 500.
    return static_cast<int>(std::clamp<long long>(ParseWholeNumber(field), lo, hi));
  } catch (const ProgramError&) {
    throw InputError(std::string("the third pair's ") + kFieldNames[index] + " is not a whole number: " + field);
  }
}

long double RatioOf(const std::string& field, int index) {
  try {
    return ParseDecimal(field);
  } catch (const ProgramError&) {
    throw InputError(std::string("the third pair's ") + kFieldNames[index] + " is not a number: " + field);
  }
}

}  // namespace

ThirdPairLimits DefaultThirdPairLimits(const TwoPairLimits& l) {
  return {l.sumCDMin, l.sumCDMax, l.ratioCDMin, l.ratioCDMax, l.k1, l.k2};
}

ThirdPairLimits ParseThirdPairLimits(const std::string& text, const ThirdPairLimits& defaults) {
  const std::vector<std::string> f = SplitFields(text);
  if (f.size() != 6) throw InputError("the third pair's limits are six fields SUMMIN;SUMMAX;RATIOMIN;RATIOMAX;K3;K4");
  ThirdPairLimits l = defaults;
  using S = CalcSettings;
  if (!f[0].empty()) l.sumEFMin = WholeIn(f[0], 0, S::kSumMin, S::kSumMax);
  if (!f[1].empty()) l.sumEFMax = WholeIn(f[1], 1, S::kSumMin, S::kSumMax);
  if (!f[2].empty()) l.ratioEFMin = RatioOf(f[2], 2);
  if (!f[3].empty()) l.ratioEFMax = RatioOf(f[3], 3);
  if (!f[4].empty()) l.k3 = WholeIn(f[4], 4, S::kMarginMin, S::kMarginMax);
  if (!f[5].empty()) l.k4 = WholeIn(f[5], 5, S::kMarginMin, S::kMarginMax);
  return l;
}

std::string ThirdPairLimitsText(const ThirdPairLimits& l) {
  // Fields carry no names, so this order must stay that of f[0] to f[5] in the parser.
  return std::to_string(l.sumEFMin) + ";" + std::to_string(l.sumEFMax) + ";" + FormatGeneral(l.ratioEFMin) + ";" +
         FormatGeneral(l.ratioEFMax) + ";" + std::to_string(l.k3) + ";" + std::to_string(l.k4);
}

}  // namespace shesteran
