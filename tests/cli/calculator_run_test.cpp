// Runs the built shesteran-calc as a user would, in a directory of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/calc_process.h"
#include "support/example_runs.h"
#include "support/temp_dir.h"
#include "version.h"

namespace {

namespace fs = std::filesystem;

using Outcome = shesteran::testing::CalcOutcome;

std::string ReadAll(const fs::path& path) { return shesteran::testing::ReadWhole(path); }

// Binary mode keeps the bytes as given, which matters for the tests' CR LF ends and Windows-1251
// text. The stream is a temporary that closes at the end of the statement, so the file is complete
// before the next run starts.
void WriteAll(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Googletest builds a new fixture for each test, so a file that one test writes, such as
// rdq_pm.cfg, cannot change the result of another. Calc runs the program in that test's directory
// and returns its status, output and error text.
class CalculatorRun : public ::testing::Test {
 protected:
  using Output = shesteran::testing::CalcOutput;

  Outcome Calc(const std::vector<std::string>& args, const std::string& input = "", Output output = Output::File) {
    return shesteran::testing::RunCalc(dir_, args, input, output);
  }

  const shesteran::testing::TempDir temp_;
  // A reference into temp_, so temp_ must stay declared before it: members are initialized in the
  // order of their declaration.
  const fs::path& dir_ = temp_.Root();
};

// The expected trains below depend on these exact sets, so a changed gear means working out new
// results. In kSeven, for example, 20+60 and 30+50 are the pairs of two different gears that add
// up to 80, which leaves few candidates to check by hand.
const std::string kEight = "24,32,40,45,55,56,65,96";
const std::string kSeven = "20,25,30,40,50,60,75";
const std::string kLathe = "20,25,30,35,40,45,50,55,60,65,70,75,80,127";

// A line holds the ratio, four gears, the ratio obtained and the error. Two pairs multiply: 40/56
// * 55/45 = 0,873015..., which is 0,001984... from 0,875. With --first 0,05 the search may stop at
// a worse train, 40/55 * 56/45 = 0,90505..., as its error of 0,03005... is within 0,05. A single
// pair has no third and fourth gear: 30/50 = 0,6 for 0,5. Finding no train is a result, not a
// failure, so the status stays 0.
TEST_F(CalculatorRun, WorkedExamplesOfBothMethods) {
  struct Case {
    std::vector<std::string> args;
    std::string line;
  };
  const Case cases[] = {
      {{"--gears", kEight, "--method", "two", "0,875"},
       "0,875\t40\t56\t55\t45\t0,873015873015873\t0,00198412698412698\n"},
      {{"--gears", kEight, "--method=two", "--first", "0,05", "0,875"},
       "0,875\t40\t55\t56\t45\t0,905050505050505\t0,0300505050505051\n"},
      {{"--gears", kEight, "--method", "two", "--first", "0", "0,875"}, "0,875\t-\t-\t-\t-\tТаких колес нет\t-\n"},
      {{"--gears", kSeven, "--sum", "80", "0.5"}, "0,5\t30\t50\tнет\tнет\t0,6\t0,1\n"},
      {{"--gears", kSeven, "--sum", "80", "--first", "0.2", "0,5"},
       "0,5\t20\t60\tнет\tнет\t0,333333333333333\t0,166666666666667\n"},
  };
  for (const Case& c : cases) {
    const Outcome run = Calc(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.line);
    EXPECT_EQ(run.err, "");
  }
}

// The argument "-" takes the ratios from standard input, one to a line. The CR of a CR LF end must
// not reach the output, a fraction keeps its form, and a decimal point comes back as a comma.
TEST_F(CalculatorRun, BatchFromStandardInput) {
  const Outcome run = Calc({"--gears", kEight, "--method", "two", "-"}, "0,875\r\n7/8\n1.5\n");
  EXPECT_EQ(run.status, 0) << run.err;
  std::istringstream lines(run.out);
  std::vector<std::string> ratios;
  // Keeps the text before the first tab, the ratio column, since this test is about what was read
  // and not about the trains.
  for (std::string line; std::getline(lines, line);) ratios.push_back(line.substr(0, line.find('\t')));
  EXPECT_EQ(ratios, (std::vector<std::string>{"0,875", "7/8", "1,5"}));
}

// Status 2 goes with refused input, 3 with a failed conversion, division or file access, and 64
// with a wrong command line, which yields no output at all. Among several ratios the higher of 2
// and 3 wins: "x" gives 2 and "5/" then gives 3, yet 7/8 is still calculated. A refused gear does
// not stop the run either: 300 is over 250, and the two gears of 40 left still make the pair for
// the sum 80.
TEST_F(CalculatorRun, ExitStatusTellsWhatHappened) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;  // expected start of standard error
    std::string out;
  };
  const Case cases[] = {
      {{"--gears", kEight, "--method", "two", "1,5/2"},
       2,
       "Ошибка ввода! Это не число!\nРазделитель для обыкновенной дроби - /.\n",
       ""},
      {{"--gears", kEight, "--method", "two", "5/"}, 3, "'' is not a valid integer value.\n", ""},
      {{"--gears", kEight, "--method", "two", "5/0"}, 3, "Floating point division by zero.\n", ""},
      {{"--gears", kSeven, "0,5"}, 3, "'' is not a valid integer value.\n", ""},
      {{"--gears", "40,300,40", "--sum", "80", "1"},
       2,
       "Ошибка ввода!\nЧисло зубьев шестерни должно быть целым числом от 10 до 250.\n",
       "1\t40\t40\tнет\tнет\t1\t0\n"},
      {{"--gears", "", "1"}, 2, "Неверное количество шестерен (<1 или >1000).\n", ""},
      // One bad ratio does not stop the others; the error report outweighs the warning.
      {{"--gears", kEight, "--method", "two", "x", "5/", "7/8"},
       3,
       "Ошибка ввода!",
       "7/8\t40\t56\t55\t45\t0,873015873015873\t0,00198412698412698\n"},
      {{"--gears", kEight, "--method", "six", "1"}, 64, "shesteran-calc: --method", ""},
      {{"--gears", kEight, "--set", "x.pmz", "1"}, 64, "shesteran-calc:", ""},
      {{"--gears", kEight}, 64, "shesteran-calc: no ratio", ""},
      {{"--gears", kEight, "--first", "abc", "1"}, 64, "shesteran-calc: Точность расчета введена некорректно.", ""},
      {{"--bogus"}, 64, "shesteran-calc: unknown option --bogus\nusage:", ""},
      {{"--set", "missing.pmz", "1"}, 3, "missing.pmz: File not found.\n", ""},
      {{"--set", "/dev/zero", "1"}, 3, "/dev/zero: File access denied.\n", ""},  // no endless read
      // A settings file name too long for the system is reported, not a crash.
      {{"--gears", kEight, "--method", "two", "--config", std::string(300, 'c'), "7/8"},
       3,
       std::string(72, 'c') + "…: Invalid filename.\n",
       ""},
  };
  for (const Case& c : cases) {
    const Outcome run = Calc(c.args);
    EXPECT_EQ(run.status, c.status) << c.err;
    // Cuts the error text to the length of the expected start, so a row can leave out what
    // follows, such as the usage text after a status of 64. The output on the next line is
    // compared whole.
    EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
    EXPECT_EQ(run.out, c.out);
  }
}

