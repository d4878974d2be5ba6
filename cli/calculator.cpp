#include "cli/calculator.h"

#include <cerrno>
#include <istream>
#include <ostream>
#include <sstream>

#include "cli/batch_view.h"
#include "cli/check_run.h"
#include "cli/head_run.h"
#include "cli/hob_run.h"
#include "cli/lathe_fields.h"
#include "cli/layout_lines.h"
#include "cli/machine_options.h"
#include "cli/quoted_text.h"
#include "cli/ratio_items.h"
#include "cli/result_line.h"
#include "core/alternatives/alternatives.h"
#include "core/chart/gear_suggestion.h"
#include "core/chart/machine_gear_suggestion.h"
#include "core/chart/thread_chart.h"
#include "core/chart/thread_series.h"
#include "core/common/text_limit.h"
#include "core/errors.h"
#include "core/gearbox/gearbox_solution.h"
#include "core/gearbox/layout_on_gearbox.h"
#include "core/settings/settings_validation.h"
#include "core/threads/job_text.h"
#include "core/threads/thread_job.h"
#include "data/config/config_file.h"
#include "data/files/file_error.h"
#include "data/files/file_exists.h"
#include "data/gear_set/gear_set.h"

namespace shesteran::cli {
namespace {

// The program's messages may hold a carriage return as their line break.
std::string ForTerminal(std::string message) {
  for (char& c : message)
    if (c == '\r') c = '\n';
  return message;
}

struct Outcome {
  bool warned = false;
  bool failed = false;
  std::string place;  // what the messages of the current item start with
  void Warn(std::ostream& err, const std::string& message) {
    err << place << ForTerminal(message) << "\n";
    warned = true;
  }
  // `text` is the message followed by ".", as the error report shows it.
  void Report(std::ostream& err, const std::string& text) {
    err << place << ForTerminal(text) << "\n";
    failed = true;
  }
  int Status() const { return failed ? kErrorReports : warned ? kWarnings : kAllCalculated; }
};

// A file's error as the error report shows it, after the file's name and,
// when a line of it does not convert, the line's number.
std::string FileReport(const std::string& fileName, const ProgramError& e, int line = 0) {
  std::string place = Shortened(fileName);
  if (line > 0) place += ":" + std::to_string(line);
  return place + ": " + e.what() + ".";
}

// The settings file of --config, or rdq_pm.cfg here when it exists. Unlike the
// window, which goes on with what a failed load left, a script gets no train
// of limits nobody asked for: false when the file did not load whole
// (reported).
bool LoadSettings(const Options& o, const std::optional<std::string>& accuracy, CalcSettings& settings,
                  Outcome& outcome, std::ostream& err) {
  const std::string fileName = o.configFile.value_or(kConfigFileName);
  int line = 0;
  try {
    // A name the system cannot even look up is no missing file: the load
    // reports why.
    if (o.configFile && !FileExists(fileName)) throw FileErrorFromErrno(ENOENT);
    LoadConfigFile(settings, fileName, line);
  } catch (const FileError& e) {
    outcome.Report(err, FileReport(fileName, e));
    return false;
  } catch (const ProgramError& e) {
    outcome.Report(err, FileReport(fileName, e, line));
    return false;
  }
  if (o.best) settings.SetSearchMode(0);
  if (accuracy) {
    settings.SetAccuracy(*accuracy);
    settings.SetSearchMode(1);
  }
  return true;
}

GearSet ReadGears(const Options& o, const std::string& profileSet, Outcome& outcome, std::ostream& err) {
  GearSet set;
  if (o.setFile || (!o.gears && !profileSet.empty())) {
    LoadGearSet(o.setFile.value_or(profileSet), set);
    return set;
  }
  std::stringstream list(o.gears.value_or(""));
  std::vector<std::string> entries;
  for (std::string entry; std::getline(list, entry, ',');) entries.push_back(std::move(entry));
  for (const std::string& refusal : set.gears.AddGears(entries)) outcome.Warn(err, refusal);
  return set;
}

// The ranked list of --top for one ratio and the ratio text as checked.
struct RankedLines {
  Alternatives list;
  std::string ratioText;
};

// The calculate command's checks, then the list; nothing when a check or a
// conversion failed (reported).
std::optional<RankedLines> RankedList(const Options& o, const CalcRequest& request, TwoPairCache& cache,
                                      Outcome& outcome, std::ostream& err) {
  const RequestCheck check = CheckCalcRequest(request);
  if (check.warning) {
    outcome.Warn(err, check.warning);
    return std::nullopt;
  }
  try {
    return RankedLines{ListAlternatives(check.checked, *o.top, &cache), check.checked.ratioText};
  } catch (const ProgramError& e) {
    outcome.Report(err, std::string(e.what()) + ".");
    return std::nullopt;
  }
}

// The --top lines of one ratio, best first, in the usual columns.
void ListTrains(const Options& o, const CalcRequest& request, TwoPairCache& cache, Outcome& outcome, std::ostream& out,
                std::ostream& err) {
  const std::optional<RankedLines> ranked = RankedList(o, request, cache, outcome, err);
  if (!ranked) return;
  const Alternatives& list = ranked->list;
  const std::string& ratio = ranked->ratioText;
  if (list.trains.empty()) {
    const ResultTexts none = ResultTextsOf(SearchResult{.target = list.target}, list.method);
    if (o.json) out << JsonNoneLine(ratio, none) << "\n";
    else if (o.csv) out << FormatLine(AlternativeFields(ratio, {"", none, "", "", ""}, 0), LineFormat::Csv);
    else out << FormatLine(RatioFields(ratio, none), LineFormat::Tab);
    return;
  }
  for (std::size_t k = 0; k < list.trains.size(); ++k) {
    const AlternativeTexts texts = TextsOf(list, k);
    if (o.json) out << JsonLine(ratio, texts, k == 0 ? &list.count : nullptr) << "\n";
    else if (o.csv) out << FormatLine(AlternativeFields(ratio, texts, list.count), LineFormat::Csv);
    else out << FormatLine(RatioFields(ratio, texts.fields), LineFormat::Tab);
  }
}

// One ratio, or one thread job, through the calculate command.
class BatchRun {
 public:
  BatchRun(const Options& o, const std::optional<JobMode>& jobs, CalcRequest& request, BatchProgress& progress,
           Outcome& outcome, std::ostream& out, std::ostream& err)
      : o_(o), jobs_(jobs), request_(request), progress_(progress), outcome_(outcome), out_(out), err_(err) {}

