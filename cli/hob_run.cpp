/*
 * Turns each hobbing job into a ratio, finds gear trains for it and writes the usual result
 * columns with the deviations added. `TakeHobMachine` reads the machine's data first, so bad data
 * is refused before any job starts. `RunHobJobs` then hands the jobs one by one to a `HobBatch`,
 * which puts each ratio into the shared request and either runs the calculate command or, with
 * --top, lists ranked trains. A job that fails is reported and the next one goes on.
 */
#include "cli/hob_run.h"

#include <algorithm>
#include <ostream>

#include "cli/batch_view.h"
#include "cli/calculator.h"
#include "cli/result_line.h"
#include "core/alternatives/alternatives.h"
#include "core/errors.h"
#include "core/hobbing/helix_outcome.h"
#include "core/hobbing/hob_ratio.h"
#include "core/numbers/number_format.h"
#include "core/threads/job_outcome.h"

namespace shesteran::cli {
namespace {

// What a job adds to the usual columns.
struct HobTexts {
  // `jobRatio` is the ratio as worked out from the job; the ratio column beside it shows the text
  // that the calculation returns.
  std::string job, jobRatio;
  HelixOutcomeTexts helix;  // ppm for every guitar, the rest for the differential
};

// The header line is made by this function too, from empty texts, so a column added here appears
// in both.
LineFields HobFields(const HobTexts& t, const std::string& ratioText, const ResultTexts& fields) {
  LineFields all = {{"job", t.job}, {"jobRatio", t.jobRatio}};
  for (auto& field : RatioFields(ratioText, fields)) all.push_back(std::move(field));
  all.insert(all.end(), {{"ppm", t.helix.ppm},
                         {"helixAngle", t.helix.helixAngle},
                         {"helixErrorArcsec", t.helix.errorArcsec},
                         {"leadErrorMm", t.helix.leadErrorMm}});
  return all;
}

// A job's ratio and, for the differential, its data.
struct PreparedJob {
  // The text goes to the calculation, and the exact value is kept to measure the train that comes
  // back.
  HobRatio ratio;
  std::optional<DifferentialJob> differential;
};

// The feed constant and the normal module are read without a test: `CheckHobOptions` must already
// have made sure that a feed or differential job has them.
PreparedJob Prepare(const HobMachine& m, const HobJobOption& job) {
  switch (job.guitar) {
    case HobGuitar::Index: return {IndexRatio(m.index, m.starts, job.value), std::nullopt};
    case HobGuitar::Feed: return {FeedRatio(*m.feed, job.value), std::nullopt};
    case HobGuitar::Differential: break;
  }
  const DifferentialJob d{m.differential, HelixAngle(job.value), *m.normalModule, m.starts, m.faceWidth};
  return {DifferentialRatio(d.constant, d.helixDegrees, d.normalModule, d.starts), d};
}

HelixOutcomeTexts OutcomeTexts(const PreparedJob& job, const SearchResult& result, Method method) {
  // With no train there is nothing to measure, and all the texts stay empty.
  if (!result.Found(method)) return {};
  const Rational obtained = TrainRatio(result, method);
  if (job.differential) return HelixTexts(HelixOutcomeOf(*job.differential, obtained));
  HelixOutcomeTexts texts;
  // The deviation is worked out in fractions and rounded only at the end. For an exact 1/2 and an
  // obtained 5001/10000 the quotient is 1.0002, which gives 200 ppm.
  texts.ppm = FormatGeneral(NearestExtended((obtained / job.ratio.exact - Rational::Of(1)) * Rational::Of(1000000)));
  return texts;
}

// Compares fractions without a tolerance, so 333/1000 does not pass for 1/3.
bool Exact(const PreparedJob& job, const SearchResult& result, Method method) {
  return result.Found(method) && TrainRatio(result, method) == job.ratio.exact;
}

// The request is shared and changed from job to job: the ratio text stays as the last job left it,
// while the search mode is put back after each one.
class HobBatch {
 public:
  HobBatch(const HobMachine& machine, const Options& o, CalcRequest& request, BatchProgress& progress,
           std::ostream& out, std::ostream& err)
      : machine_(machine), o_(o), request_(request), progress_(progress), out_(out), err_(err) {}

  void Job(const HobJobOption& option) {
    place_ = HobJobText(option) + ": ";
    PreparedJob job;
    try {
      job = Prepare(machine_, option);
    } catch (const InputError& e) {
      // Leaves before the request is touched, so a refused job has no effect on the next.
      return Warn(e.what());
    }
    request_.ratioText = job.ratio.text;
    // The index must be exact: the best train, whatever the settings' mode,
    // unless --first asks for the first one within an accuracy.
    const int mode = request_.settings.SearchMode();
    if (option.guitar == HobGuitar::Index && !o_.accuracy) request_.settings.SetSearchMode(0);
    Calculate(option, job);
    // Without this, a differential or feed job after an index job would also search in mode 0.
    request_.settings.SetSearchMode(mode);
  }

  // A failure outweighs a warning, whichever came first.
  int Status() const { return failed_ ? kErrorReports : warned_ ? kWarnings : kAllCalculated; }
  LineFormat Format() const { return o_.csv ? LineFormat::Csv : o_.json ? LineFormat::Json : LineFormat::Tab; }

