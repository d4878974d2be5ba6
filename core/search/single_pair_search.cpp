#include "core/search/single_pair_search.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "core/numbers/number_conversion.h"
#include "core/numbers/ratio_input.h"
#include "core/search/tooth_counts.h"

namespace shesteran {
namespace {

long double ErrorOf(int a, int b, long double target) {
  return std::fabs(static_cast<long double>(a) / static_cast<long double>(b) - target);
}

}  // namespace

SearchResult SearchSinglePair(const std::vector<std::string>& gears, const std::string& sumText,
                              const std::string& ratioText, int searchMode, const std::string& accuracyText,
                              ProgressSink& sink) {
  SearchResult kept;
  sink.Start();
  const std::vector<std::uint8_t> teeth = ReadToothCounts(gears);
  const int n = static_cast<int>(teeth.size());
  sink.SetRange(n - 1);
  sink.ShowElapsed();
  const bool firstWithin = searchMode == 1;
  const long double accuracy = firstWithin ? ParseDecimal(accuracyText) : 0;
  const int sum = ParseWholeNumberIn(sumText, -32768, 32767);
  const long double target = ParseRatio(ratioText);
  kept.target = target;
  sink.ShowCD(kNoneText);
  sink.ShowElapsed();

  // Only b = sum - a can meet the sum, and every inner position holding b gives
  // the same ratio, so one look per outer position decides what the inner loop
  // would keep: the first of them, and only on a strictly smaller error.
  std::array<int, 256> available{};
  for (std::uint8_t t : teeth) ++available[t];

  for (int i = 0; i < n; ++i) {
    sink.ShowStep(i);
    sink.ProcessPending();
    if (sink.Cancelled()) break;
    sink.ShowElapsed();

    const int a = teeth[i];
    const int b = sum - a;
    if (a == 0 || b < 1 || b > 255) continue;
    if (available[b] - (b == a ? 1 : 0) <= 0) continue;  // a gear never pairs with itself

    const long double error = ErrorOf(a, b, target);
    if (firstWithin) {
      if (error < accuracy) {
        kept.a = static_cast<std::uint8_t>(a);
        kept.b = static_cast<std::uint8_t>(b);
        break;
      }
    } else if (kept.a == 0 || kept.b == 0 || error < ErrorOf(kept.a, kept.b, target)) {
      kept.a = static_cast<std::uint8_t>(a);
      kept.b = static_cast<std::uint8_t>(b);
    }
  }
  return kept;
}

}  // namespace shesteran