// The third line of the file, 80, is the sum of a pair, and the gears follow with leading zeros.
TEST_F(CalculatorRun, GearSetFileSuppliesGearsAndSum) {
  // Windows-1251: "Токарный" as the machine model.
  WriteAll(dir_ / "lathe.pmz",
           "\xD2\xEE\xEA\xE0\xF0\xED\xFB\xE9\r\nT\r\n80\r\n020\r\n025\r\n030\r\n040\r\n050\r\n060\r\n075\r\n");
  Outcome run = Calc({"--set", "lathe.pmz", "0,5"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "0,5\t30\t50\tнет\tнет\t0,6\t0,1\n");
  // An option on the command line overrides the sum in the file. For the sum 100 the file offers
  // 40+60 and 25+75; 40/60 = 0,667 is the closest to 1. A pair 50/50 would be exact, but the set
  // has a single 50 and a gear is not used twice.
  run = Calc({"--set", "lathe.pmz", "--sum", "100", "1"});
  EXPECT_EQ(run.out, "1\t40\t60\tнет\tнет\t0,666666666666667\t0,333333333333333\n");
}

// Runs the shared table of examples through the command line. A row gives the gear set file, the
// ratio and the expected fields; the expected line is the ratio followed by those fields, each
// after a tab.
TEST_F(CalculatorRun, ExampleGearSetsCalculateWhatTheReadmeStates) {
  using shesteran::testing::ExamplePath;
  for (const shesteran::testing::ExampleRun& example : shesteran::testing::kExampleRuns) {
    std::vector<std::string> args = {"--set", ExamplePath(example.file)};
    // Other values of methodItem pass no option, so those rows also rely on the program's default
    // method. A null config in the same way leaves out --config.
    if (example.methodItem == 1) args.insert(args.end(), {"--method", "two"});
    if (example.config) args.insert(args.end(), {"--config", ExamplePath(example.config)});
    args.push_back(example.ratio);
    std::string line = example.ratio;
    for (const char* field : example.fields) line += std::string("\t") + field;
    const Outcome run = Calc(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, line + "\n");
    EXPECT_EQ(run.err, "");
  }
}

// The same settings are tried by name, overridden by --best, and picked up from the current
// directory. The gears tell which mode was used: 40 55 56 45 is the train that --first 0,05 gives
// for this set, and 40 56 55 45 is the best one.
TEST_F(CalculatorRun, SettingsFileIsReadLikeTheProgramDoes) {
  const std::string firstWithin =
      "90\r\n100\r\n120\r\n150\r\n0,2\r\n0,2\r\n2,8\r\n2,8\r\n20\r\n20\r\n0,05\r\n1\r\n1\r\n";
  WriteAll(dir_ / "other.cfg", firstWithin);
  Outcome run = Calc({"--gears", kEight, "--method", "two", "--config", "other.cfg", "0,875"});
  // The first 18 characters are the ratio and the four gears with their tabs: 6 for "0,875" and
  // its tab, then 3 for each gear.
  EXPECT_EQ(run.out.substr(0, 18), "0,875\t40\t55\t56\t45\t");
  // --best overrides the file's mode.
  run = Calc({"--gears", kEight, "--method", "two", "--config", "other.cfg", "--best", "0,875"});
  EXPECT_EQ(run.out.substr(0, 18), "0,875\t40\t56\t55\t45\t");
  // Without --config the current directory's rdq_pm.cfg counts, as in the program.
  WriteAll(dir_ / "rdq_pm.cfg", firstWithin);
  run = Calc({"--gears", kEight, "--method", "two", "0,875"});
  EXPECT_EQ(run.out.substr(0, 18), "0,875\t40\t55\t56\t45\t");
}

// A script must not get trains of limits nobody asked for: settings that do
// not load whole stop the run before any train, and the message names the
// file and the line.
TEST_F(CalculatorRun, SettingsThatDoNotLoadWholeGiveNoTrain) {
  using shesteran::testing::ExamplePath;
  const std::string whole = ReadAll(ExamplePath("universal-lathe.cfg"));
  WriteAll(dir_ / "short.cfg", "90\r\n100\r\n");
  WriteAll(dir_ / "range.cfg", whole.substr(0, whole.rfind("1\r\n0\r\n")) + "70000\r\n0\r\n");
  WriteAll(dir_ / "cut.cfg", whole.substr(0, whole.size() - 3));  // the last line lost
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {{"--config", ExamplePath("universal-lathe.cgf")}, ExamplePath("universal-lathe.cgf") + ": File not found.\n"},
      {{"--config", "short.cfg"}, "short.cfg:3: '' is not a valid integer value.\n"},
      {{"--config=range.cfg"}, "range.cfg:12: Range check error.\n"},
      {{"--config", "cut.cfg", "--csv"}, "cut.cfg:13: '' is not a valid integer value.\n"},
      {{"--config", "."}, ".: Invalid filename.\n"},
  };
  // The error text is compared whole, and the output must be empty. For the row with --csv this
  // means that not even the header line may come out before the settings have loaded.
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--set", ExamplePath("universal-lathe.pmz"), "--method", "two"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"--lead-screw", "6mm", "11tpi"});
    const Outcome run = Calc(args);
    EXPECT_EQ(run.status, 3) << c.err;
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
  // The settings file found in the current directory is held to the same.
  WriteAll(dir_ / "rdq_pm.cfg", "90\r\n100\r\n240\r\n150\r\n0,2\r\n0,2\r\n2,8\r\n2,8\r\n20\r\n\x1A");
  const Outcome found = Calc({"--gears", kLathe, "--method", "two", "-"}, "127/330\n");
  EXPECT_EQ(found.status, 3);
  EXPECT_EQ(found.err, "rdq_pm.cfg:10: '' is not a valid integer value.\n");
  EXPECT_EQ(found.out, "");
}

