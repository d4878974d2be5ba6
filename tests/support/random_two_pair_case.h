#pragma once
// Random two-pair cases for the differential tests: small gear lists with many
// repeated tooth counts, now and then 0, in any order; limits around what the
// gears can meet, with equal bounds, empty ranges and extreme margins; ratio
// texts of both kinds; both modes and a range of accuracies.

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/numbers/number_conversion.h"
#include "core/settings/calc_settings.h"

namespace shesteran::testing {

struct RandomCase {
  std::vector<std::string> gears;
  std::string ratio;
  CalcSettings settings;
};

inline int Pick(std::mt19937& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

template <typename T, std::size_t N>
const T& PickOf(std::mt19937& rng, const T (&options)[N]) {
  return options[Pick(rng, 0, static_cast<int>(N) - 1)];
}

// Few distinct tooth counts from `low`..`high`, so that repeated counts are the
// rule; the entries come in any order and with or without leading zeros, now
// and then 0.
inline std::vector<std::string> RandomGears(std::mt19937& rng, int low, int high) {
  const int n = Pick(rng, 0, 3) == 0 ? Pick(rng, 1, 60) : Pick(rng, 1, 24);
  std::vector<int> pool(Pick(rng, 1, 20));
  for (int& t : pool) t = Pick(rng, low, high);
  std::vector<std::string> gears;
  for (int k = 0; k < n; ++k) {
    const int t = Pick(rng, 0, 40) == 0 ? 0 : pool[Pick(rng, 0, static_cast<int>(pool.size()) - 1)];
    std::string text = std::to_string(t);
    if (Pick(rng, 0, 1) == 0) text = std::string(3 - text.size(), '0') + text;
    gears.push_back(text);
  }
  if (Pick(rng, 0, 1) == 0) std::sort(gears.begin(), gears.end());
  return gears;
}

inline std::string RandomRatioText(std::mt19937& rng) {
  static const char* const decimals[] = {"0,875", "1",       "0,5",     "2,8",          "0,2",
                                         ",",     "0,00001", "3,14159", "1,0000000001", "100000000000000000000000000"};
  if (Pick(rng, 0, 2) == 0) return PickOf(rng, decimals);
  return std::to_string(Pick(rng, 1, 400)) + "/" + std::to_string(Pick(rng, 1, 400));
}

// Limits around what gears of `low`..`high` can meet, with equal bounds, an
// empty range now and then, and extreme margins.
inline void RandomLimits(std::mt19937& rng, CalcSettings& s, int low, int high) {
  static const char* const ratios[] = {"0", "0,01", "0,2", "0,5", "0,75", "1", "1,25", "1,5", "2", "2,8", "99"};
  auto loose = [&] { return Pick(rng, 0, 1) == 0; };
  auto sumPair = [&](auto setMin, auto setMax) {
    if (loose()) return (s.*setMin)(10), (s.*setMax)(500);
    const int a = Pick(rng, 2 * low - 20, 2 * high), b = Pick(rng, 0, 4) == 0 ? a : Pick(rng, 2 * low, 2 * high + 20);
    (s.*setMin)(std::min(a, b));
    (s.*setMax)(Pick(rng, 0, 20) == 0 ? std::min(a, b) - 1 : std::max(a, b));
  };
  sumPair(&CalcSettings::SetSumABMin, &CalcSettings::SetSumABMax);
  sumPair(&CalcSettings::SetSumCDMin, &CalcSettings::SetSumCDMax);
  auto ratioPair = [&](auto setMin, auto setMax) {
    if (loose()) return (s.*setMin)("0,01"), (s.*setMax)("99");
    std::string lo = PickOf(rng, ratios), hi = Pick(rng, 0, 4) == 0 ? lo : PickOf(rng, ratios);
    if (ParseDecimal(lo) > ParseDecimal(hi)) std::swap(lo, hi);
    (s.*setMin)(lo);
    (s.*setMax)(hi);
  };
  ratioPair(&CalcSettings::SetRatioABMin, &CalcSettings::SetRatioABMax);
  ratioPair(&CalcSettings::SetRatioCDMin, &CalcSettings::SetRatioCDMax);
  const int margins[] = {11, 15, 20, 25, 35, 60, 250};
  s.SetK1(loose() ? 10 : PickOf(rng, margins));
  s.SetK2(loose() ? 10 : PickOf(rng, margins));
}

inline RandomCase MakeCase(unsigned seed) {
  std::mt19937 rng(seed);
  RandomCase c;
  // Now and then the default limits, with gears of the sizes they are made for.
  const bool defaults = Pick(rng, 0, 3) == 0;
  const int low = defaults ? Pick(rng, 15, 45) : Pick(rng, 10, 100);
  const int high = std::min(250, low + (defaults ? Pick(rng, 20, 120) : Pick(rng, 10, 150)));
  c.gears = RandomGears(rng, low, high);
  c.ratio = RandomRatioText(rng);
  if (!defaults) RandomLimits(rng, c.settings, low, high);
  static const char* const accuracies[] = {"0",    "0,0000000001", "0,00001", "0,001", "0,01",
                                           "0,05", "0,1",          "0,3",     "1",     "50"};
  const int mode = Pick(rng, -1, 2);
  c.settings.SetSearchMode(mode == 2 ? 1 : mode);
  c.settings.SetAccuracy(PickOf(rng, accuracies));
  return c;
}

}  // namespace shesteran::testing