 private:
  void Calculate(const HobJobOption& option, const PreparedJob& job) {
    const HobTexts texts{HobJobText(option), job.ratio.text, {}};
    if (o_.top) return Ranked(job, texts, option.guitar == HobGuitar::Index);
    BatchView view(progress_);
    switch (RunCalculateCommand(request_, view, &cache_)) {
      case RunOutcome::Warning: return Warn(view.warning);
      case RunOutcome::Failed: return Report(view.errorReport);
      case RunOutcome::Finished: break;
    }
    // Whether a train was found is read from the text of A, where "-" stands for none.
    const bool found = view.fields.a != "-";
    out_ << FormatLine(HobFields({texts.job, texts.jobRatio, OutcomeTexts(job, view.result, request_.method)},
                                 view.ratioText, view.fields),
                       Format(), found);
    // An index train that misses the ratio is still written, and the warning follows its line. A
    // job with no train at all gets the same warning.
    if (option.guitar == HobGuitar::Index && !Exact(job, view.result, request_.method)) Warn(kNoExactIndexMessage);
  }

  // The --top lines of a job, best first, each with its rank.
  void Ranked(const PreparedJob& job, const HobTexts& texts, bool index) {
    // This path does not go through `RunCalculateCommand`, so the request has to be checked here
    // before the list is made.
    const RequestCheck check = CheckCalcRequest(request_);
    if (check.warning) return Warn(check.warning);
    Alternatives list;
    try {
      list = ListAlternatives(check.checked, *o_.top, &cache_);
    } catch (const ProgramError& e) {
      return Report(std::string(e.what()) + ".");
    }
    const std::string& ratioText = check.checked.ratioText;
    if (list.trains.empty()) {
      // A result holding only the target gives the texts of a line without a train. Its rank is
      // left empty so that the CSV line has as many columns as the header.
      const ResultTexts none = ResultTextsOf(SearchResult{.target = list.target}, list.method);
      LineFields fields = HobFields(texts, ratioText, none);
      if (o_.csv) fields.push_back({"rank", ""});
      out_ << FormatLine(fields, Format(), false);
      if (index) Warn(kNoExactIndexMessage);
      return;
    }
    bool exact = false;
    for (std::size_t k = 0; k < list.trains.size(); ++k) {
      const RankedTrain& r = list.trains[k];
      const SearchResult train{r.a, r.b, r.c, r.d, list.target};
      // One exact train anywhere in the list is enough to hold back the warning after the loop.
      exact = exact || Exact(job, train, list.method);
      const AlternativeTexts alternative = TextsOf(list, k);
      LineFields fields =
          HobFields({texts.job, texts.jobRatio, OutcomeTexts(job, train, list.method)}, ratioText, alternative.fields);
      // In JSON the rank is handed to its own writer instead of being added as a text field. In
      // the tab format no rank field is added.
      if (o_.json) {
        out_ << RankedJsonLine(fields, alternative.rank) << "\n";
        continue;
      }
      if (o_.csv) fields.push_back({"rank", alternative.rank});
      out_ << FormatLine(fields, Format());
    }
    if (index && !exact) Warn(kNoExactIndexMessage);
  }

  void Warn(const std::string& message) {
    // `place_` names the job in front of the message, so `Job` has to set it before anything is
    // reported.
    err_ << place_ << message << "\n";
    warned_ = true;
  }
  void Report(const std::string& text) {
    err_ << place_ << text << "\n";
    failed_ = true;
  }

  const HobMachine& machine_;
  const Options& o_;
  CalcRequest& request_;
  BatchProgress& progress_;
  std::ostream& out_;
  std::ostream& err_;
  TwoPairCache cache_;  // the jobs share the gears and the settings
  std::string place_;
  bool warned_ = false, failed_ = false;
};

}  // namespace

std::optional<HobMachine> TakeHobMachine(const HobOptions& hob) {
  if (hob.jobs.empty()) return std::nullopt;
  try {
    // Missing starts and constants take the defaults written here. The feed constant, the module
    // and the face width stay empty until given.
    HobMachine m{HobStarts(hob.starts.value_or("1")),
                 IndexConstant(hob.indexConstant.value_or("24")),
                 DifferentialConstant(hob.diffConstant.value_or("25/π")),
                 std::nullopt,
                 std::nullopt,
                 std::nullopt};
    if (hob.feedConstant) m.feed = FeedConstant(*hob.feedConstant);
    if (hob.normalModule) m.normalModule = NormalModule(*hob.normalModule);
    if (hob.faceWidth) m.faceWidth = FaceWidth(*hob.faceWidth);
    return m;
  } catch (const InputError& e) {
    // These values come from the command line, so a bad one counts as wrong usage and not as a
    // job's warning.
    throw UsageError(e.what());
  }
}

int RunHobJobs(const HobMachine& machine, const Options& o, CalcRequest& request, int status, bool progressOnTerminal,
               std::ostream& out, std::ostream& err) {
  if (o.csv) {
    LineFields fields = HobFields({}, {}, {});
    // The rank column must be added here under the same conditions as in `Ranked`, or the header
    // would not fit the lines.
    if (o.top) fields.push_back({"rank", ""});
    out << CsvHeader(fields);
  }
  BatchProgress progress(static_cast<int>(o.hob.jobs.size()), progressOnTerminal);
  HobBatch batch(machine, o, request, progress, out, err);
  // A failed output stream ends the loop, since later results could not be written.
  for (std::size_t i = 0; i < o.hob.jobs.size() && out; ++i) {
    progress.BeginRatio(static_cast<int>(i));
    batch.Job(o.hob.jobs[i]);
  }
  // The larger value is the graver one: an earlier kWarnings (2) and a batch with kErrorReports
  // (3) give 3. The stream is not flushed here, and `EndOutput` is not called.
  return std::max(status, batch.Status());
}

}  // namespace shesteran::cli