// Options may stand between the ratios and still hold for the whole run: --first 0 comes after
// 0,875, yet neither ratio gets a train. The gears and numbers are JSON strings, which keeps the
// decimal comma and the "-" of an empty result; found is a real boolean.
TEST_F(CalculatorRun, JsonLines) {
  const Outcome run = Calc({"--gears", kEight, "--method", "two", "--json", "0,875", "--first", "0", "1"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "{\"ratio\":\"0,875\",\"a\":\"-\",\"b\":\"-\",\"c\":\"-\",\"d\":\"-\",\"obtained\":\"Таких колес нет\","
            "\"error\":\"-\",\"found\":false}\n"
            "{\"ratio\":\"1\",\"a\":\"-\",\"b\":\"-\",\"c\":\"-\",\"d\":\"-\",\"obtained\":\"Таких колес нет\","
            "\"error\":\"-\",\"found\":false}\n");
  const Outcome found = Calc({"--gears", kEight, "--method", "two", "--json", "0,875"});
  EXPECT_EQ(found.out,
            "{\"ratio\":\"0,875\",\"a\":\"40\",\"b\":\"56\",\"c\":\"55\",\"d\":\"45\",\"obtained\":"
            "\"0,873015873015873\",\"error\":\"0,00198412698412698\",\"found\":true}\n");
}

// The fields are the job, its ratio, the ratio calculated, four gears, the ratio obtained, the
// error, the lead and its deviation in millionths. For 1,25mm on a 6mm screw the ratio is 1,25/6 =
// 5/24, met exactly by 20/80 * 50/60. For 11tpi it is 25,4/11/6 = 127/330; the train gives
// 0,384615..., a lead of 6 * 0,384615... = 2,3077 mm, about 606 millionths short. A module job
// brings in pi: m1 is 3,14159.../6 = 0,52359...
TEST_F(CalculatorRun, ThreadJobsGiveTheirRatioTextTrainAndLead) {
  Outcome run = Calc({"--gears", kLathe, "--method", "two", "--lead-screw", "6mm", "1,25mm", "11tpi", "m1"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "1,25mm\t5/24\t5/24\t20\t80\t50\t60\t0,208333333333333\t0\t1,25\t0\n"
            "11tpi\t127/330\t127/330\t30\t60\t50\t65\t0,384615384615385\t0,000233100233100233\t2,30769230769231"
            "\t-605,693519079346\n"
            "m1\t0,52359877559829887308\t0,52359877559829887308\t40\t70\t55\t60\t0,523809523809524\t"
            "0,000210748211224936\t3,14285714285714\t402,499434770682\n");

  // Starts, the machine constant and an inch lead screw; jobs from standard input.
  run = Calc({"--gears", kLathe, "--method", "two", "--lead-screw", "4TPI", "--starts", "2", "--constant", "1/2",
              "--json", "-"},
             "1.5mm\r\n");
  EXPECT_EQ(run.out,
            "{\"job\":\"1.5mm\",\"jobRatio\":\"120/127\",\"ratio\":\"120/127\",\"a\":\"40\",\"b\":\"50\","
            "\"c\":\"65\",\"d\":\"55\",\"obtained\":\"0,945454545454545\",\"error\":\"0,000572655690765927\","
            "\"lead\":\"3,00181818181818\",\"ppm\":\"606,060606060606\",\"found\":true}\n");

  // Single-pair, and a job no train meets.
  run = Calc({"--gears", "20,25,30,40,50,60,75", "--sum", "80", "--lead-screw", "6mm", "--first", "0,0001", "1,75mm"});
  EXPECT_EQ(run.out, "1,75mm\t7/24\t7/24\t-\t-\tнет\tнет\tТаких колес нет\t-\t-\t-\n");
}

// A bad job costs that job alone and gives status 2; a bad value of an option makes every job
// meaningless, so it gives 64 and nothing is calculated. The messages for 0mm show the difference:
// as a job it is status 2, as the lead screw 64.
TEST_F(CalculatorRun, RefusedJobsAndJobOptions) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;  // expected start of standard error
  };
  const Case cases[] = {
      // A job that is refused prints no line; the others go on.
      {{"--gears", kLathe, "--method", "two", "--lead-screw", "6mm", "x", "0mm", "1mm"},
       2,
       "Задание резьбы не распознано: 'x' (например: 1,25mm, 11tpi, m2, dp10).\n"
       "Шаг резьбы должен быть числом больше нуля.\n"},
      {{"--gears", kLathe, "--lead-screw", "6", "1mm"},
       64,
       "shesteran-calc: --lead-screw takes a pitch such as 6mm or 4tpi, not '6'\nusage:"},
      {{"--gears", kLathe, "--lead-screw", "0mm", "1mm"},
       64,
       "shesteran-calc: Шаг ходового винта должен быть числом больше нуля.\nusage:"},
      {{"--gears", kLathe, "--lead-screw", "6mm", "--constant", "-1", "1mm"},
       64,
       "shesteran-calc: Постоянная станка должна быть числом больше нуля.\n"},
      {{"--gears", kLathe, "--lead-screw", "6mm", "--starts", "0", "1mm"},
       64,
       "shesteran-calc: Число заходов должно быть целым числом больше нуля.\n"},
      {{"--gears", kLathe, "--starts", "2", "1mm"}, 64, "shesteran-calc: --starts and --constant need --lead-screw"},
      {{"--gears", kLathe, "--lead-screw", "6mm"}, 64, "shesteran-calc: no job given"},
  };
  for (const Case& c : cases) {
    const Outcome run = Calc(c.args);
    EXPECT_EQ(run.status, c.status) << c.err;
    EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
  }
  // The table has no column for the output, so its first row runs again here to show that 1mm is
  // still calculated after the two refused jobs: 20/75 * 50/80 = 1/6.
  const Outcome run = Calc(cases[0].args);
  EXPECT_EQ(run.out, "1mm\t1/6\t1/6\t20\t75\t50\t80\t0,166666666666667\t0\t1\t0\n");
}

