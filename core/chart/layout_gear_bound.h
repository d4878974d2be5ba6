#pragma once
// Which trains one more gear brings to the layouts beyond the main window's
// two methods, as NewGearBound does for those two: only trains that use the
// gear once more than the set holds it can change what a layout's search
// finds. The idler trains are listed exactly; for three pairs the bound
// relaxes the margins and the distinct entries: a train with the gear in one
// pair has a ratio q · s, q of a pair with the gear, s a product of the set's
// own pairs in the other two places.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/chart/new_gear_bound.h"
#include "core/layouts/layout_calc.h"

namespace shesteran {

class LayoutGearBound {
 public:
  // Products of two places past this many are not kept: the three-pair
  // bound then gives 0, and every job is searched again.
  static constexpr std::size_t kMaxProducts = 4'000'000;

  // `teeth`: the tooth counts of the set in list order; `request` as
  // SearchLayout takes it (its sum read only for `any`). Without a layout,
  // `method` (single or two pairs) is the layout. Conversion errors are
  // thrown as the search throws them.
  LayoutGearBound(const std::vector<std::uint8_t>& teeth, const std::optional<LayoutChoice>& layout,
                  const LayoutRequest& request, std::size_t maxProducts = kMaxProducts);
  ~LayoutGearBound();

  // What one more gear of `g` teeth brings, prepared once for every target.
  struct Gear {
    int g = 0;
    std::vector<long double> idlerRatios;      // A/B of the new idler trains, ascending
    std::array<std::vector<double>, 3> withG;  // the quotients of each place's pairs that hold g (not g/g)
    std::array<bool, 3> gOverG{};              // g/g fits the place (the set then holds g once)
    std::array<std::vector<double>, 3> twice;  // products of two places' pairs with g, the third place left out
  };
  Gear Prepare(int g) const;

  // No train that the gear makes admissible has an error below this for
  // `target`, over the layouts whose trains could replace `found`: in best
  // mode every layout of the request, in first-within-accuracy mode those
  // that come no later than `found`'s layout (every one when none was found).
  long double Least(const Gear& gear, long double target, const LayoutTrain& found, bool firstWithin) const;

 private:
  long double IdlerLeast(const Gear& gear, long double target) const;
  long double ThreeLeast(const Gear& gear, long double target) const;
  bool FitsPlace(int x, int y, int place, const std::array<int, 256>& count) const;
  bool HasIdler(int a, int b, const std::array<int, 256>& count) const;

  std::array<bool, 4> layouts_{};  // single, idler, two, three as Layout numbers them
  std::unique_ptr<const NewGearBound> single_, two_;
  TwoPairLimits limits_;
  ThirdPairLimits third_;
  std::array<int, 256> count_{};
  std::vector<int> present_;
  std::vector<std::vector<bool>> oldIdler_;      // [a][b]: the pair has an idler in the set
  std::array<std::vector<double>, 3> places_;    // the quotients of each place's pairs, ascending
  std::array<std::vector<double>, 3> products_;  // of the two other places, ascending; empty when too many
  bool productsKept_ = true;
};

}  // namespace shesteran
