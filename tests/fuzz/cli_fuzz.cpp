// shesteran-calc on fuzzed command lines, standard input and files: the option
// parser either refuses the line (exit status 64) or gives options that the
// calculator runs; it always ends with one of its documented exit statuses,
// and it prints exactly one line per ratio that the calculate command
// finished, in order, each the line of the calculate command's result for
// that ratio, tab-separated or as a JSON object.
#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/calculator.h"
#include "cli/options.h"
#include "core/calc_run.h"
#include "core/errors.h"
#include "core/search_result.h"
#include "core/settings_validation.h"
#include "core/text_limit.h"
#include "data/config_file.h"
#include "data/file_exists.h"
#include "data/gear_set.h"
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
  for (const char* name : {"set.pmz", "other.cfg", "rdq_pm.cfg"}) std::filesystem::remove(dir.File(name));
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

// One argument: an option (sometimes with "=value"), or a value of some kind.
std::string Argument(FuzzInput& in) {
  static const char* const options[] = {"--gears", "--set",  "--sum",  "--method", "--config", "--best",
                                        "--first", "--json", "--help", "--version", "--",      "-",
                                        "--gear",  "-x",     "--best=1", "--json="};
  static const char* const methods[] = {"single", "two", "Two", ""};
  const std::uint8_t kind = in.Byte();
  switch (kind % 8) {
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
    default: return RatioText(in);
  }
}

std::string StandardInput(FuzzInput& in) {
  if (in.Byte() >= 224) return in.Bytes(64);
  std::string text;
  const int lines = in.Int(0, 6);
  for (int i = 0; i < lines; ++i) {
    text += RatioText(in);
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
// the line end dropped), each cut to 255 characters as the ratio box cuts it.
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
      texts.push_back(CutText(line));
      start = end + 1;
    }
  }
  return texts;
}

// What the run must give: its exit status and its standard output.
struct Expected {
  int status = 0;
  std::vector<bool> found;
  std::vector<ResultTexts> fields;
  std::vector<std::string> ratioTexts;
};

Expected Ending(int status) {
  Expected e;
  e.status = status;
  return e;
}

// Settings, gears and every ratio through the calculate command, one ratio at a time.
Expected Expect(const Options& o, const std::string& input) {
  Expected e;
  bool warned = false, failed = false;
  std::optional<std::string> accuracy = o.accuracy;
  if (accuracy && !CheckDecimalText(*accuracy)) return Ending(kBadOptions);

  CalcRequest request;
  try {
    if (o.configFile && !FileExists(*o.configFile)) throw FileError(2, "File not found");
    LoadConfigFile(request.settings, o.configFile.value_or(kConfigFileName));
  } catch (const ProgramError&) {
    failed = true;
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
      warned |= set.gears.AddGear(rest.substr(0, comma)).has_value();
    }
  }
  request.gears = set.gears.Entries();
  request.sumText = CutText(o.sum.value_or(set.meshingSum));
  request.methodItem = o.methodItem;

  for (const std::string& ratio : RatioTexts(o.ratios, input)) {
    request.ratioText = ratio;
    testing::RecordingView view;
    view.sink.keepLog = false;
    switch (RunCalculateCommand(request, view)) {
      case RunOutcome::Warning: warned = true; break;
      case RunOutcome::Failed: failed = true; break;
      case RunOutcome::Finished:
        e.ratioTexts.push_back(view.ratioText);
        e.fields.push_back(view.fields);
        e.found.push_back(view.fields.ratio != kNoGearsText);
        break;
    }
  }
  e.status = failed ? kErrorReports : warned ? kWarnings : kAllCalculated;
  return e;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
    parts.push_back(text.substr(start, end - start));
  parts.push_back(text.substr(start));
  return parts;
}

// The members of a flat JSON object of strings and booleans, in order; the
// strings unescaped. Fails on anything that is no such object.
std::vector<std::pair<std::string, std::string>> JsonMembers(const std::string& line) {
  std::vector<std::pair<std::string, std::string>> members;
  std::size_t at = 0;
  const auto expect = [&](char c) { Check(at < line.size() && line[at++] == c, "a JSON line is a flat object"); };
  const auto string = [&] {
    expect('"');
    std::string text;
    while (at < line.size() && line[at] != '"') {
      char c = line[at++];
      Check(static_cast<unsigned char>(c) >= 0x20, "a JSON string holds no raw control character");
      if (c == '\\') {
        Check(at < line.size(), "an escape is complete");
        const char e = line[at++];
        const std::map<char, char> simple = {{'"', '"'}, {'\\', '\\'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'}, {'/', '/'}};
        if (e == 'u') {
          Check(at + 4 <= line.size(), "a \\u escape has four digits");
          const int code = std::stoi(line.substr(at, 4), nullptr, 16);
          Check(code < 0x80, "a \\u escape stands for a control character");
          c = static_cast<char>(code);
          at += 4;
        } else {
          Check(simple.count(e) == 1, "a known escape");
          c = simple.at(e);
        }
      }
      text += c;
    }
    expect('"');
    return text;
  };
  expect('{');
  while (true) {
    const std::string key = string();
    expect(':');
    std::string value;
    if (at < line.size() && line[at] == '"') {
      value = string();
    } else {
      while (at < line.size() && line[at] != ',' && line[at] != '}') value += line[at++];
      Check(value == "true" || value == "false", "a JSON value is a string or a boolean");
    }
    members.emplace_back(key, value);
    if (at < line.size() && line[at] == ',') {
      ++at;
      continue;
    }
    expect('}');
    break;
  }
  Check(at == line.size(), "nothing follows the object");
  return members;
}

void CheckLine(const std::string& line, bool json, const std::string& ratio, const ResultTexts& f, bool found) {
  if (!json) {
    const std::vector<std::string> want = {ratio, f.a, f.b, f.c, f.d, f.ratio, f.error};
    Check(Split(line, '\t') == want, "a tab line holds the ratio and the six result texts");
    return;
  }
  const std::vector<std::pair<std::string, std::string>> want = {
      {"ratio", ratio}, {"a", f.a}, {"b", f.b}, {"c", f.c}, {"d", f.d}, {"obtained", f.ratio}, {"error", f.error},
      {"found", found ? "true" : "false"}};
  Check(JsonMembers(line) == want, "a JSON line holds the ratio, the six result texts and whether a train was found");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool inScratch = (std::filesystem::current_path(Scratch().Path()), true);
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
  Check(!options.ratios.empty(), "there is a ratio to calculate");

  options = Confined(options);
  std::istringstream stdinStream(input);
  std::ostringstream out, err;
  const int status = RunCalculator(options, stdinStream, out, err, false);
  Check(status == kAllCalculated || status == kWarnings || status == kErrorReports || status == kBadOptions,
        "the exit status is one of the documented ones");

  const Expected want = Expect(options, input);
  Check(status == want.status, "the exit status is the worst outcome of the setup and the ratios");
  Check((status == kAllCalculated) == err.str().empty(), "messages on standard error exactly when not all went well");
  std::vector<std::string> lines = Split(out.str(), '\n');
  Check(lines.back().empty(), "standard output ends with a line end");
  lines.pop_back();
  Check(lines.size() == want.fields.size(), "one line per ratio the calculate command finished");
  for (std::size_t i = 0; i < lines.size(); ++i)
    CheckLine(lines[i], options.json, want.ratioTexts[i], want.fields[i], want.found[i]);
  return 0;
}
