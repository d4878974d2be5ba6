#include "calculator.h"

#include <filesystem>
#include <istream>
#include <ostream>
#include <sstream>

#include "batch_view.h"
#include "core/errors.h"
#include "core/settings_validation.h"
#include "core/text_limit.h"
#include "data/config_file.h"
#include "data/gear_set.h"
#include "result_line.h"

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
  void Warn(std::ostream& err, const std::string& message) {
    err << ForTerminal(message) << "\n";
    warned = true;
  }
  // `text` is the message followed by ".", as the error report shows it.
  void Report(std::ostream& err, const std::string& text) {
    err << ForTerminal(text) << "\n";
    failed = true;
  }
  int Status() const { return failed ? kErrorReports : warned ? kWarnings : kAllCalculated; }
};

void LoadSettings(const Options& o, const std::optional<std::string>& accuracy, CalcSettings& settings,
                  Outcome& outcome, std::ostream& err) {
  try {
    if (o.configFile) {
      if (!std::filesystem::exists(*o.configFile)) throw FileError(2, "File not found");
      LoadConfigFile(settings, *o.configFile);
    } else {
      LoadConfigFile(settings);  // "rdq_pm.cfg" here, when it exists
    }
  } catch (const ProgramError& e) {
    outcome.Report(err, std::string(e.what()) + ".");
  }
  if (o.best) settings.SetSearchMode(0);
  if (accuracy) {
    settings.SetAccuracy(*accuracy);
    settings.SetSearchMode(1);
  }
}

GearSet ReadGears(const Options& o, Outcome& outcome, std::ostream& err) {
  GearSet set;
  if (o.setFile) {
    LoadGearSet(*o.setFile, set);
    return set;
  }
  std::stringstream list(*o.gears);
  for (std::string entry; std::getline(list, entry, ',');) {
    if (auto refusal = set.gears.AddGear(entry)) outcome.Warn(err, *refusal);
  }
  return set;
}

std::vector<std::string> RatioTexts(const Options& o, std::istream& in) {
  std::vector<std::string> ratios;
  for (const std::string& ratio : o.ratios) {
    if (ratio != "-") {
      ratios.push_back(CutText(ratio));
      continue;
    }
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      ratios.push_back(CutText(line));
    }
  }
  return ratios;
}

}  // namespace

int RunCalculator(const Options& o, std::istream& in, std::ostream& out, std::ostream& err,
                  bool progressOnTerminal) {
  // The accuracy is checked as the settings dialog checks it, and kept normalised.
  std::optional<std::string> accuracy = o.accuracy;
  if (accuracy && !CheckDecimalText(*accuracy)) {
    err << "shesteran-calc: " << kAccuracyMessage << "\n" << kUsage << "\n";
    return kBadOptions;
  }

  Outcome outcome;
  CalcRequest request;
  LoadSettings(o, accuracy, request.settings, outcome, err);
  GearSet set;
  try {
    set = ReadGears(o, outcome, err);
  } catch (const ProgramError& e) {
    outcome.Report(err, std::string(e.what()) + ".");
    return outcome.Status();
  }
  request.gears = set.gears.Entries();
  request.sumText = CutText(o.sum ? *o.sum : set.meshingSum);
  request.methodItem = o.methodItem;

  const std::vector<std::string> ratios = RatioTexts(o, in);
  BatchProgress progress(static_cast<int>(ratios.size()), progressOnTerminal);
  for (std::size_t i = 0; i < ratios.size(); ++i) {
    progress.BeginRatio(static_cast<int>(i));
    request.ratioText = ratios[i];
    BatchView view(progress);
    switch (RunCalculateCommand(request, view)) {
      case RunOutcome::Warning:
        outcome.Warn(err, view.warning);
        break;
      case RunOutcome::Failed:
        outcome.Report(err, view.errorReport);
        break;
      case RunOutcome::Finished:
        out << (o.json ? JsonLine(view.ratioText, view.fields, view.fields.a != "-")
                       : TabLine(view.ratioText, view.fields))
            << "\n";
        break;
    }
  }
  return outcome.Status();
}

}  // namespace shesteran::cli
