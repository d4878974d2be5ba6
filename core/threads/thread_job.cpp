/*
 * Checks the typed texts of a job and a machine and derives the exact guitar ratio from them.
 * ComputeJobRatio turns the texts into a lead and a lead per ratio, both in mm, and RatioForLead
 * divides them and writes the texts. The factor π stays apart as a flag until JobRatio::Exact
 * multiplies it in, so the stored fraction remains exact for worms too.
 */
#include "core/threads/thread_job.h"

#include "core/errors.h"
#include "core/exact/exact_number.h"

namespace shesteran {
namespace {

// 25,4 mm to the inch.
Rational Inch() { return Rational::Of(127, 5); }

Rational Positive(const std::string& text, const char* message) {
  const std::optional<Rational> value = ParseExactNumber(text);
  if (!value || value->IsZero()) throw InputError(message);
  return *value;
}

Rational Starts(const std::string& text) {
  const Rational starts = Positive(text, kStartsMessage);
  // Tested after reduction, so 4/2 passes as two starts, while 1,5 is 3/2 and is refused with the
  // same message as a zero.
  if (starts.Reduced().Denominator() != BigNatural(1)) throw InputError(kStartsMessage);
  return starts;
}

const char* ValueMessage(JobKind kind) {
  switch (kind) {
    case JobKind::MetricThread: return kMetricPitchMessage;
    case JobKind::InchThread: return kThreadsPerInchMessage;
    case JobKind::ModuleWorm: return kModuleMessage;
    case JobKind::DiametralWorm: return kDiametralPitchMessage;
  }
  return kMetricPitchMessage;
}

// The lead of one start in mm, without the factor π of the worms.
Rational LeadWithoutPi(JobKind kind, const Rational& value) {
  // The inch kinds count per inch, so their value divides: 11 threads per inch give 127/5 / 11 =
  // 127/55 mm.
  switch (kind) {
    case JobKind::MetricThread:
    case JobKind::ModuleWorm: return value;
    case JobKind::InchThread:
    case JobKind::DiametralWorm: return Inch() / value;
  }
  return value;
}

Rational LeadScrewPitch(const LeadScrew& screw) {
  const Rational value = Positive(screw.value, kLeadScrewMessage);
  // A screw of 4 threads per inch has a pitch of 127/20 = 6,35 mm.
  return screw.unit == LeadScrewUnit::Millimetres ? value : Inch() / value;
}

std::string FractionText(const Rational& fraction) {
  const Rational lowest = fraction.Reduced();
  return lowest.Numerator().ToDecimal() + "/" + lowest.Denominator().ToDecimal();
}

}  // namespace

Rational JobRatio::Exact() const { return withPi ? fraction * PiFraction() : fraction; }

void CheckStarts(const std::string& starts) { Starts(starts); }

void CheckMachine(const Machine& machine) {
  LeadScrewPitch(machine.leadScrew);
  Positive(machine.constant, kConstantMessage);
}

JobRatio ComputeJobRatio(const ThreadJob& job, const Machine& machine) {
  // The value and the starts are read in statements of their own, so a bad value is refused before
  // bad starts.
  const Rational value = Positive(job.value, ValueMessage(job.kind));
  const Rational starts = Starts(job.starts);
  const Rational leadPerRatio = LeadScrewPitch(machine.leadScrew) * Positive(machine.constant, kConstantMessage);
  const bool withPi = job.kind == JobKind::ModuleWorm || job.kind == JobKind::DiametralWorm;
  // The starts multiply the lead: a pitch of 1,25 mm on a 6 mm screw with constant 1 gives 5/24,
  // and two starts give 5/12.
  return RatioForLead(LeadWithoutPi(job.kind, value) * starts, withPi, leadPerRatio);
}

JobRatio RatioForLead(const Rational& leadWithoutPi, bool withPi, const Rational& leadPerRatio) {
  JobRatio ratio;
  ratio.leadPerRatio = leadPerRatio;
  ratio.fraction = (leadWithoutPi / leadPerRatio).Reduced();
  ratio.withPi = withPi;
  // Exact() reads the fraction and the π flag, so both must be set before this line.
  ratio.value = NearestExtended(ratio.Exact());
  ratio.text = ratio.withPi ? DecimalRatioText(ratio.Exact()) : RatioTextOf(ratio.fraction);
  // The eye text keeps π as a sign, where the text above needs digits: module 2 on a 6 mm screw
  // shows as π·1/3.
  ratio.exactText = (ratio.withPi ? "π·" : "") + FractionText(ratio.fraction);
  return ratio;
}

}  // namespace shesteran
