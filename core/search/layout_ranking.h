#pragma once
// The best trains of any layout seen so far, at most a given number: a heap
// whose top is the worst kept train, so that the error bound of a search is
// the error of the last place.

#include <cstddef>
#include <limits>
#include <vector>

#include "core/search/layout_train.h"

namespace shesteran {

class LayoutRanking {
 public:
  explicit LayoutRanking(std::size_t limit) : limit_(limit) { heap_.reserve(limit); }

  bool Full() const { return heap_.size() >= limit_; }
  // No train with a larger error can enter any more.
  long double Bound() const {
    return Full() ? (limit_ == 0 ? -1 : heap_.front().error) : std::numeric_limits<long double>::infinity();
  }
  void Offer(const LayoutTrain& train);
  // The trains kept, best first.
  std::vector<LayoutTrain> Sorted() const;

 private:
  std::size_t limit_;
  std::vector<LayoutTrain> heap_;
};

}  // namespace shesteran
