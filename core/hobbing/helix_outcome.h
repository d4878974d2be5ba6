#pragma once
// What the train found for the differential guitar does to the helix: the
// train's ratio i' differs from the irrational ratio wanted, and the helix it
// cuts has sin β' = i' · m_n · k / C_diff. Over the face width b the tooth
// then leaves the true helix by b · |tan β' − tan β|.

#include <optional>
#include <string>

#include "core/exact/rational.h"
#include "core/hobbing/hob_constant.h"

namespace shesteran {

// The differential job: the machine's constant and the gear's data.
struct DifferentialJob {
  HobConstant constant;
  Rational helixDegrees;
  Rational normalModule;
  Rational starts;
  std::optional<Rational> faceWidth;  // mm
};

struct HelixOutcome {
  long double ppm = 0;  // signed: (obtained − wanted) / wanted · 10^6
  // Nothing when the train's ratio would need sin β' > 1.
  std::optional<long double> helixDegrees;
  long double errorArcsec = 0;             // β' − β, signed
  std::optional<long double> leadErrorMm;  // with a face width
};

// `obtained` is the train's exact ratio (TrainRatio).
HelixOutcome HelixOutcomeOf(const DifferentialJob& job, const Rational& obtained);

// The texts of an outcome: ppm in the general number format, the angle as
// DegreesMinutesSeconds, its error in seconds to 0,01", the lead error in
// mm to 0,0001 mm; "-" for what is not known.
struct HelixOutcomeTexts {
  std::string ppm = "-", helixAngle = "-", errorArcsec = "-", leadErrorMm = "-";
};
HelixOutcomeTexts HelixTexts(const std::optional<HelixOutcome>& outcome);

// `value` rounded to `decimals` places, with ",", whatever the C locale says.
std::string FixedText(long double value, int decimals);

}  // namespace shesteran
