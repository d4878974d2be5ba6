// shesteran-calc's hobbing jobs, run as a user runs them, on the example
// hobber's gears.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/calc_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

using Outcome = shesteran::testing::CalcOutcome;

// Empty fields between two tabs are kept, but getline yields no last field when the line ends with
// a tab. The line must come without its line break, which would otherwise stick to the last
// column.
std::vector<std::string> Columns(const std::string& line) {
  std::vector<std::string> columns;
  std::istringstream fields(line);
  for (std::string field; std::getline(fields, field, '\t');) columns.push_back(field);
  return columns;
}

// Gives the whole text when it holds no line break, so a run without output leads to an empty
// column list and not to an exception.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

class HobbingRun : public ::testing::Test {
 protected:
  // On the example hobber's gears with two-pair trains, then `args`.
  Outcome Calc(std::vector<std::string> args) {
    // The common options go in front of the test's own. Since args is taken by value, the
    // insertion leaves the caller's list unchanged. The path is built by joining adjacent
    // literals, so the macro has to expand to a string literal.
    args.insert(args.begin(), {"--set", SHESTERAN_EXAMPLES_DIR "/gear-hobber.pmz", "--method", "two"});
    return shesteran::testing::RunCalc(dir_, args);
  }

  const shesteran::testing::TempDir temp_;
  // Refers to what temp_ gives, so temp_ must stay declared above it: members are initialized in
  // the order of their declaration.
  const fs::path& dir_ = temp_.Root();
};

// Lines follow the order of the job options, even with the same option on both sides of others.
// Index ratios are 24 / teeth: 24/57 = 8/19 and 24/161. The feed is 1.5 * 1/2 = 3/4. The
// differential is 25/π * sin 15° / 3 = 0.68654, which 30/85 * 70/36 meets to -385 ppm. That turns
// the angle by -21.28", or 0.0044 mm over the 40 mm face width.
TEST_F(HobbingRun, OneLinePerJobInTheOrderGiven) {
  const Outcome run = Calc({"--hob-index", "57", "--hob-diff", "15°", "--normal-module", "3", "--face-width", "40",
                            "--hob-feed", "1,5", "--feed-constant", "1/2", "--hob-index", "161"});
  // The differential train is not exact, yet the run ends with 0 and no message. An inexact index
  // train does warn, as the test of refused jobs shows.
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "index:57\t8/19\t8/19\t20\t95\t80\t40\t0,421052631578947\t0\t0\t-\t-\t-\n"
            "diff:15°\t0,68653883990650640235\t0,68653883990650640235\t30\t85\t70\t36\t0,686274509803922\t"
            "0,000264330102584834\t-385,018424625227\t14°59'38,7\"\t-21,28\t0,0044\n"
            "feed:1,5\t3/4\t3/4\t24\t70\t70\t32\t0,75\t0\t0\t-\t-\t-\n"
            "index:161\t24/161\t24/161\t40\t70\t30\t115\t0,149068322981366\t0\t0\t-\t-\t-\n");
}

// Runs each job, then passes the ratio text it printed as a plain RATIO and expects the same
// train. This holds only if the printed text carries enough digits to repeat the search. The
// status is left unchecked because 97 teeth have no exact train and end with 2.
TEST_F(HobbingRun, EachJobsTrainIsWhatItsRatioTextAloneGives) {
  const std::vector<std::vector<std::string>> jobs = {
      {"--hob-index", "97"},
      {"--hob-diff", "8°6'34\"", "--normal-module", "2,5", "--hob-starts", "2", "--diff-constant", "7,95775"},
      {"--hob-feed", "0,8", "--feed-constant", "π/4"},
  };
  for (const auto& job : jobs) {
    const std::vector<std::string> line = Columns(FirstLine(Calc(job).out));
    // A fatal check, since the code below indexes and slices the columns; a shorter line would be
    // read out of bounds.
    ASSERT_EQ(line.size(), 13u) << job[0];
    const std::vector<std::string> alone = Columns(FirstLine(Calc({line[1]}).out));
    ASSERT_EQ(alone.size(), 7u);
    // A hobbing line has job and jobRatio in front and ppm with the three helix columns behind.
    // Columns 2 to 8 in between are the seven of a plain ratio line: ratio, a, b, c, d, obtained
    // and error.
    EXPECT_EQ(std::vector<std::string>(line.begin() + 2, line.begin() + 9), alone) << job[0];
  }
}

