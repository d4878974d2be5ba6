// shesteran-calc with the layouts beyond single and two pairs on a gearbox,
// and the gear to buy for them: the lines against each position run alone,
// the advice against running the chart again with each gear added.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "support/calc_process.h"
#include "support/temp_dir.h"

namespace {

using Result = shesteran::testing::CalcOutcome;

class MachineLayoutRun : public ::testing::Test {
 protected:
  // Each call runs the calculator in the fixture's own directory, and the returned outcome holds
  // exit status, output and error text.
  Result Calc(const std::vector<std::string>& args) { return shesteran::testing::RunCalc(dir_, args); }

  // dir_ is initialised from temp_, and members initialise in declaration order, so temp_ must
  // stay declared first.
  const shesteran::testing::TempDir temp_;
  const std::filesystem::path& dir_ = temp_.Root();
};

const std::string kSmallLathe = SHESTERAN_EXAMPLES_DIR "/small-lathe.pmz";
const std::string kWide = SHESTERAN_EXAMPLES_DIR "/wide-limits.cfg";

// Two separators in a row give an empty part, but a separator at the very end adds none: "a\nb\n"
// gives two lines. An empty text gives no parts at all, so calling back() on the result needs a
// non-empty text.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

// args is taken by value, so the caller's base list stays as it was and serves for the next run.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The output writes decimal commas, at which std::stold would stop: "0,94" would quietly read as
// 0. A text without a number, such as "-", makes std::stold throw.
long double Number(std::string text) {
  for (char& c : text)
    if (c == ',') c = '.';
  return std::stold(text);
}

TEST_F(MachineLayoutRun, GearboxLineIsThatOfTheBestPositionRunAlone) {
  const std::vector<std::pair<std::string, std::string>> box = {{"A", "1/2"}, {"B", "1"}, {"C", "7/5"}};
  int moved = 0;
  for (const std::string method : {"three", "idler", "any"}) {
    const std::vector<std::string> base = {"--set",    kSmallLathe, "--config",     kWide,
                                           "--method", method,      "--lead-screw", "2mm"};
    for (const std::string job : {"0,5mm", "1,25mm", "27tpi", "11tpi", "m1", "dp20"}) {
      const Result run = Calc(With(base, {"--gearbox", "A=1/2;B=1;C=7/5", job}));
      ASSERT_EQ(run.status, 0) << run.err;
      // The final newline is cut off first, or it would stay attached to the last field.
      std::vector<std::string> fields = Split(run.out.substr(0, run.out.size() - 1), '\t');
      ASSERT_GT(fields.size(), 2u) << run.out;
      const std::string position = fields[1];
      // The position's name is the one column that a run with --constant lacks; without it the two
      // lines can be compared as text.
      fields.erase(fields.begin() + 1);
      long double least = INFINITY;
      std::string alone;
      for (const auto& [name, g] : box) {
        const Result own = Calc(With(base, {"--constant", g, job}));
        const std::vector<std::string> ownFields = Split(own.out.substr(0, own.out.size() - 1), '\t');
        // The last field is the deviation in ppm. Its sign is dropped, since a train below the
        // lead counts as much as one above it.
        least = std::min(least, std::fabs(Number(ownFields.back())));
        // If the printed position is none of the box's names, alone stays empty and the comparison
        // below fails.
        if (name == position) alone = own.out;
      }
      std::string line;
      for (const std::string& f : fields) line += (line.empty() ? "" : "\t") + f;
      EXPECT_EQ(line + "\n", alone) << method << " " << job << " on " << position;
      // Exact equality works here because both numbers come from printed texts read by the same
      // function.
      EXPECT_EQ(std::fabs(Number(fields.back())), least) << method << " " << job;
      // Counts the jobs won by a position other than the first. Without such jobs the test would
      // also pass for a program that just takes A.
      moved += position != "A";

      // The merged ranked list starts with the job's line.
      const Result top = Calc(With(base, {"--gearbox", "A=1/2;B=1;C=7/5", "--top", "3", job}));
      EXPECT_EQ(top.out.substr(0, top.out.find('\n') + 1), run.out) << method << " " << job;
    }
  }
  EXPECT_GT(moved, 3);
}

TEST_F(MachineLayoutRun, GearboxNamesThePositionInJsonAndCsv) {
  const std::vector<std::string> base = {"--set", kSmallLathe,    "--config", kWide,       "--method",
                                         "idler", "--lead-screw", "2mm",      "--gearbox", "M=1;I=127/120"};
  Result run = Calc(With(base, {"--json", "27tpi"}));
  EXPECT_EQ(run.out,
            "{\"job\":\"27tpi\",\"position\":\"I\",\"jobRatio\":\"4/9\",\"ratio\":\"4/9\",\"a\":\"20\",\"b\":\"45\","
            "\"c\":\"24\",\"d\":\"нет\",\"e\":\"нет\",\"f\":\"нет\",\"obtained\":\"0,444444444444444\",\"error\":"
            "\"0\",\"idler\":\"24\",\"layout\":\"idler\",\"lead\":\"0,940740740740741\",\"ppm\":\"0\",\"found\":"
            "true}\n");
  run = Calc(With(base, {"--csv", "--top", "1", "27tpi"}));
  EXPECT_EQ(run.out,
            "job,position,jobRatio,ratio,a,b,c,d,e,f,obtained,error,idler,layout,lead,ppm,rank\r\n"
            "27tpi,I,4/9,4/9,20,45,24,нет,нет,нет,\"0,444444444444444\",0,24,idler,\"0,940740740740741\",0,1\r\n");
  // No train on any position: the first position's line without one.
  run = Calc({"--gears", "20,20,20", "--config", kWide, "--method", "three", "--lead-screw", "2mm", "--gearbox",
              "M=1;I=127/120", "--top", "2", "1mm"});
  // Three pairs need six gears and the set has three. The ratio 1/2 is 1 mm over 2 mm at the
  // constant 1 of M. Finding no train is still a successful run.
  EXPECT_EQ(run.out, "1mm\tM\t1/2\t1/2\t-\t-\t-\t-\tТаких колес нет\t-\t-\t-\n");
  EXPECT_EQ(run.status, 0) << run.err;
}

// What a chart's lines hold: the jobs within 0,1 % of the lead, those
// without a train, the ppm text of the largest deviation.
struct ChartTally {
  int within = 0, withoutTrain = 0;
  std::string largest = "";
};

ChartTally TallyOf(const std::string& lines) {
  ChartTally t;
  // Starts below zero so that a chart of exact trains, all with deviation 0, still records its
  // text "0".
  long double largest = -1;
  for (const std::string& line : Split(lines, '\n')) {
    const std::string ppm = Split(line, '\t').back();
    if (ppm == "-") {
      ++t.withoutTrain;
      continue;
    }
    const long double size = std::fabs(Number(ppm));
    // 0,1 % is 1000 ppm, with the limit itself counted as within.
    t.within += size <= 1000;
    // The strict comparison keeps the first of equally large deviations, and the text keeps its
    // sign.
    if (size > largest) largest = size, t.largest = ppm;
  }
  return t;
}

// Each gear proposed, added to the set: the chart run again holds what its
// line says, for the layouts and on a gearbox.
TEST_F(MachineLayoutRun, SuggestionHoldsWhatTheChartWithTheGearHolds) {
  const std::string gears = "20,24,30,35,40,45,48,50,56,60,66,72";
  const std::vector<std::vector<std::string>> machines = {
      {"--method", "three"},
      {"--method", "idler", "--gearbox", "M=1;H=1/2"},
      {"--method", "any", "--best"},
      {"--method", "two", "--gearbox", "M=1;H=1/2"},
  };
  for (const std::vector<std::string>& machine : machines) {
    // Advice and check share these arguments, machine included; they differ only in the gear list
    // and in --suggest.
    const std::vector<std::string> base = With({"--config", kWide, "--lead-screw", "2mm", "--chart", "all"}, machine);
    const Result advice = Calc(With(base, {"--gears", gears, "--suggest"}));
    ASSERT_EQ(advice.status, 0) << advice.err;
    const std::vector<std::string> lines = Split(advice.out, '\n');
    ASSERT_FALSE(lines.empty()) << machine[1];
    for (const std::string& line : lines) {
      const std::vector<std::string> f = Split(line, '\t');
      // Of the eight fields, 0 is the proposed gear, 2 the largest deviation, 6 the count within
      // 0,1 % and 7 the count without a train.
      ASSERT_EQ(f.size(), 8u) << line;
      const Result chart = Calc(With(base, {"--gears", gears + "," + f[0]}));
      const ChartTally t = TallyOf(chart.out);
      EXPECT_EQ(std::to_string(t.within), f[6]) << machine[1] << " gear " << f[0];
      EXPECT_EQ(std::to_string(t.withoutTrain), f[7]) << machine[1] << " gear " << f[0];
      // Compared as printed text, so sign and digits must agree too, not only the size.
      EXPECT_EQ(t.largest, f[2]) << machine[1] << " gear " << f[0];
    }
  }
}

}  // namespace