  void Ratio(const std::string& text) {
    request_.ratioText = text;
    if (o_.layout) return LayoutRatio();
    BatchView view(progress_);
    if (!Calculate(view)) return;
    out_ << FormatLine(RatioFields(view.ratioText, view.fields), Format(), view.fields.a != "-");
  }

  // The --top lines of one ratio.
  void Trains(const std::string& text) {
    request_.ratioText = text;
    if (o_.layout) return LayoutTrains(nullptr);
    ListTrains(o_, request_, cache_, outcome_, out_, err_);
  }

  void Job(const std::string& jobText) {
    JobRatio ratio;
    try {
      ratio = RatioOfJob(jobText, *jobs_);
    } catch (const InputError& e) {
      return outcome_.Warn(err_, e.what());
    }
    if (jobs_->gearbox && o_.layout)
      return o_.top ? LayoutGearboxTrains(jobText, ratio) : LayoutGearboxJob(jobText, ratio);
    if (jobs_->gearbox) return o_.top ? GearboxTrains(jobText, ratio) : GearboxJob(jobText, ratio);
    request_.ratioText = ratio.text;
    if (o_.layout) return o_.top ? LayoutTrains(&jobText, &ratio) : LayoutJob(jobText, ratio);
    if (o_.top) return JobTrains(jobText, ratio);
    BatchView view(progress_);
    if (!Calculate(view)) return;
    const std::optional<JobOutcome> lead = OutcomeOf(ratio, view.result, request_.method);
    const JobTexts texts{jobText, ratio.text, OutcomeTexts(lead)};
    out_ << FormatLine(LatheJobFields(texts, view.ratioText, view.fields, lead, Extras()), Format(),
                       view.fields.a != "-");
  }

