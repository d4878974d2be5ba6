#include "cli/check_run.h"

#include <ostream>

#include "cli/calculator.h"
#include "cli/lathe_fields.h"
#include "core/errors.h"
#include "core/numbers/number_format.h"
#include "core/threads/inch_readings.h"

namespace shesteran::cli {
namespace {

std::string FractionText(const Rational& r) { return r.Numerator().ToDecimal() + "/" + r.Denominator().ToDecimal(); }

struct Checked {
  TrainToCheck train;
  TrainCheck check;
};

// The readings of the train on one position: against the job, or the lead
// alone.
CheckTexts TextsOn(const Options& o, const Checked& c, const std::optional<JobRatio>& job,
                   const std::optional<JobMode>& mode, const GearboxPosition& position) {
  CheckTexts texts;
  texts.train = *o.check;
  texts.exact = FractionText(c.check.exact);
  if (job) {
    texts.job = o.ratios[0];
    const std::optional<JobOutcome> lead =
        OutcomeOf(ThroughPosition(*job, position.ratio), c.train.teeth, c.train.method);
    texts.outcome = OutcomeTexts(lead);
    const InchReadingTexts inch = InchReadingTextsOf(lead);
    texts.lead = texts.outcome.lead;
    texts.tpi = inch.tpi;
    texts.thouPerInch = inch.thouPerInch;
    texts.thouPerFoot = inch.thouPerFoot;
  } else if (const std::optional<Rational> perRatio = mode ? LeadPerRatio(*mode, position.ratio) : std::nullopt) {
    const Rational lead = c.check.exact * *perRatio;
    texts.lead = FormatGeneral(NearestExtended(lead));
    texts.tpi = FormatGeneral(NearestExtended(Rational::Of(127, 5) / lead));
  }
  if (mode && mode->gearbox) texts.position = position.name;
  return texts;
}

}  // namespace

int RunCheck(const Options& o, const std::optional<JobMode>& mode, const CalcRequest& request, bool withGears,
             std::ostream& out, std::ostream& err) {
  Checked c;
  try {
    c.train = ParseTrainText(*o.check);
  } catch (const InputError& e) {
    err << "shesteran-calc: " << e.what() << "\n" << kUsage << "\n";
    return kBadOptions;
  }
  try {
    c.check = CheckTrain(c.train, request, withGears);
  } catch (const ProgramError& e) {
    err << e.what() << ".\n";
    return kErrorReports;
  }
  std::optional<JobRatio> job;
  if (!o.ratios.empty()) {
    try {
      job = RatioOfJob(o.ratios[0], mode.value_or(JobMode{}));
    } catch (const InputError& e) {
      err << e.what() << "\n";
      return kWarnings;
    }
  }
  const Gearbox positions = mode && mode->gearbox ? *mode->gearbox : DefaultGearbox();
  for (const GearboxPosition& position : positions)
    out << CheckLine(TextsOn(o, c, job, mode, position), c.check, o.json);
  return c.check.Passes() ? kAllCalculated : kTrainBreaks;
}

}  // namespace shesteran::cli
