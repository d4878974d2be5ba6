/*
 * Maintains a bounded heap of trains, replacing the worst one when a better one arrives.
 */
#include "core/search/layout_ranking.h"

#include <algorithm>

namespace shesteran {
namespace {

bool Before(const LayoutTrain& x, const LayoutTrain& y) { return RanksBefore(x, y); }

}  // namespace

void LayoutRanking::Offer(const LayoutTrain& train) {
  if (limit_ == 0) return;
  if (!Full()) {
    heap_.push_back(train);
    std::push_heap(heap_.begin(), heap_.end(), Before);
    return;
  }
  if (!Before(train, heap_.front())) return;
  std::pop_heap(heap_.begin(), heap_.end(), Before);
  // pop_heap has moved the worst train to the back, where it is overwritten.
  heap_.back() = train;
  std::push_heap(heap_.begin(), heap_.end(), Before);
}

std::vector<LayoutTrain> LayoutRanking::Sorted() const {
  // Sorting a copy leaves the heap intact for further offers.
  std::vector<LayoutTrain> sorted = heap_;
  std::sort_heap(sorted.begin(), sorted.end(), Before);
  return sorted;
}

}  // namespace shesteran
