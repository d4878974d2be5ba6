/*
 * Turns the argument list into one Options value or throws a UsageError with the reason. A
 * dividing-head command goes whole to ParseHeadOptions; otherwise a loop sorts the arguments
 * through tables of setters and flags, and the rules on combinations run only after it, so the
 * order of options on the line does not matter to them. Those rules are a sequence with early
 * returns: help and version, then --check, then hobbing jobs, then a chart each skip what follows.
 */
#include "cli/options.h"

#include <functional>
#include <map>
#include <set>

#include "cli/quoted_text.h"
#include "core/alternatives/alternatives.h"
#include "core/common/text_limit.h"

namespace shesteran::cli {
namespace {

// Splits "--name=value" into its two parts; other arguments have no value part.
std::pair<std::string, std::optional<std::string>> SplitArgument(const std::string& arg) {
  // Only the first equals sign splits, so --gearbox=A=1/2;B=1 gives the value A=1/2;B=1. A
  // trailing sign, as in --gears=, gives an empty value, which differs from no value.
  const std::size_t eq = arg.find('=');
  if (arg.rfind("--", 0) != 0 || eq == std::string::npos) return {arg, std::nullopt};
  return {arg.substr(0, eq), arg.substr(eq + 1)};
}

Method MethodNamed(const std::string& name) {
  if (name == "single") return Method::SinglePair;
  if (name == "two") return Method::TwoPair;
  throw UsageError("--method takes single, two, three, idler or any, not " + Quoted(name));
}

// A whole number from 1 to the longest list, in plain digits.
int TopCount(const std::string& text) {
  // The length limit is tested before std::stoi runs, so the number cannot overflow an int. Text
  // that is not plain digits becomes 0 and fails the range test below.
  const bool digits = !text.empty() && text.size() <= 5 && text.find_first_not_of("0123456789") == std::string::npos;
  const int n = digits ? std::stoi(text) : 0;
  if (n < 1 || n > kMaxAlternatives)
    throw UsageError("--top takes a whole number from 1 to " + std::to_string(kMaxAlternatives) + ", not " +
                     Quoted(text));
  return n;
}

// No option is taken twice: a second value would silently replace the first.
void TakeOnce(const std::string& name, std::set<std::string>& given) {
  if (!given.insert(name).second) throw UsageError(name + " given more than once");
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
  Options o;
  if (IsHeadCommand(args)) {
    // Help and version are copied out because main looks only at the outer fields.
    o.head = ParseHeadOptions(args);
    o.help = o.head->help;
    o.version = o.head->version;
    return o;
  }
  using Setter = std::function<void(const std::string&)>;
  // The number texts of the job options are cut like the ratios and the jobs,
  // before anything reads them.
  const std::map<std::string, Setter> valued = {
      {"--gears", [&](const std::string& v) { o.gears = v; }},
      {"--set", [&](const std::string& v) { o.setFile = v; }},
      {"--sum", [&](const std::string& v) { o.sum = v; }},
      {"--method",
       [&](const std::string& v) {
         // The assignment inside the condition is intended: a name LayoutChoiceNamed does not know
         // leaves layout empty and goes on to MethodNamed, which accepts it or throws.
         if (!(o.layout = LayoutChoiceNamed(v))) o.method = MethodNamed(v);
       }},
      {"--pair3", [&](const std::string& v) { o.pair3 = CutText(v); }},
      {"--config", [&](const std::string& v) { o.configFile = v; }},
      {"--first", [&](const std::string& v) { o.accuracy = v; }},
      {"--lead-screw", [&](const std::string& v) { o.leadScrew = CutText(v); }},
      {"--starts", [&](const std::string& v) { o.starts = CutText(v); }},
      {"--constant", [&](const std::string& v) { o.constant = CutText(v); }},
      {"--top", [&](const std::string& v) { o.top = TopCount(v); }},
      {"--chart", [&](const std::string& v) { o.chart = v; }},
      {"--tolerance", [&](const std::string& v) { o.tolerance = CutText(v); }},
      {"--gearbox", [&](const std::string& v) { o.gearbox = CutText(v); }},
      {"--feed-rod", [&](const std::string& v) { o.feedRod = CutText(v); }},
      {"--check", [&](const std::string& v) { o.check = CutText(v); }},
      {"--machine", [&](const std::string& v) { o.machineFile = v; }},
  };
  // The pointers, like the setters' captures, refer to the local o, so these tables must not
  // outlive this call.
  const std::map<std::string, bool*> flags = {{"--best", &o.best},       {"--json", &o.json}, {"--csv", &o.csv},
                                              {"--suggest", &o.suggest}, {"--help", &o.help}, {"--version", &o.version},
                                              {"--inch", &o.inch}};

  std::set<std::string> given;
  bool onlyRatios = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" counts as a ratio, and so does an empty argument, which must be tested before
    // arg[0]. A negative number such as -5 is taken for an option unless it follows "--".
    if (onlyRatios || arg == "-" || arg.empty() || arg[0] != '-') {
      o.ratios.push_back(arg);
      continue;
    }
    if (arg == "--") {
      onlyRatios = true;
      continue;
    }
    auto [name, value] = SplitArgument(arg);
    // A flag given a value, as in --json=1, falls through to the unknown option error.
    if (auto flag = flags.find(name); flag != flags.end() && !value) {
      TakeOnce(name, given);
      *flag->second = true;
    } else if (auto setter = valued.find(name); setter != valued.end()) {
      TakeOnce(name, given);
      if (!value) {
        if (i + 1 == args.size()) throw UsageError(name + " needs a value");
        // The next argument is taken whatever it looks like, even with leading dashes, and the
        // index moves past it.
        value = args[++i];
      }
      setter->second(*value);
    } else if (IsHobOption(name)) {
      if (!IsHobJobOption(name)) TakeOnce(name, given);
      if (!value) {
        if (i + 1 == args.size()) throw UsageError(name + " needs a value");
        value = args[++i];
      }
      SetHobOption(o.hob, name, *value);
    } else {
      throw UsageError("unknown option " + Shortened(arg));
    }
  }

