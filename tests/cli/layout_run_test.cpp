// shesteran-calc with the layouts beyond single and two pairs, run as a user
// would: the worked examples, the options' errors, and that a chart or a
// ranked list gives what the jobs and the single search give one by one.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/calc_process.h"
#include "support/temp_dir.h"

namespace {

using Result = shesteran::testing::CalcOutcome;

class LayoutRun : public ::testing::Test {
 protected:
  Result Calc(const std::vector<std::string>& args) { return shesteran::testing::RunCalc(dir_, args); }
  // Sums 20..500, ratios 0,05..20, margins 10, best result.
  std::string WideConfig() {
    std::ofstream(dir_ / "wide.cfg", std::ios::binary)
        << "20\r\n20\r\n500\r\n500\r\n0,05\r\n0,05\r\n20\r\n20\r\n10\r\n10\r\n"
           "0,001\r\n1\r\n0\r\n";
    return (dir_ / "wide.cfg").string();
  }

  const shesteran::testing::TempDir temp_;
  const std::filesystem::path& dir_ = temp_.Root();
};

const std::string kHead = "24,24,28,32,40,44,48,56,64,72,86,100";
const std::string kSmallLathe = SHESTERAN_EXAMPLES_DIR "/small-lathe.pmz";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(LayoutRun, WorkedExamples) {
  const std::string wide = WideConfig();
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const Case cases[] = {
      // The two-pair answer stays; the idler train meets the ratio with a gear fewer.
      {{"--gears", kHead, "--config", wide, "--method", "two", "2"}, "2\t56\t24\t24\t28\t2\t0\n"},
      {{"--gears", kHead, "--config", wide, "--method", "idler", "2"}, "2\t48\t24\t24\tнет\t2\t0\n"},
      {{"--gears", kHead, "--config", wide, "--method", "any", "--json", "2"},
       "{\"ratio\":\"2\",\"a\":\"48\",\"b\":\"24\",\"c\":\"24\",\"d\":\"нет\",\"e\":\"нет\",\"f\":\"нет\","
       "\"obtained\":\"2\",\"error\":\"0\",\"idler\":\"24\",\"layout\":\"idler\",\"found\":true}\n"},
      // 27 TPI on the bench lathe's 2 mm screw: 2147 ppm with two pairs, 354 with three.
      {{"--set", kSmallLathe, "--config", wide, "--method", "three", "--lead-screw", "2mm", "27tpi"},
       "27tpi\t127/270\t127/270\t24\t35\t40\t56\t48\t50\t0,470204081632653\t0,000166288737717309\t"
       "0,940408163265306\t-353,52723766672\n"},
      {{"--set", kSmallLathe, "--config", wide, "--method", "three", "--csv", "--pair3", ";;;;250;", "0,47"},
       "ratio,a,b,c,d,e,f,obtained,error,idler,layout\r\n"
       "\"0,47\",-,-,-,-,-,-,Таких колес нет,-,-,-\r\n"},
      // An empty ranked list keeps the header's columns.
      {{"--set", kSmallLathe, "--config", wide, "--method", "three", "--csv", "--top", "2", "--pair3", ";;;;250;",
        "0,47"},
       "ratio,a,b,c,d,e,f,obtained,error,idler,layout,rank,exact,deviation,ppm,count\r\n"
       "\"0,47\",-,-,-,-,-,-,Таких колес нет,-,-,-,,,,,0\r\n"},
  };
  for (const Case& c : cases) {
    const Result r = Calc(c.args);
    EXPECT_EQ(r.out, c.out) << c.args.back() << "\n" << r.err;
    EXPECT_EQ(r.status, 0) << r.err;
  }
}

TEST_F(LayoutRun, BadOptionsOfTheLayouts) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--gears", kHead, "--method", "three", "--pair3", "20;500;0,05", "2"}, "six fields"},
      {{"--gears", kHead, "--method", "three", "--pair3", "20;x;;;;", "2"}, "SUMMAX"},
      {{"--gears", kHead, "--method", "two", "--pair3", ";;;;;", "2"}, "--pair3 needs --method three or any"},
      {{"--gears", kHead, "--method", "six", "2"}, "--method takes single, two, three, idler or any"},
  };
  for (const auto& [args, message] : cases) {
    const Result r = Calc(args);
    EXPECT_EQ(r.status, 64) << message;
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

// The chart's lines are those of its jobs given one by one, and the first
// train of a ranked list is the one the single search prints.
TEST_F(LayoutRun, ChartAndRankedListAgreeWithSingleRuns) {
  const std::string wide = WideConfig();
  for (const std::string method : {"three", "idler", "any"}) {
    const std::vector<std::string> base = {"--set", kSmallLathe, "--config", wide, "--method", method};
    auto with = [&](std::vector<std::string> more) {
      std::vector<std::string> args = base;
      args.insert(args.end(), more.begin(), more.end());
      return Calc(args);
    };
    const Result chart = with({"--lead-screw", "2mm", "--chart", "inch"});
    std::vector<std::string> jobs = {"--lead-screw", "2mm"};
    for (const std::string& line : Lines(chart.out)) jobs.push_back(line.substr(0, line.find('\t')));
    ASSERT_GT(jobs.size(), 10u) << chart.err;
    EXPECT_EQ(with(jobs).out, chart.out) << method;

    for (const std::string ratio : {"0,47", "1,15", "3,3"}) {
      const std::string single = with({ratio}).out;
      const std::vector<std::string> top = Lines(with({"--top", "4", ratio}).out);
      ASSERT_FALSE(top.empty());
      EXPECT_EQ(top.front() + "\n", single) << method << " " << ratio;
    }
  }
}

}  // namespace
