#pragma once
// A gear list and the settings of a two-pair calculation prepared once for
// searches on any number of ratios (a chart of threads, a search for the gear
// to buy): the conversions and the tables of the search are done once, each
// ratio then costs the search alone.

#include <string>
#include <vector>

#include "core/search/search_result.h"
#include "core/search/two_pair_tables.h"
#include "core/settings/calc_settings.h"

namespace shesteran {

class PreparedTwoPair {
 public:
  // Converts as the two-pair search does, the ratio left out: the gear
  // entries, the accuracy (first-within-accuracy mode only), then the limits;
  // the first that fails is reported with the search's message (ProgramError).
  PreparedTwoPair(const std::vector<std::string>& gears, const CalcSettings& settings);

  // The train SearchTwoPair records for the requested value `target`, or for
  // a ratio text as the calculate command's check leaves it (converted by
  // ParseRatio, whose errors it reports); without progress or cancelling.
  SearchResult Search(long double target) const;
  SearchResult Search(const std::string& ratioText) const;

  bool FirstWithin() const { return firstWithin_; }
  long double Accuracy() const { return accuracy_; }
  const TwoPairTables& Tables() const { return tables_; }

 private:
  PreparedTwoPair(const std::vector<std::uint8_t>& teeth, bool firstWithin, long double accuracy,
                  const TwoPairLimits& limits);

  bool firstWithin_;
  long double accuracy_;
  TwoPairTables tables_;
};

}  // namespace shesteran