  // A job on every gearbox position: the line of the position that cuts the
  // lead best, or of the first position when none found a train.
  void GearboxJob(const std::string& jobText, const JobRatio& base) {
    const GearboxSolution solution = SolveOnGearbox(base, *jobs_->gearbox, request_, &cache_);
    std::optional<std::size_t> shown = solution.best;
    for (std::size_t k = 0; !shown && k < solution.runs.size(); ++k)
      if (solution.runs[k].outcome == RunOutcome::Finished) shown = k;
    if (!shown) {
      const PositionRun& first = solution.runs.front();
      if (!first.errorReport.empty()) return outcome_.Report(err_, first.errorReport);
      return outcome_.Warn(err_, first.warning);
    }
    const PositionRun& run = solution.runs[*shown];
    const JobTexts texts{jobText, run.ratio.text, OutcomeTexts(run.lead)};
    out_ << FormatLine(LatheJobFields(texts, run.ratioText, run.fields, run.lead, Extras(&(*jobs_->gearbox)[*shown])),
                       Format(), run.lead.has_value());
  }

  LatheExtras Extras(const GearboxPosition* position = nullptr) const {
    const bool inchScrew = jobs_->withScrew && jobs_->machine.leadScrew.unit == LeadScrewUnit::ThreadsPerInch;
    return {position ? &position->name : nullptr, o_.inch, inchScrew};
  }

  // The --top lines of a job: each train of the ranked list with the lead it
  // cuts; JSON and CSV add its rank.
  void JobTrains(const std::string& jobText, const JobRatio& ratio) {
    const std::optional<RankedLines> ranked = RankedList(o_, request_, cache_, outcome_, err_);
    if (!ranked) return;
    const Alternatives& list = ranked->list;
    if (list.trains.empty()) return NoTrainLine(jobText, ratio, list, Extras());
    for (std::size_t k = 0; k < list.trains.size(); ++k) {
      const RankedTrain& r = list.trains[k];
      const SearchResult train{r.a, r.b, r.c, r.d, list.target};
      TrainLine(jobText, ratio, TextsOf(list, k), OutcomeOf(ratio, train, list.method), Extras());
    }
  }

  // The --top lines of a job on a gearbox: the ranked lists of every position
  // merged by the relative error of the lead, then fewer gears, then the
  // order of the gearbox and of each list, and ranked anew.
  void GearboxTrains(const std::string& jobText, const JobRatio& base) {
    struct Entry {
      std::size_t position;
      JobRatio ratio;
      AlternativeTexts texts;
      JobOutcome lead;
      int gears;
    };
    std::vector<Entry> entries;
    std::optional<std::pair<std::size_t, Alternatives>> firstList;
    std::optional<JobRatio> firstRatio;
    std::string warning, report;
    const Gearbox& box = *jobs_->gearbox;
    for (std::size_t p = 0; p < box.size(); ++p) {
      JobRatio ratio;
      CalcRequest request = request_;
      try {
        ratio = ThroughPosition(base, box[p].ratio);
        request.ratioText = ratio.text;
        const RequestCheck check = CheckCalcRequest(request);
        if (check.warning) throw InputError(check.warning);
        Alternatives list = ListAlternatives(check.checked, *o_.top, &cache_);
        for (std::size_t k = 0; k < list.trains.size(); ++k) {
          const RankedTrain& r = list.trains[k];
          const SearchResult train{r.a, r.b, r.c, r.d, list.target};
          const int gears = list.method == Method::SinglePair ? 2 : 4;
          entries.push_back({p, ratio, TextsOf(list, k), *OutcomeOf(ratio, train, list.method), gears});
        }
        if (!firstList) firstList.emplace(p, std::move(list)), firstRatio = ratio;
      } catch (const InputError& e) {
        if (warning.empty()) warning = e.what();
      } catch (const ProgramError& e) {
        if (report.empty()) report = std::string(e.what()) + ".";
      }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
      return CutsBetter(a.lead.relative, a.gears, b.lead.relative, b.gears);
    });
    if (entries.size() > static_cast<std::size_t>(*o_.top)) entries.resize(*o_.top);
    for (std::size_t n = 0; n < entries.size(); ++n) {
      Entry& e = entries[n];
      e.texts.rank = std::to_string(n + 1);
      TrainLine(jobText, e.ratio, e.texts, e.lead, Extras(&box[e.position]));
    }
    if (!entries.empty()) return;
    if (firstList) return NoTrainLine(jobText, *firstRatio, firstList->second, Extras(&box[firstList->first]));
    if (!report.empty()) return outcome_.Report(err_, report);
    outcome_.Warn(err_, warning);
  }

