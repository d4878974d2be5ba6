/*
 * Checks one given train and writes one line per gearbox position. The command line's train text
 * becomes a train, the train is checked against the request, an optional job gives a ratio to
 * compare with, and only then are the positions read and printed. Every step that can refuse its
 * input comes before the first write to `out`, so a refused run leaves no partial result there.
 */
#include "cli/check_run.h"

#include <ostream>

#include "cli/calculator.h"
#include "cli/lathe_fields.h"
#include "core/errors.h"
#include "core/layouts/layout_calc.h"
#include "core/numbers/number_format.h"
#include "core/search/two_pair_limits.h"
#include "core/train_check/check_reading.h"

namespace shesteran::cli {
namespace {

std::string FractionText(const Rational& r) { return r.Numerator().ToDecimal() + "/" + r.Denominator().ToDecimal(); }

struct Checked {
  TrainToCheck train;
  TrainCheck check;
};

// `withJob` must be true only when `o.ratios` has an element, since the first one is read
// unchecked. The job and position texts stay unset when their flag is false.
CheckTexts TextsOf(const Options& o, const Checked& c, const PositionReading& r, bool withJob, bool named) {
  CheckTexts texts;
  texts.train = *o.check;
  texts.exact = FractionText(c.check.exact);
  if (withJob) texts.job = o.ratios[0];
  texts.lead = r.lead;
  texts.tpi = r.tpi;
  texts.outcome = r.outcome;
  texts.thouPerInch = r.inch.thouPerInch;
  texts.thouPerFoot = r.inch.thouPerFoot;
  if (named) texts.position = r.position;
  return texts;
}

}  // namespace

int RunCheck(const Options& o, const std::optional<JobMode>& mode, const CalcRequest& request, bool withGears,
             std::ostream& out, std::ostream& err) {
  Checked c;
  try {
    c.train = ParseTrainText(*o.check, o.layout == LayoutChoice::Idler);
  } catch (const InputError& e) {
    err << "shesteran-calc: " << e.what() << "\n" << kUsage << "\n";
    return kBadOptions;
  }
  try {
    std::optional<ThirdPairLimits> third;
    // The text of --pair3 is read on top of defaults that come from the two-pair limits in the
    // settings. Without the option `third` stays empty.
    if (o.pair3) third = ParseThirdPairLimits(*o.pair3, DefaultThirdPairLimits(ReadTwoPairLimits(request.settings)));
    c.check = CheckTrain(c.train, request, withGears, third);
  } catch (const ProgramError& e) {
    err << e.what() << ".\n";
    return kErrorReports;
  }
  std::optional<JobRatio> job;
  if (!o.ratios.empty()) {
    try {
      // Only the first ratio is used. The check is finished by now, but a refused job still ends
      // the run with its warning alone.
      job = RatioOfJob(o.ratios[0], mode.value_or(JobMode{}));
    } catch (const InputError& e) {
      err << e.what() << "\n";
      return kWarnings;
    }
  }
  const Gearbox positions = mode && mode->gearbox ? *mode->gearbox : DefaultGearbox();
  const std::optional<Rational> perRatio = mode ? LeadPerRatio(*mode, Rational::Of(1)) : std::nullopt;
  for (const PositionReading& r : ReadCheckedTrain(c.train, job, perRatio, positions))
    out << CheckLine(TextsOf(o, c, r, job.has_value(), mode && mode->gearbox), c.check, o.json);
  // The status follows the rules check alone. How the lead compares with the job's appears in the
  // lines and does not change it.
  return c.check.Passes() ? kAllCalculated : kTrainBreaks;
}

}  // namespace shesteran::cli
