#include "core/search/single_pair_ranking.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace shesteran {

TrainList RankSinglePair(const std::vector<std::uint8_t>& teeth, int sum, long double target, bool firstWithin,
                         long double accuracy, int limit) {
  std::array<int, 256> count{};
  for (std::uint8_t t : teeth)
    if (t != 0) ++count[t];
  TrainList list;
  // A pair is first visited at the first position of A, and a pair of the
  // same sum and another A differs in A, so that orders equal errors.
  std::vector<std::uint8_t> visited;
  for (std::uint8_t a : teeth)
    if (a != 0 && std::find(visited.begin(), visited.end(), a) == visited.end()) visited.push_back(a);
  for (int a : visited) {
    const int b = sum - a;
    if (b < 1 || b > 255 || count[b] - (b == a) < 1) continue;
    const long double error = std::fabs(static_cast<long double>(a) / static_cast<long double>(b) - target);
    if (firstWithin && !(error < accuracy)) continue;
    list.trains.push_back({static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), 0, 0, error});
  }
  list.count = static_cast<long long>(list.trains.size());
  std::stable_sort(list.trains.begin(), list.trains.end(),
                   [](const RankedTrain& x, const RankedTrain& y) { return x.error < y.error; });
  list.trains.resize(std::min<std::size_t>(list.trains.size(), static_cast<std::size_t>(std::max(limit, 0))));
  return list;
}

}  // namespace shesteran
