// shesteran-calc on a whole lathe: gearbox positions, feeds, inch readings,
// checking a mounted train and machine profiles, run as a user runs it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/calc_process.h"
#include "support/temp_dir.h"

namespace {

using Result = shesteran::testing::CalcOutcome;

// Each test gets a fresh directory that is kept through all its runs, so a file written once can
// be named by later runs in the same test.
class LatheRun : public ::testing::Test {
 protected:
  // The program runs with the test's directory, which lets the profile test pass bare file names
  // and find the same bare names in the messages.
  Result Calc(const std::vector<std::string>& args) { return shesteran::testing::RunCalc(dir_.Root(), args); }

  const shesteran::testing::TempDir dir_;
};

// No 127: an inch thread is exact only through the gearbox's inch position.
const std::string kNo127 = "20,25,30,35,40,45,50,55,60,65,70,75,80";
const std::string kBox = "M=1;I=127/120";

// The metric job takes M, where 1.25/6 = 5/24 is met exactly by 20/80 * 50/60. The inch job takes
// I, where 25/75 * 60/55 = 4/11, because through M it would need a factor of 127 that these gears
// cannot give.
TEST_F(LatheRun, GearboxGivesEachJobThePositionOfTheLeastRelativeError) {
  Result run =
      Calc({"--gears", kNo127, "--method", "two", "--lead-screw", "6mm", "--gearbox", kBox, "1,25mm", "11tpi"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "1,25mm\tM\t5/24\t5/24\t20\t80\t50\t60\t0,208333333333333\t0\t1,25\t0\n"
            "11tpi\tI\t4/11\t4/11\t25\t75\t60\t55\t0,363636363636364\t0\t2,30909090909091\t0\n");

  // --top merges the positions' lists; JSON names the position as given.
  run = Calc({"--gears", kNo127, "--method", "two", "--lead-screw", "6mm", "--gearbox", " M = 1 ;Inch=127/120", "--top",
              "2", "--json", "11tpi"});
  // The name comes back without the blanks around it in the option. Both trains belong to the same
  // position and are exact, and rank runs through the merged list; the first is the one the single
  // search gave.
  EXPECT_EQ(run.out,
            "{\"job\":\"11tpi\",\"position\":\"Inch\",\"jobRatio\":\"4/11\",\"ratio\":\"4/11\",\"a\":\"25\",\"b\":"
            "\"75\",\"c\":\"60\",\"d\":\"55\",\"obtained\":\"0,363636363636364\",\"error\":\"0\",\"lead\":"
            "\"2,30909090909091\",\"ppm\":\"0\",\"found\":true,\"rank\":1}\n"
            "{\"job\":\"11tpi\",\"position\":\"Inch\",\"jobRatio\":\"4/11\",\"ratio\":\"4/11\",\"a\":\"30\",\"b\":"
            "\"75\",\"c\":\"50\",\"d\":\"55\",\"obtained\":\"0,363636363636364\",\"error\":\"0\",\"lead\":"
            "\"2,30909090909091\",\"ppm\":\"0\",\"found\":true,\"rank\":2}\n");
}

TEST_F(LatheRun, FeedsAndInchReadings) {
  // 0,004 in = 0,1016 mm on a rod of 0,508 mm: 1/5 exactly; 25,4 / 0,1016 = 250.
  Result run = Calc({"--gears", kNo127, "--method", "two", "--feed-rod", "0,508", "--inch", "0,004in/rev"});
  EXPECT_EQ(run.status, 0) << run.err;
  // On a feed rod in millimetres the lead, ppm and mm per 100 come first, and the three inch
  // readings (250 turns per inch and two zero errors) follow.
  EXPECT_EQ(run.out, "0,004in/rev\t1/5\t1/5\t20\t80\t60\t75\t0,2\t0\t0,1016\t0\t0\t250\t0\t0\n");

  // On an inch screw the inch readings come before the lead: 2 mm through
  // 40/127 on 4 tpi reads 12,7 tpi exactly.
  run = Calc({"--gears", "40,127", "--sum", "167", "--lead-screw", "4tpi", "--inch", "--csv", "2mm"});
  // 4 tpi is a lead of 6.35 mm, so 2/6.35 = 40/127, and the single pair meets the required sum: 40
  // + 127 = 167. Numbers with a decimal comma are quoted, since the comma also parts the CSV
  // fields.
  EXPECT_EQ(run.out,
            "job,jobRatio,ratio,a,b,c,d,obtained,error,tpi,thouPerInch,thouPerFoot,lead,ppm,mmPer100\r\n"
            "2mm,40/127,40/127,40,127,нет,нет,\"0,31496062992126\",0,\"12,7\",0,0,2,0,0\r\n");

  // A feed needs the feed rod, a thread the lead screw: warnings, the rest goes on.
  run = Calc({"--gears", kNo127, "--method", "two", "--feed-rod", "5", "1mm", "0,1mm/rev"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "Для резьбы нужен шаг ходового винта.\n");
  // The first field of the output is already the feed job, so the refused thread before it left no
  // line of its own.
  EXPECT_EQ(run.out.substr(0, run.out.find('\t')), "0,1mm/rev");
  run = Calc({"--gears", kNo127, "--lead-screw", "6mm", "0,1mm/rev"});
  EXPECT_EQ(run.err, "Для подачи нужна постоянная ходового вала.\n");
}

// Status 0 means that the mounted train keeps the rules and 1 that it breaks one, with the result
// printed either way. For 20,80,70,60 the ratio is 7/24, the lead 6 * 7/24 = 1.75 mm and the
// reading 25.4/1.75 = 14.514 tpi.
TEST_F(LatheRun, CheckTellsTheRatioLeadAndTheRulesBroken) {
  Result run = Calc({"--method", "two", "--lead-screw", "6mm", "--check", "20,80,70,60", "1,75mm"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "20,80,70,60\t7/24\t1,75\t14,5142857142857\t1,75mm\t0\t0\t0\t0\tyes\t-\n");

  // Without a job the fields that compare with one hold "-". The lists breaks and rules run in
  // parallel, with one entry per missing gear in rising order, not in the train's order. The K1
  // rule fails as 40 + 60 = 100 is less than 85 + 20.
  run = Calc({"--gears", "20,70,80,85", "--lead-screw", "6mm", "--check", "40,60,85,50", "--json"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(
      run.out,
      "{\"train\":\"40,60,85,50\",\"exact\":\"17/15\",\"lead\":\"6,8\",\"tpi\":\"3,73529411764706\",\"job\":\"-\","
      "\"ppm\":\"-\",\"thouPerInch\":\"-\",\"thouPerFoot\":\"-\",\"mmPer100\":\"-\",\"passes\":false,"
      "\"breaks\":[\"K1\",\"gears\",\"gears\",\"gears\"],\"rules\":[\"A+B=100 < C+K1=105\",\"нет колеса 40\","
      "\"нет колеса 50\",\"нет колеса 60\"]}\n");

  // A train through an idler, and three pairs under the third pair's limits.
  run = Calc({"--method", "idler", "--check", "40,60,80"});
  // The idler drops out of the ratio, 40/80 = 1/2, but still counts for the meshing sum: 60 + 80 =
  // 140 is above 120.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "40,60,80\t1/2\t-\t-\t-\t-\t-\t-\t-\tno\tSumABMax: I+B=140 > 120\n");
  // Only the fifth field of --pair3 is filled, the K3 margin. With 81 the rule misses by one
  // tooth: 70 + 60 = 130 against 50 + 81 = 131. A margin of 80 would just satisfy it.
  run = Calc({"--method", "three", "--pair3", ";;;;81;", "--check", "20,80,70,60,50,60"});
  EXPECT_EQ(run.out, "20,80,70,60,50,60\t35/144\t-\t-\t-\t-\t-\t-\t-\tno\tK3: C+D=130 < E+K3=131\n");

  // One pair against the meshing sum; one line per gearbox position.
  run = Calc({"--sum", "100", "--lead-screw", "4tpi", "--gearbox", "a=1;b=2", "--check", "40,127", "2mm"});
  EXPECT_EQ(run.status, 1);
  // The gearbox ratio multiplies the lead: 6.35 * 40/127 = 2 mm in position a and 4 mm in b.
  // Against the 2 mm job b is off by its full size, hence 1000000 ppm, 1000 thousandths per inch,
  // 12000 per foot and 100 mm per 100. Both fail, because the sum does not depend on the position.
  EXPECT_EQ(run.out,
            "40,127\t40/127\ta\t2\t12,7\t2mm\t0\t0\t0\t0\tno\tsum: A+B=167 ≠ 100\n"
            "40,127\t40/127\tb\t4\t6,35\t2mm\t1000000\t1000\t12000\t100\tno\tsum: A+B=167 ≠ 100\n");
}

// Option errors end with 64 before anything is printed. Three gears are refused because the idler
// layout has to be chosen with --method idler, and five because they fit no layout.
TEST_F(LatheRun, RefusedOptions) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--gears", kNo127, "--gearbox", kBox, "1mm"},
       "shesteran-calc: --gearbox and --inch need --lead-screw or --feed-rod\n"},
      {{"--gears", kNo127, "--lead-screw", "6mm", "--gearbox", "A=0", "1mm"},
       "shesteran-calc: Отношение положения коробки передач должно быть числом больше нуля: 'A=0'.\n"},
      {{"--gears", kNo127, "--feed-rod", "0", "0,1mm/rev"},
       "shesteran-calc: Постоянная ходового вала должна быть числом больше нуля.\n"},
      {{"--check", "20,80,70"},
       "shesteran-calc: Три колеса A,I,B — это гитара с паразитным колесом: выберите ее (--method idler): "
       "'20,80,70'.\n"},
      {{"--check", "20,80,70,60,50"},
       "shesteran-calc: Гитара записывается зубьями через запятую: A,B, A,B,C,D или A,B,C,D,E,F (например: "
       "20,80,70,60): '20,80,70,60,50'.\n"},
      {{"--check", "20,80", "--top", "3"}, "shesteran-calc: --check takes no --chart, --top or --csv\n"},
      {{"--check", "20,80", "1mm", "2mm"}, "shesteran-calc: --check takes one JOB at most\n"},
  };
  for (const auto& [args, err] : cases) {
    const Result run = Calc(args);
    EXPECT_EQ(run.status, 64) << err;
    // Cuts off the usage text so that the message itself can be compared whole. If there is none,
    // find gives npos and the full text is compared.
    EXPECT_EQ(run.err.substr(0, run.err.find("usage:")), err);
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(LatheRun, MachineProfileGivesTheMachineAndItsGearSet) {
  // A gear set beside the profile: model, type, sum, then the gears, CR LF.
  dir_.Write("no127.pmz", "lathe\r\n\r\n\r\n020\r\n025\r\n055\r\n060\r\n075\r\n080\r\n");
  // The gear set is named without a path and lies beside the profile. Fields are parted by tabs,
  // and the number on the end line equals the count of setting lines, 3.
  dir_.Write("lathe.shesteran-machine",
             "# example\nshesteran-machine-profile\t1\nmodel\tlathe\ngear-set\tno127.pmz\n"
             "setting\tmachine/leadScrew\tnumber\t6\nsetting\tmachine/leadScrewUnit\ttext\tmm\n"
             "setting\tmachine/gearbox\ttext\tM=1;I=127/120\nend\t3\n");
  Result run = Calc({"--machine", "lathe.shesteran-machine", "--method", "two", "11tpi"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The same line as in the gearbox test, where the screw and the positions came as options; here
  // both come from the profile.
  EXPECT_EQ(run.out, "11tpi\tI\t4/11\t4/11\t25\t75\t60\t55\t0,363636363636364\t0\t2,30909090909091\t0\n");
  // Options given win over the profile's values.
  run = Calc({"--machine", "lathe.shesteran-machine", "--method", "two", "--gearbox", "M=1", "11tpi"});
  EXPECT_EQ(run.out.substr(0, 9), "11tpi\tM\t1");

  dir_.Write("cut.shesteran-machine",
             "shesteran-machine-profile\t1\nmodel\tlathe\nsetting\tmachine/leadScrew\tnumber\t6\n");
  run = Calc({"--machine", "cut.shesteran-machine", "1mm"});
  // An unreadable profile has its own status, 3, apart from 2 for a refused job and 64 for wrong
  // options. This one stops after its third line with no end line, and the message names that
  // line.
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err, "cut.shesteran-machine: Профиль станка поврежден (строка 3: файл обрезан).\n");
  dir_.Write("new.shesteran-machine", "shesteran-machine-profile\t7\n");
  run = Calc({"--machine", "new.shesteran-machine", "1mm"});
  // This profile has no end line either, but the format number is judged first, so the message
  // speaks of a newer version and not of a cut file.
  EXPECT_EQ(run.err,
            "new.shesteran-machine: Профиль станка записан более новой версией программы (формат 7, а эта версия "
            "читает формат 1).\n");
  EXPECT_EQ(run.out, "");
}

}  // namespace
