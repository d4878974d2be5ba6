/*
 * Works out the gear ratio R·S/L for milling a helix and, for a given train, the lead it produces.
 * HelixFromText routes typed text to HelixByLead, which stays exact, or to HelixByAngle, which
 * derives the lead through π and a tangent. HelixOutcomeOf goes back from a train's ratio to the
 * lead.
 */
#include "core/dividing_head/helical_lead.h"

#include "core/dividing_head/angle_text.h"
#include "core/dividing_head/crank_turn.h"
#include "core/errors.h"
#include "core/exact/exact_number.h"
#include "core/hobbing/precise_real.h"

namespace shesteran {
namespace {

Rational Positive(const std::string& text, const char* message) {
  const std::optional<Rational> value = ParseExactNumber(text);
  if (!value || value->IsZero()) throw InputError(message);
  return value->Reduced();
}

}  // namespace

HelixRatio HelixByLead(int headRatio, const std::string& screw, const std::string& lead) {
  HelixRatio helix;
  helix.headRatio = headRatio;
  helix.screw = Positive(screw, kTableScrewMessage);
  helix.lead = Positive(lead, kHelixLeadMessage);
  // R = 40, S = 6 and L = 600 give 240/600, reduced to 2/5.
  helix.ratio = (Whole(headRatio) * helix.screw / helix.lead).Reduced();
  helix.text = RatioTextOf(helix.ratio);
  return helix;
}

HelixRatio HelixByAngle(int headRatio, const std::string& screw, const std::string& diameter,
                        const std::string& angle) {
  HelixRatio helix;
  helix.headRatio = headRatio;
  helix.exact = false;
  helix.screw = Positive(screw, kTableScrewMessage);
  const Rational d = Positive(diameter, kHelixDiameterMessage);
  const Rational beta = ParseAngleDegrees(angle, kHelixAngleMessage);
  // At 0° the tangent is zero and would be a divisor; at 90° it is undefined.
  if (beta.IsZero() || !Less(beta, Whole(90))) throw InputError(kHelixAngleMessage);
  // L = π·D / tan β with β in degrees, correctly rounded to far more digits
  // than the ratio text keeps.
  const PreciseReal pi = PreciseReal::Pi();
  const PreciseReal radians = PreciseReal(beta) * pi / PreciseReal(Whole(180));
  // The rounded value becomes a fraction here, so the ratio below adds no further rounding.
  helix.lead = (pi * PreciseReal(d) / radians.Tan()).Exact();
  helix.ratio = (Whole(headRatio) * helix.screw / helix.lead).Reduced();
  helix.text = DecimalRatioText(helix.ratio);
  return helix;
}

HelixRatio HelixFromText(int headRatio, const std::string& screw, const std::string& helix) {
  const bool angle = helix.find_first_of("'\"") != std::string::npos || helix.find("\u00b0") != std::string::npos ||
                     helix.find("deg") != std::string::npos || helix.find("DEG") != std::string::npos;
  const std::size_t first = helix.find(',');
  if (!angle || first == std::string::npos) return HelixByLead(headRatio, screw, helix);
  // Each comma in turn is tried as the end of the diameter, since a comma can also be a decimal
  // mark. "50,8,30deg" tries 50 first and, if that split is refused, 50,8 with 30deg.
  for (std::size_t at = first;; at = helix.find(',', at + 1)) {
    try {
      return HelixByAngle(headRatio, screw, helix.substr(0, at), helix.substr(at + 1));
    } catch (const InputError&) {
      // At the last comma the error leaves the function, which ends the loop before `at` could
      // become npos.
      if (helix.find(',', at + 1) == std::string::npos) throw;
    }
  }
}

HelixOutcome HelixOutcomeOf(const HelixRatio& helix, const Rational& trainRatio) {
  const Rational obtained = Whole(helix.headRatio) * helix.screw / trainRatio;
  // The subtraction is done on fractions before rounding, so a tiny deviation keeps its digits. A
  // lead of 600.06 against 600 gives 100 ppm.
  const Rational relative = obtained / helix.lead - Whole(1);
  return {NearestExtended(obtained), NearestExtended(relative * Whole(1000000))};
}

}  // namespace shesteran