  void TrainLine(const std::string& jobText, const JobRatio& ratio, const AlternativeTexts& texts,
                 const std::optional<JobOutcome>& lead, const LatheExtras& extras) {
    LineFields fields =
        LatheJobFields({jobText, ratio.text, OutcomeTexts(lead)}, ratio.text, texts.fields, lead, extras);
    if (o_.json) {
      out_ << RankedJsonLine(fields, texts.rank) << "\n";
      return;
    }
    if (o_.csv) fields.push_back({"rank", texts.rank});
    out_ << FormatLine(fields, Format());
  }

  void NoTrainLine(const std::string& jobText, const JobRatio& ratio, const Alternatives& list,
                   const LatheExtras& extras) {
    const ResultTexts none = ResultTextsOf(SearchResult{.target = list.target}, list.method);
    LineFields fields = LatheJobFields({jobText, ratio.text, {}}, ratio.text, none, std::nullopt, extras);
    if (o_.csv) fields.push_back({"rank", ""});
    out_ << FormatLine(fields, Format(), false);
  }

  // The gears to buy for the chart's jobs, each solved as its lines are.
  void Suggest(const std::vector<ThreadJob>& jobs) {
    const ChartSetup setup{request_, jobs_->machine, o_.tolerance.value_or("0,1")};
    GearAdvice advice;
    try {
      if (o_.layout || jobs_->gearbox) {
        const MachineSuggestionSetup machine{setup, o_.layout, o_.pair3.value_or(""),
                                             jobs_->gearbox.value_or(DefaultGearbox())};
        advice = SuggestGearsOnMachine(jobs, machine);
      } else {
        advice = SuggestGears(ComputeChart(jobs, setup), setup);
      }
    } catch (const InputError& e) {
      return outcome_.Warn(err_, e.what());
    } catch (const ProgramError& e) {
      return outcome_.Report(err_, std::string(e.what()) + ".");
    }
    for (const GearSuggestion& s : advice.best) out_ << FormatLine(SuggestionFields(s), Format());
    if (const char* message = NoGearMessage(advice)) err_ << message << "\n";
  }

  LineFormat Format() const { return o_.csv ? LineFormat::Csv : o_.json ? LineFormat::Json : LineFormat::Tab; }

 private:
  // The calculate command's checks, then `run` with the checked request;
  // false when a check or a conversion failed (reported).
  template <typename Run>
  bool LayoutCommand(Run run) {
    const RequestCheck check = CheckCalcRequest(request_);
    if (check.warning) {
      outcome_.Warn(err_, check.warning);
      return false;
    }
    try {
      run(LayoutRequest{check.checked, *o_.layout, o_.pair3.value_or("")}, check.checked.ratioText);
    } catch (const ProgramError& e) {
      outcome_.Report(err_, std::string(e.what()) + ".");
      return false;
    }
    return true;
  }

  void LayoutRatio() {
    LayoutCommand([&](const LayoutRequest& request, const std::string& ratio) {
      BatchView view(progress_);
      const LayoutOutcome r = SearchLayout(request, view, layoutCache_);
      out_ << FormatLine(LayoutFields(ratio, LayoutTextsOf(r.train, r.target), Format()), Format(), r.train.Found());
    });
  }

