// The dividing head's jobs of the built shesteran-calc, run as a user runs
// them: lines, formats, warnings and refused heads.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/calc_process.h"
#include "support/temp_dir.h"

namespace {

using CalcRun = shesteran::testing::CalcOutcome;

// Each call makes its own temporary directory, which lives until the return, so no run finds files
// left by another. The text in input stands in for standard input and matters only to a test that
// passes "-" as a job.
CalcRun Calc(const std::vector<std::string>& args, const std::string& input = "") {
  const shesteran::testing::TempDir dir;
  return shesteran::testing::RunCalc(dir.Root(), args, input);
}

// Without a line break, find gives npos and substr returns the whole text, so empty output yields
// an empty string instead of an exception.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// The expected fields follow from 40 crank turns per spindle turn. For 15 divisions 40/15 is 2
// turns and 10/15. For 69 the two moves add up: 14/21 - 2/23 = 40/69. For 127 the crank indexes by
// 120 (40/120 = 5/15) and the gears make up the rest: 40 * (127 - 120) / 120 = 7/3 = 56/24. The
// angle 7°30' is 360/7.5 = 48 divisions, so 40/48 = 15/18.
TEST(HeadRun, PrintsEachKindWithItsFields) {
  const struct {
    std::vector<std::string> args;
    // Compared as a prefix, so a case may stop early: the one with --idler opposite ends at the
    // tab after the direction and leaves the wording open.
    const char* firstLine;
  } cases[] = {
      {{"--divide", "15"},
       "15\t15\tsimple\t2\t10\t15\t1\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t2 оборота и 10 отверстий на окружности 15, "
       "пластина 1"},
      {{"--divide", "127"},
       "127\t127\tdifferential\t0\t5\t15\t1\t-\t-\t120\t56\t24\tнет\tнет\t2\t7/3\topposite\tпо числу 120: 5 отверстий "
       "на окружности 15, пластина 1; колеса 56/24 (i = 7/3), 2 паразитных колеса, пластина вращается против рукоятки"},
      {{"--divide", "69", "--gears", ""},
       "69\t69\tcompound\t0\t14\t21\t2\t-2\t23\t-\t-\t-\t-\t-\t-\t-\t-\tрукоятка: 14 отверстий на окружности 21, затем "
       "пластина: 2 отверстия назад на окружности 23, пластина 2"},
      {{"--divide", "7", "--plates", "17", "--gears", ""},
       "7\t7\tnone\t-\t-\t-\t-\t-\t-\t5 8\t-\t-\t-\t-\t-\t-\t-\tДля 7 делений не подходит ни одна окружность; "
       "ближайшие числа: 5 и 8."},
      // The opposite convention: one idler turns the plate back.
      {{"--divide", "127", "--idler", "opposite"},
       "127\t127\tdifferential\t0\t5\t15\t1\t-\t-\t120\t56\t24\tнет\tнет\t1\t7/3\topposite\t"},
      {{"--divide", "7°30'"},
       "7°30'\t48\tsimple\t0\t15\t18\t1\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t15 отверстий на окружности "
       "18, пластина 1"},
  };
  for (const auto& c : cases) {
    const CalcRun run = Calc(c.args);
    EXPECT_EQ(run.status, 0) << c.args[1] << run.err;
    EXPECT_TRUE(FirstLine(run.out).starts_with(c.firstLine)) << FirstLine(run.out);
  }
}

// Both ends of a range count, so 2..400 makes 400 - 2 + 1 = 399 lines, and the tab format adds no
// header to that number. CSV does have a header and ends its lines with CR LF.
TEST(HeadRun, ARangeGivesOneLinePerNumberInEveryFormat) {
  const CalcRun tab = Calc({"--divide", "2..400"});
  EXPECT_EQ(tab.status, 0) << tab.err;
  EXPECT_EQ(std::count(tab.out.begin(), tab.out.end(), '\n'), 399);
  const CalcRun csv = Calc({"--divide", "2..3", "--csv"});
  EXPECT_TRUE(
      csv.out.starts_with("job,divisions,kind,turns,holes,circle,plate,holes2,circle2,approx,a,b,c,d,idlers,"
                          "exact,direction,text\r\n2,2,simple,20,0,15,1,"))
      << csv.out;
  // Two-pair trains lead 127 to another helper number than the first test does: 128, above 127,
  // where 120 lies below. The crank moves 40/128 = 5/16, the gears give 24/48 * 40/64 = 5/16, and
  // the direction turns from opposite to same.
  const CalcRun json = Calc({"--divide", "127", "--json", "--method", "two"});
  EXPECT_TRUE(
      json.out.starts_with("{\"job\":\"127\",\"divisions\":\"127\",\"kind\":\"differential\",\"turns\":\"0\","
                           "\"holes\":\"5\",\"circle\":\"16\",\"plate\":\"1\",\"holes2\":\"-\",\"circle2\":\"-\","
                           "\"approx\":\"128\",\"a\":\"24\",\"b\":\"48\",\"c\":\"40\",\"d\":\"64\","
                           "\"idlers\":\"0\",\"exact\":\"5/16\",\"direction\":\"same\""))
      << json.out;
}

// Refused jobs do not stop the run: they leave a message on the error stream and status 2, while
// the good job still prints. The "-" argument takes further jobs from standard input, here 48 and
// 0.
TEST(HeadRun, BadJobsWarnAndTheOthersGoOn) {
  const CalcRun run = Calc({"--divide", "0", "abc", "400deg", "2..1", "-"}, "48\n0\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;  // 48: the 18-hole circle alone
  EXPECT_NE(run.err.find("'0': Число делений"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("'400deg': Угол должен быть"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("'2..1': Диапазон делений"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("(standard input):2: '0': Число делений"), std::string::npos) << run.err;
}

// A wrong option ends the run with status 64 and the usage text, unlike a wrong job, which gives
// 2. The job in these cases, 5, is valid, so the refusal comes from the options around it.
TEST(HeadRun, ABadHeadIsAUsageError) {
  // The temporary list lives until the loop ends because the range-for binds it directly, so args
  // may refer to its elements without copying them.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--divide", "5", "--head", "0"},
                                             {"--divide", "5", "--head", "4,5"},
                                             {"--divide", "5", "--plates", "15,16;;17"},
                                             {"--divide", "5", "--plates", "15,1"},
                                             {"--divide", "5", "--method", "three"},
                                             {"--divide", "5", "--helix", "600"},
                                             {"--helix", "600"},
                                             {"--divide", "5", "--sum", "100"},
                                             {"--divide", "5", "--pair-sum", "130..100"},
                                             {"--divide", "5", "--pair-sum", "100"},
                                             {"--divide", "5", "--idler", "left"}}) {
    const CalcRun run = Calc(args);
    EXPECT_EQ(run.status, 64) << args[2];
    EXPECT_NE(run.err.find("usage:"), std::string::npos);
  }
}

// The ratio is 40 * 6 / lead: 240/600 = 2/5 for a lead of 600. In "100,45°" the comma parts
// diameter and angle, and the lead becomes π * 100 / tan 45° = 314.159, so the ratio is
// 240/314.159 = 0.76394.
TEST(HeadRun, HelixTrainComesFromTheCalculateCommand) {
  const CalcRun lead = Calc({"--helix", "600", "--table-screw", "6"});
  EXPECT_EQ(lead.status, 0) << lead.err;
  EXPECT_TRUE(lead.out.starts_with("600\t2/5\t")) << lead.out;
  const CalcRun angle = Calc({"--helix", "100,45°", "--table-screw", "6", "--json"});
  EXPECT_TRUE(angle.out.starts_with("{\"helix\":\"100,45°\",\"ratio\":\"0,76394372684109761169\",")) << angle.out;
  // At 90° the tangent has no finite value, so there is no lead to work with. This counts as a
  // refused job with status 2, not as a usage error with 64.
  const CalcRun bad = Calc({"--helix", "100,90°", "--table-screw", "6"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("Угол наклона"), std::string::npos) << bad.err;
}

}  // namespace