// The values of the job options are cut to their first 255 characters, as the
// ratios and the jobs are: values of 120 000 characters, about the most one
// argument carries, are read at once as what their first 255 characters say.
TEST_F(CalculatorRun, JobOptionValuesAreCutTo255Characters) {
  // With "1," in front, the first 255 characters are "1," and 253 zeros, which is exactly 1. The
  // final 1 lies beyond the cut; if it counted, the number of starts would not be whole and the
  // run would be refused. Starts and constant of 1 give the plain 1mm line expected below.
  const std::string zeros(120'000, '0');
  Outcome run = Calc({"--gears", kLathe, "--method", "two", "--lead-screw", "6mm", "--starts", "1," + zeros + "1",
                      "--constant", "1," + zeros + "1", "1mm"});
  EXPECT_EQ(run.status, 0) << run.err.substr(0, 300);
  EXPECT_EQ(run.out, "1mm\t1/6\t1/6\t20\t75\t50\t80\t0,166666666666667\t0\t1\t0\n");

  const std::vector<std::string> suggest = {"--gears", kLathe,    "--method", "two",       "--lead-screw",
                                            "6mm",     "--chart", "metric",   "--suggest", "--tolerance"};
  // The tolerance keeps "0,01" and 251 zeros, so its run must print the same as the one given
  // plain 0,01. Comparing two runs avoids writing down the suggestions themselves.
  std::vector<std::string> cut = suggest, whole = suggest;
  cut.push_back("0,01" + zeros + "1");
  whole.push_back("0,01");
  run = Calc(cut);
  EXPECT_EQ(run.status, 0) << run.err.substr(0, 300);
  EXPECT_EQ(run.out, Calc(whole).out);

  // A unit beyond the cut is cut away with the rest (the message quotes the
  // start of the value only).
  run = Calc({"--gears", kLathe, "--lead-screw", "6," + zeros + "mm", "1mm"});
  EXPECT_EQ(run.status, 64);
  // The quoted value is cut to 72 characters: "6," and 70 zeros, then the ellipsis. The value read
  // had already lost its "mm", and a lead screw without a unit is refused.
  const std::string refusal =
      "shesteran-calc: --lead-screw takes a pitch such as 6mm or 4tpi, not '6," + std::string(70, '0') + "…'\nusage:";
  EXPECT_EQ(run.err.substr(0, refusal.size()), refusal);
}

// Splits at LF only, so lines of CSV output keep their CR at the end. An empty text gives no
// lines, and a last line without LF counts as well.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// An empty field between two tabs is kept, which the checks of the suggestions need: a gear that
// loses no jobs has an empty list in the middle of its line. An empty field after the last tab
// would not be counted.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

// Gears listed twice are two gears: the set holds 25, among them a pair of 20.
const std::string kLathe25 = "20,20,24,25,30,32,35,36,40,44,45,48,50,52,55,56,60,64,65,70,72,75,80,90,127";

TEST_F(CalculatorRun, ChartPrintsTheJobLinesOfASeries) {
  const Outcome chart = Calc({"--gears", kLathe25, "--method", "two", "--lead-screw", "6mm", "--chart", "dp"});
  EXPECT_EQ(chart.status, 0) << chart.err;
  const std::vector<std::string> lines = Lines(chart.out);
  // An assertion rather than an expectation, because front() and back() below must not be called
  // on an empty vector.
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines.front().substr(0, 4), "dp4\t");
  EXPECT_EQ(lines.back().substr(0, 5), "dp64\t");
  // The same lines as the jobs given one by one.
  const Outcome jobs = Calc({"--gears", kLathe25, "--method", "two", "--lead-screw", "6mm", "dp4", "dp64"});
  EXPECT_EQ(jobs.out, lines.front() + "\n" + lines.back() + "\n");

  const Outcome all = Calc({"--gears", kLathe25, "--method", "two", "--lead-screw", "6mm", "--chart", "all"});
  EXPECT_EQ(Lines(all.out).size(), 82u);
  EXPECT_EQ(Lines(all.out)[24].substr(0, 5), "4tpi\t");  // after the 24 metric pitches
}

