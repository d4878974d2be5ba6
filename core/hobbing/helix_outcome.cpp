#include "core/hobbing/helix_outcome.h"

#include <cmath>

#include "core/hobbing/angle_text.h"
#include "core/hobbing/hob_ratio.h"
#include "core/hobbing/precise_real.h"
#include "core/numbers/number_format.h"

namespace shesteran {
namespace {

constexpr long double kNoDeviationPpm = 1e-12L;

}  // namespace

HelixOutcome HelixOutcomeOf(const DifferentialJob& job, const Rational& obtained) {
  const PreciseReal wanted = DifferentialValue(job.constant, job.helixDegrees, job.normalModule, job.starts);
  const PreciseReal train(obtained);
  HelixOutcome outcome;
  outcome.ppm = ((train - wanted) / wanted * PreciseReal(Rational::Of(1000000))).Nearest();
  // What is left when the train meets a ratio of rational sine is the
  // 1024-bit rounding, no deviation; a train of gears below 256 teeth
  // deviates from an irrational ratio by far more than this.
  if (std::fabs(outcome.ppm) < kNoDeviationPpm) outcome.ppm = 0;

  // sin β' = sin β · i' / i, which keeps the constant's π out of it.
  const PreciseReal pi = PreciseReal::Pi();
  const PreciseReal toRadians = pi / PreciseReal(Rational::Of(180));
  const PreciseReal beta = PreciseReal(job.helixDegrees) * toRadians;
  const PreciseReal sine = beta.Sin() * train / wanted;
  if (sine.GreaterThan(PreciseReal(Rational::Of(1)))) return outcome;
  const PreciseReal cut = sine.Asin();
  outcome.helixDegrees = (cut / toRadians).Nearest();
  outcome.errorArcsec = ((cut - beta) / toRadians * PreciseReal(Rational::Of(3600))).Nearest();
  if (job.faceWidth) outcome.leadErrorMm = (PreciseReal(*job.faceWidth) * (cut.Tan() - beta.Tan()).Abs()).Nearest();
  return outcome;
}

std::string FixedText(long double value, int decimals) {
  long double scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const long long units = std::llround(std::fabs(value) * scale);
  const long long whole = units / static_cast<long long>(scale);
  std::string text = (value < 0 && units != 0 ? "-" : "") + std::to_string(whole);
  if (decimals == 0) return text;
  const std::string fraction = std::to_string(units % static_cast<long long>(scale));
  return text + "," + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
}

HelixOutcomeTexts HelixTexts(const std::optional<HelixOutcome>& outcome) {
  if (!outcome) return {};
  HelixOutcomeTexts texts;
  texts.ppm = FormatGeneral(outcome->ppm);
  if (!outcome->helixDegrees) return texts;
  texts.helixAngle = DegreesMinutesSeconds(*outcome->helixDegrees);
  texts.errorArcsec = FixedText(outcome->errorArcsec, 2);
  if (outcome->leadErrorMm) texts.leadErrorMm = FixedText(*outcome->leadErrorMm, 4);
  return texts;
}

}  // namespace shesteran
