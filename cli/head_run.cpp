/*
 * Runs the dividing head's jobs once their options are parsed. The head is built first; then
 * either the single helix train goes through the calculate command, or each division job is
 * indexed and written by one `HeadRun`. A refused division is reported and the next one still
 * runs, while a failed output stream stops the loop. After the head is built, every path ends in
 * `EndOutput`, which may replace the status by kWriteFailed.
 */
#include "cli/head_run.h"

#include <cerrno>
#include <ostream>

#include "cli/calculator.h"
#include "cli/head_lines.h"
#include "cli/head_machine.h"
#include "cli/options.h"
#include "cli/quoted_text.h"
#include "cli/ratio_items.h"
#include "core/calc/calc_run.h"
#include "core/calc/quiet_view.h"
#include "core/dividing_head/angle_text.h"
#include "core/errors.h"
#include "core/numbers/number_format.h"
#include "core/threads/job_outcome.h"
#include "data/config/config_file.h"
#include "data/files/file_error.h"
#include "data/files/file_exists.h"

namespace shesteran::cli {
namespace {

// The limit is on how many numbers a range holds: 1..100000 passes with a difference of 99999, and
// 1..100001 is refused.
constexpr long long kMaxRange = 100000;

struct Range {
  long long from = 0, to = 0;
};

// "2..400": nothing when the text is no range at all, a warning when it is a
// range that cannot be listed.
std::optional<Range> RangeOf(const std::string& text) {
  const std::size_t dots = text.find("..");
  if (dots == std::string::npos) return std::nullopt;
  // Gives 0 for whatever is not a plain number of at most nine digits, a length that `stoll` can
  // always hold. The test on the range then refuses it: "2.." becomes {2, 0}, where the end is
  // below the start.
  const auto whole = [](std::string part) -> long long {
    while (!part.empty() && part.front() == ' ') part.erase(0, 1);
    while (!part.empty() && part.back() == ' ') part.pop_back();
    if (part.empty() || part.size() > 9 || part.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoll(part);
  };
  const Range r{whole(text.substr(0, dots)), whole(text.substr(dots + 2))};
  if (r.from < 1 || r.to < r.from || r.to - r.from >= kMaxRange) throw InputError(kRangeMessage);
  return r;
}

// Keeps references to the options, the head and the streams, so these must outlive it. The trains
// are set up once from the head and shared by all jobs.
class HeadRun {
 public:
  HeadRun(const HeadOptions& o, const DividingHead& head, std::ostream& out, std::ostream& err)
      : o_(o), head_(head), trains_(head), out_(out), err_(err) {}

  void Job(const RatioItem& item) {
    // Set before anything can throw, since both the handler below and `Warn` read it.
    place_ = PlaceOf(item);
    try {
      if (const std::optional<Range> range = RangeOf(item.text)) {
        // A range asks for one line per number, and a failed stream ends it early instead of
        // indexing up to 100000 numbers for nothing.
        for (long long n = range->from; n <= range->to && out_; ++n)
          Write(std::to_string(n), IndexDivisions(head_, trains_, Rational::Of(n)), 1);
        return;
      }
      const Indexing indexing = IndexDivisions(head_, trains_, ParseDivisions(item.text));
      Write(item.text, indexing, IndexingLines(indexing));
    } catch (const InputError& e) {
      // An argument's message names it; a line of standard input is named by its place.
      Warn(place_.empty() ? Quoted(item.text) + ": " + e.what() : e.what());
    }
  }

  void Warn(const std::string& message) {
    err_ << place_ << message << "\n";
    warned_ = true;
  }

  LineFormat Format() const { return o_.csv ? LineFormat::Csv : o_.json ? LineFormat::Json : LineFormat::Tab; }
  bool Warned() const { return warned_; }

 private:
  void Write(const std::string& job, const Indexing& indexing, std::size_t lines) {
    // Keeps the index within the answers there are. An indexing of kind none counts as one line,
    // so it is still written, marked as not found.
    lines = std::min(lines, IndexingLines(indexing));
    for (std::size_t k = 0; k < lines; ++k)
      out_ << FormatLine(IndexingFields(job, indexing, k), Format(), indexing.kind != IndexingKind::None);
  }

  const HeadOptions& o_;
  const DividingHead& head_;
  const HeadTrains trains_;
  std::ostream& out_;
  std::ostream& err_;
  std::string place_;
  bool warned_ = false;
};

// The settings of the helix's calculation: --config, or rdq_pm.cfg here when
// it exists; false when the file did not load whole (reported).
bool LoadHelixSettings(const HeadOptions& o, CalcSettings& settings, std::ostream& err) {
  const std::string fileName = o.configFile.value_or(kConfigFileName);
  int line = 0;
  try {
    // Only a file named by --config has to exist; a missing default file raises no error here.
    if (o.configFile && !FileExists(fileName)) throw FileErrorFromErrno(ENOENT);
    LoadConfigFile(settings, fileName, line);
  } catch (const ProgramError& e) {
    // The line number is shown only when the loader has set one above 0.
    err << Shortened(fileName) << (line > 0 ? ":" + std::to_string(line) : "") << ": " << e.what() << ".\n";
    return false;
  }
  return true;
}

// The helix's train through the calculate command, as a thread job's.
int Helix(const HeadOptions& o, const DividingHead& head, std::ostream& out, std::ostream& err) {
  HelixRatio helix;
  try {
    helix = HelixFromText(head.ratio, *o.tableScrew, *o.helix);
  } catch (const InputError& e) {
    err << e.what() << "\n";
    return EndOutput(out, err, kWarnings);
  }
  CalcRequest request;
  if (!LoadHelixSettings(o, request.settings, err)) return EndOutput(out, err, kErrorReports);
  for (int gear : head.gears) request.gears.push_back(std::to_string(gear));
  request.ratioText = helix.text;
  request.method = Method::TwoPair;
  QuietView view;
  const LineFormat format = o.csv ? LineFormat::Csv : o.json ? LineFormat::Json : LineFormat::Tab;
  // The header waits until the helix and the settings are accepted, so a refusal of either leaves
  // `out` empty. A warning from the calculation itself comes after the header.
  if (o.csv) out << CsvHeader(HelixFields({}, {}, {}, {}, {}));
  switch (RunCalculateCommand(request, view)) {
    case RunOutcome::Warning: err << view.warning << "\n"; return EndOutput(out, err, kWarnings);
    case RunOutcome::Failed: err << view.errorReport << "\n"; return EndOutput(out, err, kErrorReports);
    case RunOutcome::Finished: break;
  }
  std::string lead = "-", ppm = "-";
  // When no train is found, the lead and the deviation stay "-", the line is still written, and
  // the run counts as calculated.
  const bool found = view.result.Found(Method::TwoPair);
  if (found) {
    const HelixOutcome outcome = HelixOutcomeOf(helix, TrainRatio(view.result, Method::TwoPair));
    lead = FormatGeneral(outcome.lead);
    ppm = FormatGeneral(outcome.ppm);
  }
  out << FormatLine(HelixFields(*o.helix, view.ratioText, view.fields, lead, ppm), format, found);
  return EndOutput(out, err, kAllCalculated);
}

}  // namespace

int RunHeadJobs(const HeadOptions& o, std::istream& in, std::ostream& out, std::ostream& err) {
  DividingHead head;
  try {
    head = HeadFromOptions(o);
  } catch (const UsageError& e) {
    err << "shesteran-calc: " << e.what() << "\n" << kUsage << "\n";
    return kBadOptions;
  } catch (const ProgramError& e) {
    err << Shortened(*o.setFile) << ": " << e.what() << ".\n";
    return kErrorReports;
  }
  if (o.helix) return Helix(o, head, out, err);
  HeadRun run(o, head, out, err);
  // An empty indexing has the same field names as a real one, which is all the header needs.
  if (o.csv) out << CsvHeader(IndexingFields({}, Indexing{}, 0));
  for (const RatioItem& item : RatioItems(o.jobs, in)) {
    run.Job(item);
    if (!out) break;
  }
  // One warning is enough for kWarnings, even when the other jobs gave their lines.
  return EndOutput(out, err, run.Warned() ? kWarnings : kAllCalculated);
}

}  // namespace shesteran::cli
