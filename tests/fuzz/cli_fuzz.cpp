// shesteran-calc on fuzzed command lines, standard input and files: the option
// parser either refuses the line (exit status 64) or gives coherent options
// that the calculator runs; the run always ends with one of its documented
// exit statuses, the worst outcome of its setup and its ratios (settings that
// do not load whole end it before any line); and its output
// (tab-separated, JSON or CSV) holds exactly the lines the calculation gives,
// in order: for each ratio the calculate command's result, for each thread job
// the job's ratio and the calculate command's result for it with the lead it
// cuts, for --top the ranked list of each (whose first train, in best-result
// mode, is the calculate command's).
//
// --suggest is left to the parser: it computes a chart for every gear that
// could be bought, which takes the instrumented build most of a minute.
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/calculator.h"
#include "cli/options.h"
#include "cli_output.h"
#include "core/alternatives/alternatives.h"
#include "core/calc/calc_run.h"
#include "core/chart/thread_chart.h"
#include "core/chart/thread_series.h"
#include "core/common/text_limit.h"
#include "core/errors.h"
#include "core/search/search_result.h"
#include "core/settings/settings_validation.h"
#include "core/threads/job_outcome.h"
#include "core/threads/job_text.h"
#include "core/threads/thread_job.h"
#include "data/config/config_file.h"
#include "data/files/file_exists.h"
#include "data/gear_set/gear_set.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "scratch_dir.h"
#include "search_input.h"
#include "support/recording_view.h"

using namespace shesteran;
using namespace shesteran::fuzz;
using namespace shesteran::cli;

