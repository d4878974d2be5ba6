#pragma once
// The tables of the two-pair search kept from one search to the next: a batch
// of ratios on one gear list and one set of limits builds them once.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/search/two_pair_limits.h"
#include "core/search/two_pair_tables.h"

namespace shesteran {

class TwoPairCache {
 public:
  // The tables for these tooth counts and limits: the kept ones when both
  // are what they were built from (the tables depend on nothing else), else
  // new ones, kept instead.
  const TwoPairTables& TablesFor(const std::vector<std::uint8_t>& teeth, const TwoPairLimits& limits);

 private:
  std::array<int, 256> counts_{};
  TwoPairLimits limits_;
  std::unique_ptr<const TwoPairTables> tables_;
};

}  // namespace shesteran
