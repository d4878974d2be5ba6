/*
 * Gives layout trains the same texts and deviations as the two main methods, by reducing each
 * train to a fraction and passing it to the shared DeviationOfFraction.
 */
#include "core/alternatives/layout_alternatives.h"

#include "core/layouts/layout_texts.h"

namespace shesteran {
namespace {

// A tooth count of 0 marks a gear the layout does not mount.
std::string Gear(int teeth) { return teeth == 0 ? std::string() : std::to_string(teeth); }

}  // namespace

LayoutRowTexts LayoutRowTextsOf(const LayoutList& list, std::size_t index) {
  const LayoutTrain& t = list.trains.at(index);
  const LayoutTexts shown = LayoutTextsOf(t, list.target);
  const LayoutExactTexts exact = ExactTextsOf(t, list.target);
  // The values fill LayoutRowTexts by position, so this order must follow its members.
  return {std::to_string(index + 1),
          Gear(t.a),
          Gear(t.b),
          Gear(t.c),
          Gear(t.d),
          Gear(t.e),
          Gear(t.f),
          Gear(t.idler),
          shown.fields.ratio,
          exact.exact,
          shown.fields.error,
          exact.deviation,
          exact.ppm};
}

TrainDeviation LayoutDeviationOf(const LayoutList& list, std::size_t index) {
  const auto [p, q] = LayoutFraction(list.trains.at(index));
  return DeviationOfFraction(p, q, list.target);
}

ReadableTexts ReadableLayoutTextsOf(const LayoutList& list, std::size_t index) {
  const LayoutTrain& t = list.trains.at(index);
  return ReadableTextsFrom(LayoutRatio(t), t.error, LayoutDeviationOf(list, index));
}

ListReach ReachOf(const LayoutList& list) {
  // Without this return, the lookup of train 0 would throw on an empty list.
  if (list.trains.empty()) return {};
  return ReachOfBest(LayoutDeviationOf(list, 0));
}

}  // namespace shesteran