  // A job's line of a layout: the job and its ratio text first, the lead and
  // its deviation last, as for the two methods.
  LineFields LayoutJobFields(const std::string& jobText, const JobRatio& job, const std::string& ratio,
                             const LayoutTrain& train, long double target) {
    LineFields fields = {{"job", jobText}, {"jobRatio", job.text}};
    for (auto& field : LayoutFields(ratio, LayoutTextsOf(train, target), Format())) fields.push_back(field);
    const JobOutcomeTexts outcome = OutcomeTexts(LayoutJobOutcome(job, train));
    fields.insert(fields.end(), {{"lead", outcome.lead}, {"ppm", outcome.ppm}});
    return fields;
  }

  // A layout's job line on a gearbox: the position that cuts the lead best,
  // or the first position that ran when none found a train.
  void LayoutGearboxJob(const std::string& jobText, const JobRatio& base) {
    const Gearbox& box = *jobs_->gearbox;
    const LayoutGearboxSolution solution =
        SolveLayoutOnGearbox(base, box, {request_, *o_.layout, o_.pair3.value_or("")}, layoutCache_);
    std::optional<std::size_t> shown = solution.best;
    for (std::size_t k = 0; !shown && k < solution.runs.size(); ++k)
      if (solution.runs[k].warning.empty() && solution.runs[k].errorReport.empty()) shown = k;
    if (!shown) {
      const LayoutPositionRun& first = solution.runs.front();
      if (!first.errorReport.empty()) return outcome_.Report(err_, first.errorReport);
      return outcome_.Warn(err_, first.warning);
    }
    const LayoutPositionRun& run = solution.runs[*shown];
    LineFields fields = LayoutJobFields(jobText, run.ratio, run.ratioText, run.train, run.target);
    fields.insert(fields.begin() + 1, {"position", box[*shown].name});
    out_ << FormatLine(fields, Format(), run.train.Found());
  }

  // The --top lines of a layout's job on a gearbox: the positions' ranked
  // lists merged as for the two methods.
  void LayoutGearboxTrains(const std::string& jobText, const JobRatio& base) {
    const Gearbox& box = *jobs_->gearbox;
    const LayoutGearboxList list =
        ListLayoutOnGearbox(base, box, {request_, *o_.layout, o_.pair3.value_or("")}, *o_.top, layoutCache_);
    const auto fieldsOf = [&](const LayoutGearboxList::Entry& e, const LayoutTrain& train) {
      LineFields fields = LayoutJobFields(jobText, e.run.ratio, e.run.ratioText, train, e.run.target);
      fields.insert(fields.begin() + 1, {"position", box[e.position].name});
      return fields;
    };
    for (std::size_t n = 0; n < list.trains.size(); ++n) {
      LineFields fields = fieldsOf(list.trains[n], list.trains[n].run.train);
      if (o_.json) out_ << RankedJsonLine(fields, std::to_string(n + 1)) << "\n";
      else if (o_.csv) fields.push_back({"rank", std::to_string(n + 1)}), out_ << FormatLine(fields, Format());
      else out_ << FormatLine(fields, Format());
    }
    if (!list.trains.empty()) return;
    if (list.firstListed) {
      LineFields fields = fieldsOf(*list.firstListed, LayoutTrain{});
      if (o_.csv) fields.push_back({"rank", ""});
      return void(out_ << FormatLine(fields, Format(), false));
    }
    if (!list.errorReport.empty()) return outcome_.Report(err_, list.errorReport);
    outcome_.Warn(err_, list.warning);
  }

  void LayoutJob(const std::string& jobText, const JobRatio& job) {
    LayoutCommand([&](const LayoutRequest& request, const std::string& ratio) {
      BatchView view(progress_);
      const LayoutOutcome r = SearchLayout(request, view, layoutCache_);
      out_ << FormatLine(LayoutJobFields(jobText, job, ratio, r.train, r.target), Format(), r.train.Found());
    });
  }