// The bad job comes first and a good one is added behind it, so the good line proves that the run
// went on. The error text is compared whole, which also proves that the good job adds no message.
TEST_F(HobbingRun, RefusedJobsWarnAndTheOthersGoOn) {
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--hob-index", "0"}, "index:0: Число зубьев колеса должно быть целым числом больше нуля.\n"},
      {{"--hob-diff", "90°", "--normal-module", "3"},
       "diff:90°: Угол наклона зуба должен быть больше 0° и меньше 90°.\n"},
      {{"--hob-diff", "15x", "--normal-module", "3"},
       "diff:15x: Угол не распознан: '15x' (например: 15°, 15°30', 8°6'34\", 15 30 0, 15,5).\n"},
      {{"--hob-feed", "0", "--feed-constant", "1"}, "feed:0: Подача должна быть числом больше нуля.\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--hob-index", "57"});
    const Outcome run = Calc(args);
    EXPECT_EQ(run.status, 2) << c.err;
    EXPECT_EQ(run.err, c.err);
    EXPECT_TRUE(run.out.starts_with("index:57\t8/19\t")) << run.out;
  }
  // An index with no exact train shows the nearest and warns.
  const Outcome inexact = Calc({"--hob-index", "97"});
  // 97 is prime and does not divide 24, so an exact train would need a driven gear with a multiple
  // of 97 teeth. The nearest, 52/64 * 35/115 = 0.24728 against 0.24742, is still printed, but the
  // status is 2.
  EXPECT_EQ(inexact.status, 2);
  EXPECT_TRUE(inexact.out.starts_with("index:97\t24/97\t24/97\t52\t64\t35\t115\t")) << inexact.out;
  EXPECT_EQ(inexact.err, "index:97: Точного набора для гитары деления нет: показан ближайший, деление не сойдется.\n");
}

// Faulty machine data or a missing partner option stops the whole run with 64 and no output, even
// beside a valid job. The index constant may not contain π, while the differential constant may.
TEST_F(HobbingRun, BadMachineDataAndMissingOptionsAreUsageErrors) {
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--hob-index", "57", "--index-constant", "abc"},
       "Постоянная гитары деления должна быть числом или дробью больше нуля (без π)."},
      {{"--hob-index", "57", "--index-constant", "25/π"},
       "Постоянная гитары деления должна быть числом или дробью больше нуля (без π)."},
      {{"--hob-diff", "15", "--normal-module", "0"}, "Нормальный модуль должен быть числом больше нуля."},
      {{"--hob-diff", "15", "--normal-module", "3", "--diff-constant", "x/π"},
       "Постоянная гитары дифференциала должна быть числом больше нуля, дробью или числом с π (например: 25/π)."},
      {{"--hob-index", "57", "--hob-starts", "1,5"}, "Число заходов фрезы должно быть целым числом больше нуля."},
      {{"--hob-diff", "15"}, "--hob-diff needs --normal-module"},
      {{"--hob-feed", "1"}, "--hob-feed needs --feed-constant"},
      {{"--hob-index", "57", "--face-width", "40"}, "--normal-module and --face-width need --hob-diff"},
      {{"--hob-starts", "2", "0,5"},
       "--hob-starts, --index-constant, --diff-constant, --feed-constant, --normal-module and --face-width need a "
       "--hob-index, --hob-diff or --hob-feed job"},
      {{"--hob-index", "57", "0,5"}, "the hobbing jobs take no RATIO arguments"},
      {{"--hob-index", "57", "--hob-starts", "1", "--hob-starts", "2"}, "--hob-starts given more than once"},
  };
  for (const auto& c : cases) {
    const Outcome run = Calc(c.args);
    EXPECT_EQ(run.status, 64) << c.message;
    // Only the start is compared: the message must fill the first line, and whatever follows it is
    // free to change.
    EXPECT_TRUE(run.err.starts_with("shesteran-calc: " + c.message + "\n")) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(HobbingRun, JsonFieldsAndTheBestTrainsOfAJob) {
  const Outcome json = Calc({"--json", "--hob-diff", "15°", "--normal-module", "3", "--face-width", "40"});
  EXPECT_EQ(json.status, 0) << json.err;
  // The values are those of the tab line for the same job in the first test. The angle ends with a
  // double quote for seconds, which has to be escaped inside the JSON string.
  EXPECT_EQ(json.out,
            "{\"job\":\"diff:15°\",\"jobRatio\":\"0,68653883990650640235\",\"ratio\":\"0,68653883990650640235\","
            "\"a\":\"30\",\"b\":\"85\",\"c\":\"70\",\"d\":\"36\",\"obtained\":\"0,686274509803922\","
            "\"error\":\"0,000264330102584834\",\"ppm\":\"-385,018424625227\",\"helixAngle\":\"14°59'38,7\\\"\","
            "\"helixErrorArcsec\":\"-21,28\",\"leadErrorMm\":\"0,0044\",\"found\":true}\n");
  const Outcome top = Calc({"--top", "3", "--csv", "--hob-index", "57"});
  EXPECT_EQ(top.status, 0) << top.err;
  std::istringstream lines(top.out);
  std::string header;
  std::getline(lines, header);
  // Lines end with CR LF and getline removes only the LF, so the CR stays in the expected header.
  EXPECT_EQ(header, "job,jobRatio,ratio,a,b,c,d,obtained,error,ppm,helixAngle,helixErrorArcsec,leadErrorMm,rank\r");
  int count = 0;
  // The header is already read, so count covers just the ranked trains, one for each step of --top
  // 3.
  for (std::string line; std::getline(lines, line); ++count)
    EXPECT_TRUE(line.starts_with("index:57,8/19,8/19,")) << line;
  EXPECT_EQ(count, 3);
}

}  // namespace
