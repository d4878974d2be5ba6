#pragma once
// The three guitars of a hobbing machine and the ratio each needs, with the
// constants of the machine's passport:
//   index         i = C_index · k / z        (k hob starts, z teeth cut)
//   differential  i = C_diff · sin β / (m_n · k)
//   feed          i = C_feed · s             (s feed per turn of the table)
// Index and feed are exact fractions (feed times π when its constant has
// π); the differential is computed with 1024-bit MPFR numbers.

#include <string>

#include "core/common/message_text.h"
#include "core/exact/rational.h"
#include "core/hobbing/hob_constant.h"

namespace shesteran {

class PreciseReal;

enum class HobGuitar { Index, Differential, Feed };

struct HobRatio {
  // The ratio exactly (index, feed without π), or the nearest 1024-bit
  // binary number to it (π replaced by PiFraction for a feed's π).
  Rational exact;
  // The extended value nearest to the true ratio.
  long double value = 0;
  // The ratio text handed to the calculate command: "p/q", or the decimal
  // text of at least 20 significant digits that converts to `value`.
  std::string text;
  // For the eye: "8/19", "π·3/10", or the differential's 25 significant digits.
  std::string exactText;
};

// Each fails with an InputError carrying the message of its text.
HobConstant IndexConstant(const std::string& text);  // no π: the index ratio must be exact
HobConstant DifferentialConstant(const std::string& text);
HobConstant FeedConstant(const std::string& text);
Rational HobStarts(const std::string& text);     // a positive whole number
Rational NormalModule(const std::string& text);  // a positive number
Rational FaceWidth(const std::string& text);     // a positive number, mm
// The helix angle β in degrees: an angle text with 0° < β < 90°.
Rational HelixAngle(const std::string& text);

// The job values are checked (z a positive whole number, s a positive number)
// and refused with an InputError.
HobRatio IndexRatio(const HobConstant& constant, const Rational& starts, const std::string& teeth);
HobRatio DifferentialRatio(const HobConstant& constant, const Rational& helixDegrees, const Rational& normalModule,
                           const Rational& starts);
HobRatio FeedRatio(const HobConstant& constant, const std::string& feed);

// The ratio as a 1024-bit number, for what a train does to the helix.
PreciseReal DifferentialValue(const HobConstant& constant, const Rational& helixDegrees, const Rational& normalModule,
                              const Rational& starts);

inline constexpr const char* kIndexConstantMessage =
    TRANSLATABLE("Message", "Постоянная гитары деления должна быть числом или дробью больше нуля (без π).");
inline constexpr const char* kDifferentialConstantMessage = TRANSLATABLE(
    "Message",
    "Постоянная гитары дифференциала должна быть числом больше нуля, дробью или числом с π (например: 25/π).");
inline constexpr const char* kFeedConstantMessage =
    TRANSLATABLE("Message", "Постоянная гитары подач должна быть числом больше нуля, дробью или числом с π.");
inline constexpr const char* kHobStartsMessage =
    TRANSLATABLE("Message", "Число заходов фрезы должно быть целым числом больше нуля.");
inline constexpr const char* kNormalModuleMessage =
    TRANSLATABLE("Message", "Нормальный модуль должен быть числом больше нуля.");
inline constexpr const char* kFaceWidthMessage =
    TRANSLATABLE("Message", "Ширина венца должна быть числом больше нуля.");
inline constexpr const char* kTeethMessage =
    TRANSLATABLE("Message", "Число зубьев колеса должно быть целым числом больше нуля.");
inline constexpr const char* kHelixRangeMessage =
    TRANSLATABLE("Message", "Угол наклона зуба должен быть больше 0° и меньше 90°.");
inline constexpr const char* kFeedMessage = TRANSLATABLE("Message", "Подача должна быть числом больше нуля.");
inline constexpr const char* kHobRatioRangeMessage =
    TRANSLATABLE("Message", "Передаточное отношение гитары вне допустимого диапазона.");

}  // namespace shesteran
