#pragma once
// The best trains seen so far, at most a given number of them: a heap whose
// top is the worst kept train, so that the error bound of the search is the
// error of the last place.

#include <cstddef>
#include <limits>
#include <vector>

#include "core/search/ranked_train.h"

namespace shesteran {

class TrainRanking {
 public:
  explicit TrainRanking(std::size_t limit) : limit_(limit) { heap_.reserve(limit); }

  bool Full() const { return heap_.size() >= limit_; }
  // No train with a larger error can enter any more (a train with this very
  // error can, if it comes earlier in the nest's order).
  long double Bound() const {
    return Full() ? (limit_ == 0 ? -1 : heap_.front().error) : std::numeric_limits<long double>::infinity();
  }
  // Keeps `train` if it ranks before the last place (or there is room).
  void Offer(const RankedTrain& train);
  // The trains kept, best first.
  std::vector<RankedTrain> Sorted() const;

 private:
  std::size_t limit_;
  std::vector<RankedTrain> heap_;
};

}  // namespace shesteran