// A field with a comma is quoted, and with decimal commas that covers most fractions; whole
// numbers and 5/24 stay bare. Records end in CR LF. The ratio typed as 0.875 is printed with a
// comma and so needs its quotes.
TEST_F(CalculatorRun, CsvWithAHeaderLine) {
  Outcome run = Calc({"--gears", kEight, "--method", "two", "--csv", "0.875", "1"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "ratio,a,b,c,d,obtained,error\r\n"
            "\"0,875\",40,56,55,45,\"0,873015873015873\",\"0,00198412698412698\"\r\n"
            "1,56,40,45,65,\"0,969230769230769\",\"0,0307692307692308\"\r\n");
  run = Calc({"--gears", kLathe, "--method", "two", "--lead-screw", "6mm", "--csv", "1,25mm"});
  EXPECT_EQ(run.out,
            "job,jobRatio,ratio,a,b,c,d,obtained,error,lead,ppm\r\n"
            "\"1,25mm\",5/24,5/24,20,80,50,60,\"0,208333333333333\",0,\"1,25\",0\r\n");
}

// The fields of a CSV record without line breaks in its fields.
int CsvFieldCount(const std::string& record) {
  int fields = 1;
  bool quoted = false;
  for (char c : record) {
    // A comma inside quotes belongs to the field: "0,875",40 has two fields. A doubled quote flips
    // the flag twice and so changes nothing.
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) ++fields;
  }
  return fields;
}

// The member names of a one-line JSON object whose texts hold no `":`.
std::vector<std::string> JsonMemberNames(const std::string& object) {
  std::vector<std::string> names;
  for (std::size_t end = object.find("\":"); end != std::string::npos; end = object.find("\":", end + 2)) {
    // Here end is the closing quote of a name, and the search goes backwards from before it to the
    // opening one. In {"ratio":"1"} end is 7, the opening quote is at 1, and the name is the 5
    // characters from 2 on.
    const std::size_t start = object.rfind('"', end - 1) + 1;
    names.push_back(object.substr(start, end - start));
  }
  return names;
}