  // The --top lines of a ratio, or of a job when one is given.
  void LayoutTrains(const std::string* jobText, const JobRatio* job = nullptr) {
    LayoutCommand([&](const LayoutRequest& request, const std::string& ratio) {
      const LayoutList list = ListLayout(request, *o_.top, layoutCache_);
      if (list.trains.empty()) {
        const LayoutTrain none;
        if (jobText)
          return void(out_ << FormatLine(LayoutJobFields(*jobText, *job, ratio, none, list.target), Format(), false));
        LineFields fields = LayoutFields(ratio, LayoutTextsOf(none, list.target), Format());
        if (o_.json) return void(out_ << JsonObjectOf(fields, false, ",\"count\":0") << "\n");
        // A CSV record keeps the header's columns, with the count 0.
        if (o_.csv)
          fields.insert(fields.end(), {{"rank", ""}, {"exact", ""}, {"deviation", ""}, {"ppm", ""}, {"count", "0"}});
        return void(out_ << FormatLine(fields, Format()));
      }
      for (std::size_t k = 0; k < list.trains.size(); ++k) {
        const LayoutTrain& t = list.trains[k];
        const int rank = static_cast<int>(k) + 1;
        if (jobText) {
          LineFields fields = LayoutJobFields(*jobText, *job, ratio, t, list.target);
          if (o_.json) out_ << RankedJsonLine(fields, std::to_string(rank)) << "\n";
          else if (o_.csv) fields.push_back({"rank", std::to_string(rank)}), out_ << FormatLine(fields, Format());
          else out_ << FormatLine(fields, Format());
          continue;
        }
        const bool counted = o_.csv || (o_.json && k == 0);
        out_ << RankedLayoutLine(ratio, LayoutTextsOf(t, list.target), ExactTextsOf(t, list.target), rank,
                                 counted ? &list.count : nullptr, Format());
      }
    });
  }

  // False when the command ended in a warning or an error report.
  bool Calculate(BatchView& view) {
    switch (RunCalculateCommand(request_, view, &cache_)) {
      case RunOutcome::Warning: outcome_.Warn(err_, view.warning); return false;
      case RunOutcome::Failed: outcome_.Report(err_, view.errorReport); return false;
      case RunOutcome::Finished: return true;
    }
    return false;
  }

  const Options& o_;
  const std::optional<JobMode>& jobs_;
  CalcRequest& request_;
  BatchProgress& progress_;
  Outcome& outcome_;
  std::ostream& out_;
  std::ostream& err_;
  // The ratios of a batch share the gears and the settings.
  TwoPairCache cache_;
  LayoutCache layoutCache_;
};

std::vector<ThreadJob> ChartJobs(const JobMode& mode) {
  std::vector<ThreadJob> jobs;
  for (JobKind kind : mode.chart)
    for (const ThreadJob& job : SeriesJobs(kind, DefaultSeriesText(kind), mode.starts)) jobs.push_back(job);
  return jobs;
}

// The header of --csv: the names of the lines that follow.
std::string Header(const Options& o, const std::optional<JobMode>& jobs) {
  if (o.suggest) return CsvHeader(SuggestionFields({}));
  if (o.layout) {
    LineFields fields = LayoutFields({}, {}, LineFormat::Csv);
    if (jobs) {
      fields.insert(fields.begin(), {{"job", ""}, {"jobRatio", ""}});
      if (jobs->gearbox) fields.insert(fields.begin() + 1, {"position", ""});
      fields.insert(fields.end(), {{"lead", ""}, {"ppm", ""}});
      if (o.top) fields.push_back({"rank", ""});
    } else if (o.top) {
      fields.insert(fields.end(), {{"rank", ""}, {"exact", ""}, {"deviation", ""}, {"ppm", ""}, {"count", ""}});
    }
    return CsvHeader(fields);
  }
  if (jobs) {
    const std::string name;
    const bool inchScrew = jobs->withScrew && jobs->machine.leadScrew.unit == LeadScrewUnit::ThreadsPerInch;
    LineFields fields = LatheJobFields({}, {}, {}, std::nullopt, {jobs->gearbox ? &name : nullptr, o.inch, inchScrew});
    if (o.top) fields.push_back({"rank", ""});
    return CsvHeader(fields);
  }
  if (o.top) return CsvHeader(AlternativeFields({}, {}, 0));
  return CsvHeader(RatioFields({}, {}));
}

}  // namespace

