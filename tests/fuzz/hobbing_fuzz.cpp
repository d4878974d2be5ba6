// The hobbing texts and ratios on any input, read as lines: the constant, the
// helix angle, the normal module, the hob's starts, the teeth. An angle read
// is never negative and its degrees, minutes and seconds read back to it; a
// constant read is positive; an index ratio's text is the exact fraction
// C·k/z; a differential ratio's text converts to its extended value, passes
// the ratio check and, taken as the train's ratio, cuts the helix asked for.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/exact/exact_number.h"
#include "core/hobbing/angle_text.h"
#include "core/hobbing/helix_outcome.h"
#include "core/hobbing/hob_constant.h"
#include "core/hobbing/hob_ratio.h"
#include "core/numbers/number_conversion.h"
#include "core/numbers/ratio_input.h"
#include "fuzz_check.h"

using namespace shesteran;
using namespace shesteran::fuzz;

namespace {

std::vector<std::string> Lines(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> lines(5);
  std::size_t line = 0;
  for (std::size_t i = 0; i < size && line < lines.size(); ++i) {
    if (data[i] == '\n') ++line;
    else lines[line] += static_cast<char>(data[i]);
  }
  return lines;
}

void CheckAngle(const std::string& text) {
  const std::optional<Rational> angle = ParseAngleText(text);
  if (!angle) return;
  Check(!angle->Negative(), "an angle read is not negative");
  const long double degrees = NearestExtended(*angle);
  if (degrees > 1e6L) return;
  const std::optional<Rational> back = ParseAngleText(DegreesMinutesSeconds(degrees));
  Check(back.has_value(), "the degrees, minutes and seconds shown read as an angle");
  Check(std::fabs(NearestExtended(*back) - degrees) <= 0.05L / 3600 * (1 + 1e-9L),
        "the angle shown is the angle to a twentieth of a second");
}

void CheckIndex(const std::string& constant, const std::string& starts, const std::string& teeth) {
  try {
    const HobConstant c = IndexConstant(constant);
    const Rational k = HobStarts(starts);
    const HobRatio ratio = IndexRatio(c, k, teeth);
    const std::optional<Rational> z = ParseExactNumber(teeth);
    Check(z && ratio.exact == (c.factor * k / *z).Reduced(), "the index ratio is C·k/z exactly");
    Check(CheckRatioText(ratio.text).passed, "the index ratio's text passes the ratio check");
    Check(ParseRatio(ratio.text) == ratio.value, "the index ratio's text converts to its value");
  } catch (const InputError&) {
  }
}

void CheckDifferential(const std::vector<std::string>& lines) {
  DifferentialJob job;
  HobRatio ratio;
  try {
    job = {DifferentialConstant(lines[0]), HelixAngle(lines[1]), NormalModule(lines[2]), HobStarts(lines[3]),
           std::nullopt};
    ratio = DifferentialRatio(job.constant, job.helixDegrees, job.normalModule, job.starts);
  } catch (const InputError&) {
    return;
  }
  Check(CheckRatioText(ratio.text).passed, "the differential's text passes the ratio check");
  Check(ParseRatio(ratio.text) == ratio.value, "the differential's text converts to its extended value");
  Check(ratio.text.find_first_not_of("0,") != std::string::npos, "the differential's ratio is not zero");
  const HelixOutcome outcome = HelixOutcomeOf(job, *ParseExactNumber(ratio.text));
  if (outcome.helixDegrees)
    Check(std::fabs(outcome.errorArcsec) < 1e-6L, "the ratio's own text cuts the helix asked for");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines = Lines(data, size);
  CheckAngle(lines[1]);
  if (const std::optional<HobConstant> c = ParseHobConstant(lines[0])) {
    Check(!c->factor.IsZero() && !c->factor.Negative(), "a constant read is positive");
    Check(c->piPower >= -1 && c->piPower <= 1, "a constant holds π once at most");
  }
  CheckIndex(lines[0], lines[3], lines[4]);
  CheckDifferential(lines);
  return 0;
}
