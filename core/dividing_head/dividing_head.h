#pragma once
// A universal dividing head: the worm ratio R (crank turns per spindle turn),
// its index plates with their hole circles, the change gears of its
// differential bracket and how the setter wants them mounted.

#include <vector>

#include "core/common/message_text.h"

namespace shesteran {

// How the bracket takes a train: one pair A/B with idlers, two pairs
// A/B·C/D, or whichever needs fewer gears.
enum class HeadMethod { Idler, TwoPairs, Any };

// The sums of the tooth counts of a pair that the bracket can mount; 0 is no
// bound. A swing bracket takes any pair, so by default there is none.
struct HeadLimits {
  int pairSumMin = 0;
  int pairSumMax = 0;
  bool operator==(const HeadLimits&) const = default;
};

struct DividingHead {
  int ratio = 40;
  std::vector<std::vector<int>> plates;  // hole circles, plate by plate
  std::vector<int> gears;                // one entry per gear held
  HeadMethod method = HeadMethod::Any;
  HeadLimits limits;
  // The head's convention: with one idler a one-pair train turns the plate
  // with the crank (the common bracket); false when one idler turns it back.
  bool oneIdlerTurnsWithCrank = true;
  bool operator==(const DividingHead&) const = default;
};

inline constexpr int kMaxHeadRatio = 1000;
inline constexpr int kMinCircle = 2;
inline constexpr int kMaxCircle = 1000;

// R = 40 with the three standard plates and the head's twelve gears.
DividingHead StandardPlatesHead();
// R = 40 with the two-sided plate and the same gears.
DividingHead TwoSidedPlateHead();

// Fails with an InputError naming the first thing a head cannot have: a ratio
// outside 1..kMaxHeadRatio, no plate, an empty plate, a circle outside
// kMinCircle..kMaxCircle, a gear outside 10..250, pair sums outside 0..500 or
// a lower one above the upper.
void CheckHead(const DividingHead& head);

// The idlers a train needs so that the plate turns with the crank (`same`)
// or against it; a second pair reverses the train once more.
int IdlersFor(const DividingHead& head, bool twoPairs, bool same);

inline constexpr const char* kHeadRatioMessage =
    TRANSLATABLE("Message", "Передаточное число головки должно быть целым числом от 1 до 1000.");
inline constexpr const char* kNoPlateMessage =
    TRANSLATABLE("Message", "У головки должна быть хотя бы одна делительная пластина.");
inline constexpr const char* kEmptyPlateMessage =
    TRANSLATABLE("Message", "Делительная пластина должна иметь хотя бы одну окружность отверстий.");
inline constexpr const char* kCircleMessage =
    TRANSLATABLE("Message", "Число отверстий окружности должно быть целым числом от 2 до 1000.");
inline constexpr const char* kHeadGearMessage =
    TRANSLATABLE("Message", "Число зубьев сменного колеса головки должно быть от 10 до 250.");
inline constexpr const char* kHeadLimitsMessage = TRANSLATABLE(
    "Message", "Суммы зубьев пары гитары головки: от 0 до 500, нижняя не больше верхней (0 - без ограничения).");

}  // namespace shesteran