  if (o.help || o.version) return o;
  if (o.gears && o.setFile) throw UsageError("--gears and --set cannot be used together");
  if (o.best && o.accuracy) throw UsageError("--best and --first cannot be used together");
  if ((o.starts || o.constant) && !o.leadScrew && !o.feedRod && !o.machineFile)
    throw UsageError("--starts and --constant need --lead-screw");
  if (o.top && o.suggest) throw UsageError("--top and --suggest cannot be used together");
  if (!o.gears && !o.setFile && !o.check && !o.machineFile)
    throw UsageError("no gears: give --gears LIST or --set FILE");
  if (o.check && (o.chart || o.top || o.csv)) throw UsageError("--check takes no --chart, --top or --csv");
  if (o.check && o.ratios.size() > 1) throw UsageError("--check takes one JOB at most");
  // A checked train needs none of the rules below, so they must not be moved above this return.
  if (o.check) return o;
  if (o.json && o.csv) throw UsageError("--json and --csv cannot be used together");
  if (o.chart && !o.leadScrew && !o.machineFile) throw UsageError("--chart needs --lead-screw");
  if ((o.gearbox || o.inch) && !o.leadScrew && !o.feedRod && !o.machineFile)
    throw UsageError("--gearbox and --inch need --lead-screw or --feed-rod");
  if (o.suggest && !o.chart) throw UsageError("--suggest needs --chart");
  if (o.tolerance && !o.suggest) throw UsageError("--tolerance needs --suggest");
  // An empty layout, left by single or two, differs from both choices and is refused here too.
  if (o.pair3 && o.layout != LayoutChoice::Three && o.layout != LayoutChoice::Any)
    throw UsageError("--pair3 needs --method three or any");
  CheckHobOptions(o.hob, !o.ratios.empty(), o.leadScrew.has_value());
  // Hobbing jobs are work enough, so no ratio argument is asked for.
  if (!o.hob.jobs.empty()) return o;
  if (o.chart) {
    if (!o.ratios.empty()) throw UsageError("--chart takes no JOB arguments");
    return o;
  }
  const bool jobs = o.leadScrew || o.feedRod || o.machineFile;
  if (o.ratios.empty()) throw UsageError(jobs ? "no job given" : "no ratio given");
  return o;
}

}  // namespace shesteran::cli
