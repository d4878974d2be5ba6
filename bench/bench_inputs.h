#pragma once
// Inputs the benchmarks share: random gear lists, the widest limits, a sink
// that shows nothing and one that counts the polls.

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/search/progress_sink.h"
#include "core/settings/calc_settings.h"

namespace shesteran::bench {

// Random tooth counts 10..250 as the add command writes them, in list order;
// the seed is the count unless given.
inline std::vector<std::string> RandomGears(int count, unsigned seed = 0) {
  std::mt19937 rng(seed != 0 ? seed : static_cast<unsigned>(count));
  std::uniform_int_distribution<int> tooth(10, 250);
  std::vector<std::string> gears;
  for (int i = 0; i < count; ++i) {
    std::string t = std::to_string(tooth(rng));
    t.insert(0, 3 - std::min<std::size_t>(t.size(), 3), '0');
    gears.push_back(t);
  }
  std::sort(gears.begin(), gears.end());
  return gears;
}

// Sums 10..500, ratios 0,01..99, K1 = K2 = 10.
inline void SetWideLimits(CalcSettings& s) {
  s.SetSumABMin(10), s.SetSumABMax(500), s.SetSumCDMin(10), s.SetSumCDMax(500);
  s.SetRatioABMin("0,01"), s.SetRatioABMax("99"), s.SetRatioCDMin("0,01"), s.SetRatioCDMax("99");
  s.SetK1(10), s.SetK2(10);
}

// The searches' progress goes nowhere.
using NullSink = SilentSink;

// The main window's kind of sink at no cost of its own: it takes events, so
// that a search keeps every poll of the loop nest, and only counts them.
class CountingSink : public SilentSink {
 public:
  long long steps = 0, pending = 0, polls = 0;
  void ShowStep(int) override { ++steps; }
  void ProcessPending() override { ++pending; }
  bool Cancelled() override {
    ++polls;
    return false;
  }
  bool PollTimes(int times) override {
    pending += times, polls += times;
    return false;
  }
  bool TakesEvents() const override { return true; }
};

}  // namespace shesteran::bench
