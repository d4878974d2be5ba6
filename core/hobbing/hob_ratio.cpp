/*
 * Turns the texts of a hobbing job into checked values and computes the ratio for each guitar. The
 * text readers throw an InputError with their caller's message, so the formulas divide by values
 * already known not to be zero. The index ratio, and a feed whose constant is not over π, are
 * computed as fractions; the differential, and a feed over π, go through PreciseReal. Both routes
 * fill the same four fields of HobRatio.
 */
#include "core/hobbing/hob_ratio.h"

#include "core/errors.h"
#include "core/exact/exact_number.h"
#include "core/hobbing/angle_text.h"
#include "core/hobbing/precise_real.h"

namespace shesteran {
namespace {

constexpr int kShownDigits = 25;

HobConstant Constant(const std::string& text, const char* message) {
  const std::optional<HobConstant> constant = ParseHobConstant(text);
  if (!constant) throw InputError(message);
  return *constant;
}

Rational Positive(const std::string& text, const char* message) {
  const std::optional<Rational> value = ParseExactNumber(text);
  if (!value || value->IsZero()) throw InputError(message);
  return value->Reduced();
}

Rational Whole(const std::string& text, const char* message) {
  const Rational value = Positive(text, message);
  // Relies on Positive returning lowest terms: 6/2 arrives as 3/1 and passes, 5/2 is refused.
  if (value.Denominator() != BigNatural(1)) throw InputError(message);
  return value;
}

std::string FractionText(const Rational& fraction) {
  const Rational lowest = fraction.Reduced();
  return lowest.Numerator().ToDecimal() + "/" + lowest.Denominator().ToDecimal();
}

// The thread jobs' message would speak of a thread.
std::string RatioText(const Rational& exact, bool decimal) {
  // Catches the range error of either text form and throws it again with the guitar's own message.
  try {
    return decimal ? DecimalRatioText(exact) : RatioTextOf(exact);
  } catch (const InputError&) {
    throw InputError(kHobRatioRangeMessage);
  }
}

// An exact ratio, or the exact fraction times π.
HobRatio FromFraction(const Rational& fraction, bool withPi) {
  HobRatio ratio;
  // With π the result is a long fraction holding PiFraction, so it is written as a decimal text;
  // without π it stays p/q.
  ratio.exact = withPi ? fraction * PiFraction() : fraction.Reduced();
  ratio.value = NearestExtended(ratio.exact);
  ratio.text = RatioText(ratio.exact, withPi);
  // Uses the fraction without π, so the shown text stays short, as in "π·3/10".
  ratio.exactText = (withPi ? "π·" : "") + FractionText(fraction);
  return ratio;
}

}  // namespace

HobConstant IndexConstant(const std::string& text) {
  const HobConstant c = Constant(text, kIndexConstantMessage);
  // A π would make the index ratio inexact, so it is refused although the parser accepts it.
  if (c.piPower != 0) throw InputError(kIndexConstantMessage);
  return c;
}

HobConstant DifferentialConstant(const std::string& text) { return Constant(text, kDifferentialConstantMessage); }
HobConstant FeedConstant(const std::string& text) { return Constant(text, kFeedConstantMessage); }
Rational HobStarts(const std::string& text) { return Whole(text, kHobStartsMessage); }
Rational NormalModule(const std::string& text) { return Positive(text, kNormalModuleMessage); }
Rational FaceWidth(const std::string& text) { return Positive(text, kFaceWidthMessage); }

Rational HelixAngle(const std::string& text) {
  const std::optional<Rational> angle = ParseAngleText(text);
  if (!angle) throw InputError(AngleTextMessage(text));
  // The comparison includes equality, so exactly 90° is refused while 89°59'59" passes.
  if (angle->IsZero() || MagnitudeAtMost(Rational::Of(90), *angle)) throw InputError(kHelixRangeMessage);
  return *angle;
}

HobRatio IndexRatio(const HobConstant& constant, const Rational& starts, const std::string& teeth) {
  // Constant 24, one start and 57 teeth give 24/57, reduced to 8/19.
  return FromFraction(constant.factor * starts / Whole(teeth, kTeethMessage), false);
}

HobRatio FeedRatio(const HobConstant& constant, const std::string& feed) {
  if (constant.piPower < 0) {  // C/π · s: no fraction times π
    HobRatio ratio;
    const PreciseReal value = PreciseReal(constant.factor * Positive(feed, kFeedMessage)) / PreciseReal::Pi();
    ratio.exact = value.Exact();
    ratio.value = value.Nearest();
    ratio.text = RatioText(ratio.exact, true);
    ratio.exactText = value.Digits(kShownDigits);
    return ratio;
  }
  // A constant of π/4 and a feed of 1,2 give the fraction 3/10, to be multiplied by π.
  return FromFraction(constant.factor * Positive(feed, kFeedMessage), constant.piPower > 0);
}

// Shared by DifferentialRatio and HelixOutcomeOf, so a train's deviation is measured from the very
// value that was asked for. The module and the starts must not be zero, since their product is the
// divisor.
PreciseReal DifferentialValue(const HobConstant& constant, const Rational& helixDegrees, const Rational& normalModule,
                              const Rational& starts) {
  const PreciseReal pi = PreciseReal::Pi();
  // Dividing by 180 while still in fractions adds no rounding of its own.
  const PreciseReal radians = PreciseReal(helixDegrees / Rational::Of(180)) * pi;
  PreciseReal c(constant.factor);
  if (constant.piPower > 0) c = c * pi;
  if (constant.piPower < 0) c = c / pi;
  // For 25/π, 30°, module 2 and one start this is about 7.95775 · 0.5 / 2 = 1.98944.
  return c * radians.Sin() / PreciseReal(normalModule * starts);
}

HobRatio DifferentialRatio(const HobConstant& constant, const Rational& helixDegrees, const Rational& normalModule,
                           const Rational& starts) {
  const PreciseReal value = DifferentialValue(constant, helixDegrees, normalModule, starts);
  HobRatio ratio;
  // Exact only for the rounded binary number: the fraction equals `value`, not the irrational
  // ratio itself.
  ratio.exact = value.Exact();
  ratio.value = value.Nearest();
  ratio.text = RatioText(ratio.exact, true);
  ratio.exactText = value.Digits(kShownDigits);
  return ratio;
}

}  // namespace shesteran