int EndOutput(std::ostream& out, std::ostream& err, int status) {
  if (out) out.flush();
  if (out) return status;
  // The stream keeps no reason; the system's is that of the write that failed,
  // as nothing has run since.
  const int error = errno != 0 ? errno : EIO;
  err << "(standard output): " << FileErrorFromErrno(error).what() << ".\n";
  return kWriteFailed;
}

int RunCalculator(const Options& o, std::istream& in, std::ostream& out, std::ostream& err, bool progressOnTerminal) {
  if (o.head) return RunHeadJobs(*o.head, in, out, err);
  // The accuracy is checked as the settings dialog checks it, and kept normalised.
  std::optional<std::string> accuracy = o.accuracy;
  if (accuracy && !CheckDecimalText(*accuracy)) {
    err << "shesteran-calc: " << kAccuracyMessage << "\n" << kUsage << "\n";
    return kBadOptions;
  }

  Outcome outcome;
  std::optional<MachineProfile> profile;
  if (o.machineFile) {
    try {
      profile = LoadMachineProfile(*o.machineFile);
    } catch (const ProgramError& e) {
      outcome.Report(err, FileReport(*o.machineFile, e));
      return outcome.Status();
    }
  }
  std::optional<JobMode> jobs;
  std::optional<HobMachine> hob;
  try {
    if (o.pair3) ParseThirdPairLimits(*o.pair3, ThirdPairLimits{});
    jobs = TakeJobMode(o, profile ? &*profile : nullptr);
    hob = TakeHobMachine(o.hob);
  } catch (const InputError& e) {
    err << "shesteran-calc: --pair3: " << e.what() << "\n" << kUsage << "\n";
    return kBadOptions;
  } catch (const UsageError& e) {
    err << "shesteran-calc: " << e.what() << "\n" << kUsage << "\n";
    return kBadOptions;
  }
  const std::string profileSet = profile ? ProfileGearSet(*o.machineFile, *profile) : "";
  if (!o.gears && !o.setFile && profileSet.empty() && !o.check) {
    err << "shesteran-calc: no gears: give --gears LIST or --set FILE\n" << kUsage << "\n";
    return kBadOptions;
  }

  CalcRequest request;
  if (!LoadSettings(o, accuracy, request.settings, outcome, err)) return outcome.Status();
  GearSet set;
  try {
    set = ReadGears(o, profileSet, outcome, err);
  } catch (const ProgramError& e) {
    outcome.Report(err, FileReport(o.setFile.value_or(profileSet), e));  // only the gear-set file throws
    return outcome.Status();
  }
  request.gears = set.gears.Entries();
  request.sumText = CutText(o.sum ? *o.sum : set.meshingSum);
  request.method = o.method;
  if (hob) return EndOutput(out, err, RunHobJobs(*hob, o, request, outcome.Status(), progressOnTerminal, out, err));
  if (o.check) {
    const bool withGears = o.gears || o.setFile || !profileSet.empty();
    return EndOutput(out, err, std::max(outcome.Status(), RunCheck(o, jobs, request, withGears, out, err)));
  }

  std::vector<RatioItem> ratios = RatioItems(o.ratios, in);
  const std::vector<ThreadJob> chart = jobs ? ChartJobs(*jobs) : std::vector<ThreadJob>{};
  for (const ThreadJob& job : chart) ratios.push_back({JobText(job)});
  if (o.csv) out << Header(o, jobs);
  BatchProgress progress(o.suggest ? 0 : static_cast<int>(ratios.size()), progressOnTerminal);
  BatchRun run(o, jobs, request, progress, outcome, out, err);
  if (o.suggest) {
    run.Suggest(chart);
    return EndOutput(out, err, outcome.Status());
  }
  for (std::size_t i = 0; i < ratios.size(); ++i) {
    progress.BeginRatio(static_cast<int>(i));
    outcome.place = PlaceOf(ratios[i]);
    if (jobs) {
      run.Job(ratios[i].text);
    } else if (o.top) {
      run.Trains(ratios[i].text);
    } else {
      run.Ratio(ratios[i].text);
    }
    if (!out) break;  // what follows would be lost as well
  }
  return EndOutput(out, err, outcome.Status());
}

}  // namespace shesteran::cli
