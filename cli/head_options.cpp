/*
 * Reads the arguments in two stages. The loop sorts each one into a job, a flag or an option with
 * a value and refuses repeats; the tests after it then decide which options may stand together.
 * Those tests need the whole command line, so the order of the options does not matter. The values
 * themselves are kept as text and are read later.
 */
#include "cli/head_options.h"

#include <functional>
#include <map>
#include <set>

#include "cli/options.h"
#include "cli/quoted_text.h"
#include "core/common/text_limit.h"

namespace shesteran::cli {
namespace {

// Without "=" `find` gives `npos`, and the whole argument is the name.
std::string NameOf(const std::string& arg) { return arg.substr(0, arg.find('=')); }

}  // namespace

bool IsHeadCommand(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    // What follows "--" is a plain argument, so a "--divide" there does not make this a head's
    // command.
    if (arg == "--") return false;
    const std::string name = NameOf(arg);
    if (name == "--divide" || name == "--helix") return true;
  }
  return false;
}

HeadOptions ParseHeadOptions(const std::vector<std::string>& args) {
  HeadOptions o;
  using Setter = std::function<void(const std::string&)>;
  // The setters write straight into `o`. --divide adds to the list that also takes the plain
  // arguments, so the jobs keep the order of the command line.
  const std::map<std::string, Setter> valued = {
      {"--divide", [&](const std::string& v) { o.jobs.push_back(CutText(v)); }},
      {"--helix", [&](const std::string& v) { o.helix = CutText(v); }},
      {"--table-screw", [&](const std::string& v) { o.tableScrew = CutText(v); }},
      {"--head", [&](const std::string& v) { o.ratio = CutText(v); }},
      {"--plates", [&](const std::string& v) { o.plates = v; }},
      {"--gears", [&](const std::string& v) { o.gears = v; }},
      {"--set", [&](const std::string& v) { o.setFile = v; }},
      {"--method", [&](const std::string& v) { o.method = v; }},
      {"--idler", [&](const std::string& v) { o.idler = v; }},
      {"--pair-sum", [&](const std::string& v) { o.pairSum = CutText(v); }},
      {"--config", [&](const std::string& v) { o.configFile = v; }},
  };
  const std::map<std::string, bool*> flags = {
      {"--json", &o.json}, {"--csv", &o.csv}, {"--help", &o.help}, {"--version", &o.version}};

  std::set<std::string> given;
  bool dividing = false;
  bool onlyJobs = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An argument such as "-5" is taken for an option unless it comes after "--"; a lone "-" is a
    // job.
    if (onlyJobs || arg == "-" || arg.empty() || arg[0] != '-') {
      o.jobs.push_back(arg);
      continue;
    }
    if (arg == "--") {
      onlyJobs = true;
      continue;
    }
    const std::size_t eq = arg.find('=');
    const std::string name = arg.substr(0, eq);
    std::optional<std::string> value;
    // Only the first "=" separates, so a value may contain more of them.
    if (eq != std::string::npos) value = arg.substr(eq + 1);
    // Names are compared without their values, so "--divide 7 --divide=9" is refused; the 9 has to
    // follow as a plain argument.
    if (!given.insert(name).second) throw UsageError(name + " given more than once");
    // A flag written with a value, such as "--json=1", fails this test and ends as an unknown
    // option.
    if (auto flag = flags.find(name); flag != flags.end() && !value) {
      *flag->second = true;
    } else if (auto setter = valued.find(name); setter != valued.end()) {
      if (!value) {
        if (i + 1 == args.size()) throw UsageError(name + " needs a value");
        // The next argument is taken whatever it begins with, and the index moves past it so that
        // it is not read again as a job.
        value = args[++i];
      }
      setter->second(*value);
      dividing = dividing || name == "--divide";
    } else if (name == "--sum" || name == "--best" || name == "--first" || name == "--top" || name == "--lead-screw" ||
               name == "--starts" || name == "--constant" || name == "--chart" || name == "--suggest" ||
               name == "--tolerance") {
      throw UsageError(name + " cannot be used with --divide or --helix");
    } else {
      throw UsageError("unknown option " + Shortened(arg));
    }
  }

  // Help and version skip the tests of combinations, but an unknown or repeated option has already
  // been refused above.
  if (o.help || o.version) return o;
  if (!dividing && !o.jobs.empty()) throw UsageError("--helix takes no job arguments");
  if (dividing && o.helix) throw UsageError("--divide and --helix cannot be used together");
  if (o.gears && o.setFile) throw UsageError("--gears and --set cannot be used together");
  if (o.json && o.csv) throw UsageError("--json and --csv cannot be used together");
  if (o.helix && !o.tableScrew) throw UsageError("--helix needs --table-screw");
  if (o.tableScrew && !o.helix) throw UsageError("--table-screw needs --helix");
  if (o.method && *o.method != "idler" && *o.method != "two" && *o.method != "any")
    throw UsageError("--method takes idler, two or any with --divide, not " + Quoted(*o.method));
  if (o.idler && *o.idler != "same" && *o.idler != "opposite")
    throw UsageError("--idler takes same or opposite, not " + Quoted(*o.idler));
  return o;
}

}  // namespace shesteran::cli