namespace {

// The files a command line can name, in the scratch directory, which is the
// current directory of the run ("rdq_pm.cfg" is read when --config is not given).
const char* const kFileNames[] = {"set.pmz", "other.cfg", "rdq_pm.cfg", "missing.pmz", "."};

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// A gear-set file: three header lines and gear lines, or any bytes.
std::string GearSetText(FuzzInput& in) {
  if (in.Byte() >= 224) return in.Bytes(64);
  std::vector<std::string> lines = {"M", "T", std::to_string(in.Int(0, 300))};
  for (const std::string& gear : GearEntries(in, 40)) lines.push_back(gear);
  return Lines(lines);
}

// A settings file: thirteen lines, mostly in range, or any bytes.
std::string ConfigText(FuzzInput& in) {
  if (in.Byte() >= 224) return in.Bytes(64);
  std::vector<std::string> lines;
  for (int i = 0; i < 4; ++i) lines.push_back(std::to_string(in.Int(0, 520)));
  for (int i = 0; i < 4; ++i) lines.push_back(DecimalText(in));
  for (int i = 0; i < 2; ++i) lines.push_back(std::to_string(in.Int(0, 30)));
  lines.push_back(DecimalText(in));
  lines.push_back(std::to_string(in.Int(-2, 2)));
  lines.push_back(std::to_string(in.Int(-2, 2)));
  if (in.Byte() >= 240) lines.resize(in.Int(0, 12));
  return Lines(lines);
}

void WriteFiles(FuzzInput& in) {
  const ScratchDir& dir = Scratch();
  for (const char* name : {"set.pmz", "other.cfg", "rdq_pm.cfg"}) std::filesystem::remove(dir.Path(name));
  if (in.Byte() % 4 != 0) dir.Write("set.pmz", GearSetText(in));
  if (in.Byte() % 2 == 0) dir.Write("other.cfg", ConfigText(in));
  if (in.Byte() % 4 == 0) dir.Write("rdq_pm.cfg", ConfigText(in));
}

std::string GearListText(FuzzInput& in) {
  std::string list;
  for (const std::string& gear : GearEntries(in, 24)) list += (list.empty() ? "" : ",") + gear;
  if (in.Byte() >= 240) list += ",";
  return list;
}

// A thread job, a lead screw or a series as a command line writes them.
std::string JobText(FuzzInput& in) {
  static const char* const texts[] = {"1,25mm", "1.5mm", "11tpi",  "m2",  "dp10",  "6mm",  "4tpi", "0mm",
                                      "m0",     "dp0",   "3 mm",   "abc", "1/2mm", "M1,5", "8TPI", "mm",
                                      "metric", "inch",  "module", "dp",  "all",   "2",    "0,1",  "-1"};
  if (in.Byte() >= 232) return in.Spelled(8, "0123456789,.mtpid /");
  return in.Pick(texts);
}

// One argument: an option (sometimes with "=value"), or a value of some kind.
std::string Argument(FuzzInput& in) {
  static const char* const options[] = {"--gears",    "--set",   "--sum",     "--method",     "--config",
                                        "--best",     "--first", "--json",    "--help",       "--version",
                                        "--",         "-",       "--gear",    "-x",           "--best=1",
                                        "--json=",    "--top",   "--csv",     "--lead-screw", "--starts",
                                        "--constant", "--chart", "--suggest", "--tolerance"};
  static const char* const methods[] = {"single", "two", "Two", ""};
  const std::uint8_t kind = in.Byte();
  switch (kind % 9) {
    case 0:
    case 1: {
      const std::string option = in.Pick(options);
      if (kind >= 128 && option.size() > 2) return option + "=" + Argument(in);
      return option;
    }
    case 2: return GearListText(in);
    case 3: return in.Pick(kFileNames);
    case 4: return std::to_string(in.Int(-10, 520));
    case 5: return in.Pick(methods);
    case 6: return kind >= 200 ? in.Bytes(16) : DecimalText(in);
    case 7: return JobText(in);
    default: return RatioText(in);
  }
}

std::string StandardInput(FuzzInput& in) {
  if (in.Byte() >= 224) return in.Bytes(64);
  std::string text;
  const int lines = in.Int(0, 6);
  for (int i = 0; i < lines; ++i) {
    text += in.Byte() % 3 == 0 ? JobText(in) : RatioText(in);
    text += in.Byte() % 2 ? "\r\n" : "\n";
  }
  if (in.Byte() % 4 == 0) text += RatioText(in);  // a last line without its end
  return text;
}

// Nothing outside the scratch directory is read.
Options Confined(Options o) {
  for (std::optional<std::string>* file : {&o.setFile, &o.configFile})
    if (*file && (*file)->find('/') != std::string::npos) **file = "missing.pmz";
  return o;
}

// The ratios in order, "-" giving the lines of standard input (a CR before
// the line end dropped, a byte-order mark at the start and blank lines
// skipped), each cut to 255 characters as the ratio box cuts it.
std::vector<std::string> RatioTexts(const std::vector<std::string>& ratios, const std::string& input) {
  std::vector<std::string> texts;
  bool inputRead = false;
  for (const std::string& ratio : ratios) {
    if (ratio != "-") {
      texts.push_back(CutText(ratio));
      continue;
    }
    if (inputRead) continue;
    inputRead = true;
    std::size_t start = 0;
    while (start < input.size()) {
      std::size_t end = input.find('\n', start);
      if (end == std::string::npos) end = input.size();
      std::string line = input.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (start == 0 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
      if (line.find_first_not_of(" \t") != std::string::npos) texts.push_back(CutText(line));
      start = end + 1;
    }
  }
  return texts;
}

// The calculate command's view, keeping the search's result as well.
class ResultView : public testing::RecordingView {
 public:
  ResultView() { sink.keepLog = false; }
  SearchResult result;
  void TakeSearchResult(const SearchResult& found) override { result = found; }
};

Fields WithFound(Fields fields, bool json, const ResultTexts& shown) {
  if (json) fields.emplace_back("found", shown.ratio != kNoGearsText ? "true" : "false");
  return fields;
}

Fields ResultFields(const std::string& ratio, const ResultTexts& f) {
  return {{"ratio", ratio}, {"a", f.a}, {"b", f.b}, {"c", f.c}, {"d", f.d}, {"obtained", f.ratio}, {"error", f.error}};
}

// What the run must give: its exit status and its lines.
struct Expected {
  int status = kAllCalculated;
  bool warned = false, failed = false;
  std::vector<Fields> lines;
  void End() { status = failed ? kErrorReports : warned ? kWarnings : kAllCalculated; }
};

Expected Ending(int status) {
  Expected e;
  e.status = status;
  return e;
}

// The machine of --lead-screw, checked as the threads dialog checks it; nothing on a refusal.
std::optional<Machine> JobMachine(const Options& o) {
  const std::optional<LeadScrew> screw = ParseLeadScrewText(*o.leadScrew);
  if (!screw || (o.chart && !SeriesKinds(*o.chart))) return std::nullopt;
  const Machine machine{*screw, o.constant.value_or("1")};
  try {
    CheckMachine(machine);
    CheckStarts(o.starts.value_or("1"));
    if (o.tolerance) ToleranceFraction(*o.tolerance);
  } catch (const InputError&) {
    return std::nullopt;
  }
  return machine;
}

// One ratio through the calculate command; its result when it finished.
std::optional<ResultView> Calculate(CalcRequest& request, const std::string& ratio, Expected& e) {
  request.ratioText = ratio;
  ResultView view;
  switch (RunCalculateCommand(request, view)) {
    case RunOutcome::Warning: e.warned = true; return std::nullopt;
    case RunOutcome::Failed: e.failed = true; return std::nullopt;
    case RunOutcome::Finished: return view;
  }
  return std::nullopt;
}

// The ranked list of the request's ratio once the calculate command has
// finished it: empty exactly when the command found no train, and its first
// train, in best-result mode, the one the command found.
Alternatives RankedList(const Options& o, const CalcRequest& request, const ResultView& view) {
  Alternatives list;
  try {
    list = ListAlternatives(CheckCalcRequest(request).checked, *o.top);
  } catch (const ProgramError&) {
    Fail("the ranked list fails where the calculation does not");
  }
  Check(list.trains.empty() == (view.fields.ratio == kNoGearsText),
        "the ranked list is empty exactly when the calculation finds no train");
  if (!list.trains.empty() && request.settings.SearchMode() != 1)
    Check(ResultFields(view.ratioText, TextsOf(list, 0).fields) == ResultFields(view.ratioText, view.fields),
          "the first train of the ranked list is the one the best-result mode finds");
  return list;
}

Fields JobLine(const std::string& jobText, const JobRatio& ratio, const std::string& ratioText,
               const ResultTexts& shown, const JobOutcomeTexts& outcome) {
  Fields line = {{"job", jobText}, {"jobRatio", ratio.text}};
  for (auto& field : ResultFields(ratioText, shown)) line.push_back(field);
  line.emplace_back("lead", outcome.lead);
  line.emplace_back("ppm", outcome.ppm);
  return line;
}

// A job's line, or with --top a line per train of its ranked list, each with the lead it cuts.
void ExpectJob(const Options& o, const Machine& machine, CalcRequest& request, const std::string& jobText,
               Expected& e) {
  const std::optional<ThreadJob> job = ParseJobText(jobText, o.starts.value_or("1"));
  if (!job) return void(e.warned = true);
  JobRatio ratio;
  try {
    ratio = ComputeJobRatio(*job, machine);
  } catch (const InputError&) {
    return void(e.warned = true);
  }
  const std::optional<ResultView> view = Calculate(request, ratio.text, e);
  if (!view) return;
  const Method method = request.method;
  if (!o.top) {
    const JobOutcomeTexts outcome = OutcomeTexts(OutcomeOf(ratio, view->result, method));
    return e.lines.push_back(
        WithFound(JobLine(jobText, ratio, view->ratioText, view->fields, outcome), o.json, view->fields));
  }
  const Alternatives list = RankedList(o, request, *view);
  if (list.trains.empty()) {
    Fields line = JobLine(jobText, ratio, view->ratioText, view->fields, JobOutcomeTexts{});
    if (o.json) line.emplace_back("found", "false");
    if (o.csv) line.emplace_back("rank", "");
    return e.lines.push_back(line);
  }
  for (std::size_t k = 0; k < list.trains.size(); ++k) {
    const RankedTrain& r = list.trains[k];
    const AlternativeTexts t = TextsOf(list, k);
    const SearchResult train{r.a, r.b, r.c, r.d, list.target};
    Fields line = JobLine(jobText, ratio, view->ratioText, t.fields, OutcomeTexts(OutcomeOf(ratio, train, method)));
    if (o.json) line.insert(line.end(), {{"found", "true"}, {"rank", t.rank}});
    if (o.csv) line.emplace_back("rank", t.rank);
    e.lines.push_back(line);
  }
}

// The ranked list of one ratio, a line per train.
void ExpectList(const Options& o, CalcRequest& request, const std::string& ratio, Expected& e) {
  const std::optional<ResultView> view = Calculate(request, ratio, e);
  if (!view) return;
  const Alternatives list = RankedList(o, request, *view);
  if (list.trains.empty()) {
    Fields line = ResultFields(view->ratioText, view->fields);
    if (o.json) line.insert(line.end(), {{"found", "false"}, {"count", "0"}});
    if (o.csv) line.insert(line.end(), {{"rank", ""}, {"exact", ""}, {"deviation", ""}, {"ppm", ""}, {"count", "0"}});
    return e.lines.push_back(line);
  }
  for (std::size_t k = 0; k < list.trains.size(); ++k) {
    const AlternativeTexts t = TextsOf(list, k);
    Fields line = ResultFields(view->ratioText, t.fields);
    if (o.json) {
      line.insert(
          line.end(),
          {{"found", "true"}, {"rank", t.rank}, {"exact", t.exact}, {"deviation", t.deviation}, {"ppm", t.ppm}});
      if (k == 0) line.emplace_back("count", std::to_string(list.count));
    }
    if (o.csv)
      line.insert(line.end(), {{"rank", t.rank},
                               {"exact", t.exact},
                               {"deviation", t.deviation},
                               {"ppm", t.ppm},
                               {"count", std::to_string(list.count)}});
    e.lines.push_back(line);
  }
}

// Settings, gears and every ratio or job through the calculation, one at a time.
Expected Expect(const Options& o, const std::string& input) {
  std::optional<std::string> accuracy = o.accuracy;
  if (accuracy && !CheckDecimalText(*accuracy)) return Ending(kBadOptions);
  std::optional<Machine> machine;
  if (o.leadScrew && !(machine = JobMachine(o))) return Ending(kBadOptions);

  Expected e;
  CalcRequest request;
  // Settings that do not load whole end the run before any train.
  try {
    if (o.configFile && !FileExists(*o.configFile)) throw FileError(2, "File not found");
    LoadConfigFile(request.settings, o.configFile.value_or(kConfigFileName));
  } catch (const ProgramError&) {
    return Ending(kErrorReports);
  }
  if (o.best) request.settings.SetSearchMode(0);
  if (accuracy) request.settings.SetAccuracy(*accuracy), request.settings.SetSearchMode(1);

  GearSet set;
  if (o.setFile) {
    try {
      LoadGearSet(*o.setFile, set);
    } catch (const ProgramError&) {
      return Ending(kErrorReports);
    }
  } else {
    std::string rest = *o.gears;
    for (std::size_t comma; !rest.empty(); rest = comma == std::string::npos ? "" : rest.substr(comma + 1)) {
      comma = rest.find(',');
      e.warned |= set.gears.AddGear(rest.substr(0, comma)).has_value();
    }
  }
  request.gears = set.gears.Entries();
  request.sumText = CutText(o.sum.value_or(set.meshingSum));
  request.method = o.method;

  std::vector<std::string> items = RatioTexts(o.ratios, input);
  if (o.chart) {
    const std::vector<JobKind> kinds = *SeriesKinds(*o.chart);
    for (const JobKind kind : kinds)
      for (const ThreadJob& job : SeriesJobs(kind, DefaultSeriesText(kind), o.starts.value_or("1")))
        items.push_back(JobText(job));
  }
  for (const std::string& item : items) {
    if (machine) ExpectJob(o, *machine, request, item, e);
    else if (o.top) ExpectList(o, request, item, e);
    else if (const std::optional<ResultView> view = Calculate(request, item, e))
      e.lines.push_back(WithFound(ResultFields(view->ratioText, view->fields), o.json, view->fields));
  }
  e.End();
  return e;
}

// The output read back; a tab line's names are those of the mode.
std::vector<Fields> ReadOutput(const Options& o, const std::string& out) {
  if (o.csv) return ReadCsvRecords(out);
  if (o.json) return ReadJsonLines(out);
  if (o.leadScrew)
    return ReadTabLines(out, {"job", "jobRatio", "ratio", "a", "b", "c", "d", "obtained", "error", "lead", "ppm"});
  return ReadTabLines(out, {"ratio", "a", "b", "c", "d", "obtained", "error"});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool inScratch = (std::filesystem::current_path(Scratch().Root()), true);
  (void)inScratch;
  FuzzInput in(data, size);
  WriteFiles(in);
  std::vector<std::string> args;
  const int count = in.Int(0, 10);
  for (int i = 0; i < count; ++i) {
    // An argument of a real command line ends at its first NUL.
    const std::string arg = Argument(in);
    args.push_back(arg.substr(0, arg.find('\0')));
  }
  const std::string input = StandardInput(in);

  Options options;
  try {
    options = ParseOptions(args);
  } catch (const UsageError& e) {
    Check(*e.what() != '\0', "a refused command line says why");
    return 0;  // shesteran-calc ends with 64 here
  }
  if (options.help || options.version) return 0;
  Check(options.gears.has_value() != options.setFile.has_value(), "gears come from --gears or from --set");
  Check(!(options.best && options.accuracy), "--best and --first exclude each other");
  Check(!(options.json && options.csv), "--json and --csv exclude each other");
  Check(!(options.top && options.suggest), "--top and --suggest exclude each other");
  Check(options.leadScrew || !(options.chart || options.starts || options.constant), "job options need --lead-screw");
  Check(options.chart ? options.ratios.empty() : !options.ratios.empty(), "ratios or jobs, or else a chart");
  Check(options.chart || !options.suggest, "--suggest needs --chart");
  if (options.suggest) return 0;

  options = Confined(options);
  std::istringstream stdinStream(input);
  std::ostringstream out, err;
  const int status = RunCalculator(options, stdinStream, out, err, false);
  Check(status == kAllCalculated || status == kWarnings || status == kErrorReports || status == kBadOptions,
        "the exit status is one of the documented ones");

  const Expected want = Expect(options, input);
  Check(status == want.status, "the exit status is the worst outcome of the setup and the ratios");
  Check((status == kAllCalculated) == err.str().empty(), "messages on standard error exactly when not all went well");
  const std::vector<Fields> lines = ReadOutput(options, out.str());
  Check(lines.size() == want.lines.size(), "one line per ratio or job the calculation finished, or per train listed");
  for (std::size_t i = 0; i < lines.size(); ++i)
    Check(lines[i] == want.lines[i], "each line holds what the calculation gives, under the mode's names");
  return 0;
}
