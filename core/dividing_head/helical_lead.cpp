#include "core/dividing_head/helical_lead.h"

#include <gmp.h>
#include <mpfr.h>

#include <memory>

#include "core/dividing_head/angle_text.h"
#include "core/dividing_head/crank_turn.h"
#include "core/errors.h"
#include "core/exact/exact_number.h"

namespace shesteran {
namespace {

Rational Positive(const std::string& text, const char* message) {
  const std::optional<Rational> value = ParseExactNumber(text);
  if (!value || value->IsZero()) throw InputError(message);
  return value->Reduced();
}

// 256 bits: the ratio text keeps 20 significant digits or more, and these
// are some 75.
constexpr mpfr_prec_t kBits = 256;

class Real {
 public:
  Real() { mpfr_init2(v_, kBits); }
  ~Real() { mpfr_clear(v_); }
  Real(const Real&) = delete;
  Real& operator=(const Real&) = delete;
  mpfr_ptr get() { return v_; }

 private:
  mpfr_t v_;
};

void SetRational(Real& target, const Rational& value) {
  Real denominator;
  mpfr_set_str(target.get(), value.Numerator().ToDecimal().c_str(), 10, MPFR_RNDN);
  mpfr_set_str(denominator.get(), value.Denominator().ToDecimal().c_str(), 10, MPFR_RNDN);
  mpfr_div(target.get(), target.get(), denominator.get(), MPFR_RNDN);
}

// The binary value of a positive, finite number, exactly.
Rational ExactOf(Real& value) {
  mpz_t mantissa;
  mpz_init(mantissa);
  const mpfr_exp_t exponent = mpfr_get_z_2exp(mantissa, value.get());
  const std::unique_ptr<char, void (*)(void*)> hex(mpz_get_str(nullptr, 16, mantissa), free);
  mpz_clear(mantissa);
  const BigNatural m = BigNatural::FromHex(hex.get());
  if (exponent >= 0) return {m << static_cast<int>(exponent), BigNatural(1)};
  return Rational(m, BigNatural(1) << static_cast<int>(-exponent)).Reduced();
}

}  // namespace

HelixRatio HelixByLead(int headRatio, const std::string& screw, const std::string& lead) {
  HelixRatio helix;
  helix.headRatio = headRatio;
  helix.screw = Positive(screw, kTableScrewMessage);
  helix.lead = Positive(lead, kHelixLeadMessage);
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
  if (beta.IsZero() || !Less(beta, Whole(90))) throw InputError(kHelixAngleMessage);
  // L = π·D / tan β with β in degrees.
  Real lead, tangent, pi, scratch;
  SetRational(tangent, beta);
  mpfr_tanu(tangent.get(), tangent.get(), 360, MPFR_RNDN);
  mpfr_const_pi(pi.get(), MPFR_RNDN);
  SetRational(scratch, d);
  mpfr_mul(lead.get(), pi.get(), scratch.get(), MPFR_RNDN);
  mpfr_div(lead.get(), lead.get(), tangent.get(), MPFR_RNDN);
  helix.lead = ExactOf(lead);
  helix.ratio = (Whole(headRatio) * helix.screw / helix.lead).Reduced();
  helix.text = DecimalRatioText(helix.ratio);
  return helix;
}

HelixRatio HelixFromText(int headRatio, const std::string& screw, const std::string& helix) {
  const bool angle = helix.find_first_of("'\"") != std::string::npos || helix.find("\u00b0") != std::string::npos ||
                     helix.find("deg") != std::string::npos || helix.find("DEG") != std::string::npos;
  const std::size_t first = helix.find(',');
  if (!angle || first == std::string::npos) return HelixByLead(headRatio, screw, helix);
  for (std::size_t at = first;; at = helix.find(',', at + 1)) {
    try {
      return HelixByAngle(headRatio, screw, helix.substr(0, at), helix.substr(at + 1));
    } catch (const InputError&) {
      if (helix.find(',', at + 1) == std::string::npos) throw;
    }
  }
}

HelixOutcome HelixOutcomeOf(const HelixRatio& helix, const Rational& trainRatio) {
  const Rational obtained = Whole(helix.headRatio) * helix.screw / trainRatio;
  const Rational relative = obtained / helix.lead - Whole(1);
  return {NearestExtended(obtained), NearestExtended(relative * Whole(1000000))};
}

}  // namespace shesteran