// As the manual page says: the CSV header names the members of the first JSON
// object but found, which a record leaves out; every record has a field per name.
TEST_F(CalculatorRun, CsvHeaderNamesTheJsonMembersButFound) {
  const std::vector<std::vector<std::string>> cases = {
      {"0,875"},
      {"--top", "2", "0,875"},
      {"--lead-screw", "6mm", "1mm"},
      {"--lead-screw", "6mm", "--top", "2", "1mm"},
      {"--lead-screw", "6mm", "--chart", "metric", "--suggest"},
  };
  for (const std::vector<std::string>& options : cases) {
    std::vector<std::string> args = {"--gears", kLathe25, "--method", "two"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back("--json");
    const std::vector<std::string> json = Lines(Calc(args).out);
    // The format option must be the last argument, since it is swapped in place for the second
    // run.
    args.back() = "--csv";
    const std::vector<std::string> csv = Lines(Calc(args).out);
    ASSERT_FALSE(json.empty()) << options.back();
    ASSERT_EQ(csv.size(), json.size() + 1) << options.back();
    std::string names;
    for (const std::string& name : JsonMemberNames(json[0]))
      if (name != "found") names += (names.empty() ? "" : ",") + name;
    // The CR is part of the header line here, because Lines splits at LF.
    EXPECT_EQ(csv[0], names + "\r") << options.back();
    // The JSON objects of one run need not have the same members: with --top the count stands only
    // in the first object of a ratio. A CSV record must still have a field for it, or the columns
    // would shift.
    for (const std::string& record : csv) EXPECT_EQ(CsvFieldCount(record), CsvFieldCount(csv[0])) << record;
  }
}

// The words of a field of job texts separated by blanks.
int JobCount(const std::string& jobs) {
  return jobs.empty() ? 0 : static_cast<int>(std::count(jobs.begin(), jobs.end(), ' ')) + 1;
}

// The fields follow the header checked at the end: the gear, the jobs it fixes, the largest
// deviation, their names, the jobs it loses, their names, the jobs then within the tolerance, and
// those without a train. The test checks how the fields agree with each other and leaves the
// choice of gears open.
TEST_F(CalculatorRun, SuggestNamesTheGearsToBuy) {
  const Outcome run =
      Calc({"--gears", kLathe25, "--method", "two", "--lead-screw", "6mm", "--chart", "all", "--suggest"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 5u);
  // More than the 82 jobs of the chart, so the first line passes the ranking check and sets the
  // mark for the next.
  int previous = 1000;
  for (const std::string& line : lines) {
    const std::vector<std::string> f = Fields(line);
    ASSERT_EQ(f.size(), 8u) << line;
    const int tooth = std::stoi(f[0]), within = std::stoi(f[6]);
    EXPECT_TRUE(tooth >= 10 && tooth <= 250) << line;
    EXPECT_LE(within, previous) << "ranked by the jobs within the tolerance with the gear";
    EXPECT_EQ(JobCount(f[3]), std::stoi(f[1])) << line;
    EXPECT_EQ(JobCount(f[5]), std::stoi(f[4])) << line;
    previous = within;
  }
  const Outcome csv = Calc({"--gears", kLathe25, "--method", "two", "--lead-screw", "6mm", "--chart", "metric",
                            "--suggest", "--tolerance", "0,01", "--csv"});
  EXPECT_EQ(csv.out.substr(0, csv.out.find('\n') + 1),
            "gear,fixed,largestPpm,jobs,lost,lostJobs,within,withoutTrain\r\n");
}

TEST_F(CalculatorRun, SuggestNeverProposesAGearThatLeavesFewerJobsWithin) {
  // The first train within 0,001 that a larger set meets can miss the
  // tolerance where the chart's own train met it: 54 of the 82 jobs are within.
  using shesteran::testing::ExamplePath;
  const Outcome run =
      Calc({"--set", ExamplePath("universal-lathe.pmz"), "--config", ExamplePath("universal-lathe.cfg"), "--method",
            "two", "--first", "0,001", "--lead-screw", "6mm", "--chart", "all", "--suggest"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_FALSE(lines.empty());
  // A gear with 68 teeth brings four jobs within the tolerance and loses two: 54 + 4 - 2 = 56. The
  // loop below holds each suggestion to the same sum and to at least the 54 jobs of the present
  // set.
  EXPECT_EQ(lines[0], "68\t4\t-19607,8431372549\t14tpi m1 m6 dp48\t2\t12tpi dp24\t56\t1");
  for (const std::string& line : lines) {
    const std::vector<std::string> f = Fields(line);
    ASSERT_EQ(f.size(), 8u) << line;
    EXPECT_GE(std::stoi(f[6]), 54) << line;
    EXPECT_EQ(std::stoi(f[6]), 54 + std::stoi(f[1]) - std::stoi(f[4])) << line;
  }
}

TEST_F(CalculatorRun, SuggestOnAFullSetSaysThatItIsFull) {
  std::string gears = "40";
  // Adds 999 gears to the first one and so reaches exactly 1000, with teeth from 20 to 119, all
  // valid. A further gear could not be used, so there is nothing to suggest: the notice goes to
  // standard error, the output stays empty and the status is 0.
  for (int i = 1; i < 1000; ++i) gears += "," + std::to_string(20 + i % 100);
  const Outcome run =
      Calc({"--gears", gears, "--method", "two", "--lead-screw", "6mm", "--chart", "metric", "--suggest"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "В наборе уже 1000 шестерен: больше расчет не принимает.\n");
}

// The second train, 50/70 * 55/75, has the same value as the first, 40/70 * 55/60, as both are
// 11/21. Trains of equal error are thus listed one by one, since the gears differ. In JSON a rank
// is added at the end.
TEST_F(CalculatorRun, TopListsTheTrainsOfAJobWithTheirLeads) {
  const Outcome one = Calc({"--gears", kLathe, "--method", "two", "--lead-screw", "6mm", "m1"});
  const Outcome top = Calc({"--gears", kLathe, "--method", "two", "--lead-screw", "6mm", "--top", "3", "m1"});
  EXPECT_EQ(top.status, 0) << top.err;
  const std::vector<std::string> lines = Lines(top.out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0] + "\n", one.out);  // the first is the calculation's train
  EXPECT_EQ(lines[1],
            "m1\t0,52359877559829887308\t0,52359877559829887308\t50\t70\t55\t75\t0,523809523809524\t"
            "0,000210748211224936\t3,14285714285714\t402,499434770682");
  const Outcome json =
      Calc({"--gears", kLathe, "--method", "two", "--lead-screw", "6mm", "--top", "1", "--json", "1mm"});
  EXPECT_EQ(json.out,
            "{\"job\":\"1mm\",\"jobRatio\":\"1/6\",\"ratio\":\"1/6\",\"a\":\"20\",\"b\":\"75\",\"c\":\"50\","
            "\"d\":\"80\",\"obtained\":\"0,166666666666667\",\"error\":\"0\",\"lead\":\"1\",\"ppm\":\"0\","
            "\"found\":true,\"rank\":1}\n");
}

// Each row breaks one rule: a chart needs a lead screw, a known series and no jobs beside it;
// --suggest needs a chart; --tolerance needs a number and --suggest; --json excludes --csv, and
// --suggest excludes --top. The run must end before it prints a line.
TEST_F(CalculatorRun, ChartOptionsThatCannotBeUsed) {
  const std::vector<std::vector<std::string>> cases = {
      {"--gears", kLathe, "--chart", "all"},
      {"--gears", kLathe, "--lead-screw", "6mm", "--chart", "threads"},
      {"--gears", kLathe, "--lead-screw", "6mm", "--chart", "all", "1mm"},
      {"--gears", kLathe, "--lead-screw", "6mm", "--suggest", "1mm"},
      {"--gears", kLathe, "--lead-screw", "6mm", "--chart", "all", "--suggest", "--tolerance", "x"},
      {"--gears", kLathe, "--lead-screw", "6mm", "--chart", "all", "--tolerance", "1"},
      {"--gears", kLathe, "--json", "--csv", "1"},
      {"--gears", kLathe, "--lead-screw", "6mm", "--chart", "all", "--suggest", "--top", "2"},
  };
  for (const auto& args : cases) {
    const Outcome run = Calc(args);
    EXPECT_EQ(run.status, 64) << args[2];
    // rfind with the position 0 can match only at the start, so this tests the beginning of the
    // text without searching the rest.
    EXPECT_EQ(run.err.rfind("shesteran-calc: ", 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(CalculatorRun, HelpAndVersion) {
  Outcome run = Calc({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("usage: shesteran-calc", 0), 0u);
  run = Calc({"--version"});
  EXPECT_EQ(run.status, 0);
  // The version is joined to the text at compile time, so SHESTERAN_VERSION must be a string
  // literal.
  EXPECT_EQ(run.out, "shesteran-calc " SHESTERAN_VERSION "\n");
}

const std::string kNotANumber = "Ошибка ввода! Это не число!\nРазделитель для обыкновенной дроби - /.\n";

// A table of ratios from a file: a byte-order mark and blank lines are no
// ratios, and a message says on which line of standard input, and for which
// text, it stands.
TEST_F(CalculatorRun, MessagesNameTheLineOfStandardInput) {
  // 300 characters, of which the message quotes the first 72 and an ellipsis.
  const std::string longText = "x" + std::string(299, 'y');
  const Outcome run = Calc({"--gears", kEight, "--method", "two", "-"},
                           "\xEF\xBB\xBF"
                           "7/8\r\n\r\n \t\n1,5/2\n5/\n" +
                               longText + "\n0,875");
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out,
            "7/8\t40\t56\t55\t45\t0,873015873015873\t0,00198412698412698\n"
            "0,875\t40\t56\t55\t45\t0,873015873015873\t0,00198412698412698\n");
  EXPECT_EQ(run.err, "(standard input):4: '1,5/2': " + kNotANumber +
                         "(standard input):5: '5/': '' is not a valid integer value.\n"
                         "(standard input):6: '" +
                         longText.substr(0, 72) + "…': " + kNotANumber);

  // Jobs count their lines in the same way: the empty line is 1, the good job 2 and the refused
  // one 3.
  const Outcome jobs = Calc({"--gears", kLathe, "--method", "two", "--lead-screw", "6mm", "-"}, "\n1mm\nx\n");
  EXPECT_EQ(jobs.status, 2);
  EXPECT_EQ(jobs.out, "1mm\t1/6\t1/6\t20\t75\t50\t80\t0,166666666666667\t0\t1\t0\n");
  EXPECT_EQ(jobs.err,
            "(standard input):3: 'x': Задание резьбы не распознано: 'x' (например: 1,25mm, 11tpi, m2, dp10).\n");
}

// Whatever a message quotes of the command line is cut to a readable length.
TEST_F(CalculatorRun, MessagesCutWhatTheyQuote) {
  // Longer than the 72 characters a message quotes. An unknown option is cut with its dashes, so
  // 70 letters are left, and the long file name loses its ".pmz" to the cut.
  const std::string z(100, 'z');
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {{"--gears", kEight, "--method", z, "1"},
       64,
       "shesteran-calc: --method takes single, two, three, idler or any, not '" + z.substr(0, 72) + "…'\nusage:"},
      {{"--gears", kEight, "--top", z, "1"},
       64,
       "shesteran-calc: --top takes a whole number from 1 to 10000, not '" + z.substr(0, 72) + "…'\nusage:"},
      {{"--" + z}, 64, "shesteran-calc: unknown option --" + z.substr(0, 70) + "…\nusage:"},
      {{"--gears", kLathe, "--lead-screw", "6mm", "--chart", z},
       64,
       "shesteran-calc: --chart takes metric, inch, module, dp or all, not '" + z.substr(0, 72) + "…'\nusage:"},
      {{"--gears", kLathe, "--lead-screw", "6mm", z},
       2,
       "Задание резьбы не распознано: '" + z.substr(0, 72) + "…' (например: 1,25mm, 11tpi, m2, dp10).\n"},
      {{"--set", z + ".pmz", "1"}, 3, z.substr(0, 72) + "…: File not found.\n"},
  };
  for (const Case& c : cases) {
    const Outcome run = Calc(c.args);
    EXPECT_EQ(run.status, c.status) << c.err;
    EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
  }
}

// A second value of an option would silently replace the first.
TEST_F(CalculatorRun, ARepeatedOptionIsAUsageError) {
  struct Case {
    std::vector<std::string> args;
    std::string option;
  };
  const Case cases[] = {
      {{"--gears", kEight, "--gears", kSeven, "1"}, "--gears"},
      {{"--gears", kEight, "--method=two", "--method", "single", "1"}, "--method"},
      {{"--gears", kEight, "--json", "--json", "1"}, "--json"},
      {{"--gears", kEight, "--top", "2", "--top=2", "1"}, "--top"},
      {{"--gears", kLathe, "--lead-screw", "6mm", "--starts", "2", "--starts", "3", "1mm"}, "--starts"},
      {{"--help", "--help"}, "--help"},
  };
  for (const Case& c : cases) {
    const Outcome run = Calc(c.args);
    EXPECT_EQ(run.status, 64) << c.option;
    EXPECT_EQ(run.err.rfind("shesteran-calc: " + c.option + " given more than once\nusage:", 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
  }
  // Ratios and jobs may repeat.
  const Outcome ratios = Calc({"--gears", kSeven, "--sum", "80", "0,5", "0,5"});
  EXPECT_EQ(ratios.status, 0);
  EXPECT_EQ(ratios.out, "0,5\t30\t50\tнет\tнет\t0,6\t0,1\n0,5\t30\t50\tнет\tнет\t0,6\t0,1\n");
}

// A script must learn that its table did not reach its file.
TEST_F(CalculatorRun, AFailedWriteIsAnError) {
  const std::vector<std::string> batch = {"--gears", kEight, "--method", "two", "-"};
  std::string many;
  // An output line here is 56 bytes, so the run has 28 000 bytes to write, and the failure can
  // show up in the middle of the batch and not just at the end.
  for (int i = 0; i < 500; ++i) many += "0,875\n";  // more than a buffer of output
  struct Case {
    std::vector<std::string> args;
    std::string input;
    Output output;
    std::string err;
  };
  const Case cases[] = {
      {batch, "0,875\n", Output::Full, "(standard output): Disk full.\n"},
      {batch, many, Output::Full, "(standard output): Disk full.\n"},  // said once, and the run ends
      {batch, "0,875\n", Output::Closed, "(standard output): I/O error 9.\n"},
      {{"--gears", kEight, "--method", "two", "--json", "x", "5/", "7/8"},
       "",
       Output::Full,
       kNotANumber + "'' is not a valid integer value.\n(standard output): Disk full.\n"},
      {{"--help"}, "", Output::Full, "(standard output): Disk full.\n"},
      {{"--version"}, "", Output::Closed, "(standard output): I/O error 9.\n"},
  };
  for (const Case& c : cases) {
    const Outcome run = Calc(c.args, c.input, c.output);
    EXPECT_EQ(run.status, 74) << c.err;
    EXPECT_EQ(run.err, c.err);
  }
  // Nothing to write, nothing lost.
  const Outcome none = Calc(batch, "", Output::Closed);
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.err, "");
}

}  // namespace

namespace {

// The trains come in order of growing error. For 0,875 they are off by 0,00198, 0,02865 and
// 0,03005, so --first 0,03 cuts the list after the second even though --top allows 50. Three gears
// cannot form two pairs, which gives the usual line without a train and status 0. The bounds of
// --top are tried just outside, at 0 and 10001.
TEST_F(CalculatorRun, TopListsTheBestTrainsInTheUsualColumns) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;  // expected start of standard error
  };
  const std::string best = "0,875\t40\t56\t55\t45\t0,873015873015873\t0,00198412698412698\n";
  const Case cases[] = {
      {{"--gears", kEight, "--method", "two", "--top", "3", "0.875"},
       0,
       best + "0,875\t65\t32\t40\t96\t0,846354166666667\t0,0286458333333333\n"
              "0,875\t40\t55\t56\t45\t0,905050505050505\t0,0300505050505051\n",
       ""},
      // Within the accuracy only: two trains of 146 are within 0,03.
      {{"--gears", kEight, "--method", "two", "--first", "0,03", "--top=50", "0,875"},
       0,
       best + "0,875\t65\t32\t40\t96\t0,846354166666667\t0,0286458333333333\n",
       ""},
      {{"--gears", kSeven, "--sum", "80", "--top", "2", "0,5"},
       0,
       "0,5\t30\t50\tнет\tнет\t0,6\t0,1\n0,5\t20\t60\tнет\tнет\t0,333333333333333\t0,166666666666667\n",
       ""},
      // Nothing admissible: the line of a calculation that found nothing.
      {{"--gears", "24,32,40", "--method", "two", "--top", "5", "1"}, 0, "1\t-\t-\t-\t-\tТаких колес нет\t-\n", ""},
      {{"--gears", kEight, "--method", "two", "--top", "5", "1,5/2"}, 2, "", "Ошибка ввода! Это не число!\n"},
      {{"--gears", kEight, "--method", "two", "--top", "5", "5/"}, 3, "", "'' is not a valid integer value.\n"},
      {{"--gears", kEight, "--top", "0", "1"}, 64, "", "shesteran-calc: --top takes a whole number from 1 to 10000"},
      {{"--gears", kEight, "--top", "10001", "1"}, 64, "", "shesteran-calc: --top"},
      {{"--gears", kEight, "--top", "1,5", "1"}, 64, "", "shesteran-calc: --top"},
      {{"--gears", kEight, "--top", "-3", "1"}, 64, "", "shesteran-calc: --top"},
      {{"--gears", kEight, "--top"}, 64, "", "shesteran-calc: --top needs a value"},
  };
  for (const Case& c : cases) {
    // Adds the last argument to a failure message, which tells the rows of the table apart.
    SCOPED_TRACE(c.args.back());
    const Outcome run = Calc(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << run.err;
    // A wrong command line also gets the usage text, which the shortened expected starts in the
    // table do not show.
    if (c.status == 64) {
      EXPECT_NE(run.err.find("\nusage: shesteran-calc"), std::string::npos);
    }
  }
}

// The error has no sign, the deviation has one: 55/63 - 7/8 = -0,00198..., and divided by 0,875
// that is -2267,57... millionths. The exact value is the reduced product of the pairs, (40 *
// 55)/(56 * 45) = 55/63. The count of 146 covers the trains that qualify, not the two that are
// listed, and stands in the first object of a ratio.
TEST_F(CalculatorRun, TopJsonLinesCarryRankExactDeviationAndCount) {
  const Outcome run = Calc({"--gears", kEight, "--method", "two", "--top", "2", "--json", "0,875", "7/8"});
  EXPECT_EQ(run.status, 0);
  const std::string first =
      R"({"ratio":"0,875","a":"40","b":"56","c":"55","d":"45","obtained":"0,873015873015873",)"
      R"("error":"0,00198412698412698","found":true,"rank":1,"exact":"55/63","deviation":"-0,00198412698412698",)"
      R"("ppm":"-2267,57369614512","count":146})";
  const std::string second =
      R"({"ratio":"0,875","a":"65","b":"32","c":"40","d":"96","obtained":"0,846354166666667",)"
      R"("error":"0,0286458333333333","found":true,"rank":2,"exact":"325/384","deviation":"-0,0286458333333333",)"
      R"("ppm":"-32738,0952380952"})";
  std::istringstream lines(run.out);
  std::vector<std::string> got;
  for (std::string line; std::getline(lines, line);) got.push_back(line);
  // Two ratios with two trains each. The assertion also guards the indexing below.
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0], first);
  EXPECT_EQ(got[1], second);
  // The third object starts the second ratio. It keeps the form 7/8 as typed and carries a count
  // again, since the count belongs to the ratio and not to the run.
  EXPECT_EQ(got[2].rfind(R"({"ratio":"7/8","a":"40")", 0), 0u);
  EXPECT_NE(got[2].find(R"("count":146})"), std::string::npos);

  // Without a train there is still one object, with a count of 0 and no rank, exact value or
  // deviation.
  const Outcome none = Calc({"--gears", "24,32,40", "--method", "two", "--top", "2", "--json", "1"});
  EXPECT_EQ(none.out, R"({"ratio":"1","a":"-","b":"-","c":"-","d":"-","obtained":"Таких колес нет",)"
                      R"("error":"-","found":false,"count":0})"
                      "\n");
}

}  // namespace
