/*
 * Offer fills a heap up to its limit, then replaces the worst train; Sorted orders a copy.
 */
#include "core/search/train_ranking.h"

#include <algorithm>

namespace shesteran {

void TrainRanking::Offer(const RankedTrain& train) {
  // A limit of 0 counts as full, and front() on the empty heap would be undefined.
  if (limit_ == 0) return;
  if (!Full()) {
    heap_.push_back(train);
    std::push_heap(heap_.begin(), heap_.end(), RanksBefore);
    return;
  }
  if (!RanksBefore(train, heap_.front())) return;
  // Moves the worst train to the back, where it is overwritten.
  std::pop_heap(heap_.begin(), heap_.end(), RanksBefore);
  heap_.back() = train;
  std::push_heap(heap_.begin(), heap_.end(), RanksBefore);
}

std::vector<RankedTrain> TrainRanking::Sorted() const {
  std::vector<RankedTrain> sorted = heap_;
  std::sort_heap(sorted.begin(), sorted.end(), RanksBefore);
  return sorted;
}

}  // namespace shesteran
