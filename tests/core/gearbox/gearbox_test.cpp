// Gearbox positions: the text of a gearbox, a job's ratio through a position,
// and the choice of the position that cuts the lead best, against running
// each position as a machine of its own.
#include <gtest/gtest.h>

#include <set>

#include "core/calc/quiet_view.h"
#include "core/chart/thread_series.h"
#include "core/errors.h"
#include "core/exact/exact_number.h"
#include "core/gearbox/gearbox.h"
#include "core/gearbox/gearbox_chart.h"
#include "core/gearbox/gearbox_solution.h"
#include "core/threads/job_text.h"

namespace shesteran {
namespace {

// Checks a gearbox from its text to the choice of a position. ParseGearbox gives an ordered list
// of names and exact ratios, ThroughPosition carries a job's ratio through one of them, and
// BestPosition picks among the finished runs. SolveOnGearbox joins these steps for one job and is
// compared with separate calculations on machines whose constant already includes the position.
// ComputeGearboxChart is then compared with SolveOnGearbox, so an error in the latter shows in
// both places.
TEST(ParseGearbox, PositionsInListOrderAndTheirTextBack) {
  // Spaces around names and ratios are dropped and one closing semicolon is allowed. A decimal
  // comma is read exactly, 2,5 as 5/2, yet the text given back keeps the form it was written in.
  const Gearbox box = ParseGearbox(" IA = 1/2 ; B=1;C=2,5;");
  ASSERT_EQ(box.size(), 3u);
  EXPECT_EQ(box[0].name, "IA");
  EXPECT_EQ(box[0].ratio, Rational::Of(1, 2));
  EXPECT_EQ(box[2].ratio, Rational::Of(5, 2));
  EXPECT_EQ(GearboxText(box), "IA=1/2;B=1;C=2,5");
  EXPECT_EQ(GearboxText(ParseGearbox(GearboxText(box))), GearboxText(box));

  // Blank text is no error: it gives one unnamed position of ratio 1, which leaves a job's ratio
  // as it is.
  const Gearbox none = ParseGearbox("  ");
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].name, "");
  EXPECT_EQ(none[0].ratio, Rational::Of(1));
}

TEST(ParseGearbox, RefusesWhatNamesNoPositionClearly) {
  // The message quotes the entry at fault, not the whole text. An empty entry between two
  // semicolons is refused although a closing semicolon is not, a ratio must be above zero, and
  // names are compared after trimming, so "A" and " A " clash.
  const std::pair<const char*, std::string> cases[] = {
      {"A", std::string(kGearboxFormMessage) + "A'."},
      {"A=1;;B=2", std::string(kGearboxFormMessage) + "'."},
      {"A=0", std::string(kGearboxRatioMessage) + "A=0'."},
      {"A=-1", std::string(kGearboxRatioMessage) + "A=-1'."},
      {"A=1/0", std::string(kGearboxRatioMessage) + "A=1/0'."},
      {"A=1;B=x", std::string(kGearboxRatioMessage) + "B=x'."},
      {"A=1; A =2", std::string(kGearboxTwiceMessage) + "A'."},
  };
  for (const auto& [text, message] : cases) {
    try {
      ParseGearbox(text);
      ADD_FAILURE() << text;
    } catch (const InputError& e) {
      EXPECT_EQ(e.what(), message) << text;
    }
  }
}

TEST(ThroughPosition, MultipliesTheFixedRatio) {
  const Machine machine{{"6", LeadScrewUnit::Millimetres}, "2"};
  const JobRatio base = ComputeJobRatio({JobKind::MetricThread, "1,25"}, machine);
  // The position multiplies the machine's constant and so divides the job's ratio: 1,25 / (6 · 2)
  // = 5/48, and 5/48 divided by 1/4 is 5/12.
  const JobRatio half = ThroughPosition(base, Rational::Of(1, 4));
  // As a machine whose i0 is 2 · 1/4.
  const JobRatio alone = ComputeJobRatio({JobKind::MetricThread, "1,25"}, {machine.leadScrew, "1/2"});
  EXPECT_EQ(half.text, "5/12");
  EXPECT_EQ(half.text, alone.text);
  EXPECT_EQ(half.value, alone.value);
  EXPECT_EQ(half.leadPerRatio, alone.leadPerRatio);
  // π stays a symbol in the exact text: π / (6 · 2) = π/12, and through a position of ratio 2 that
  // is π/24.
  EXPECT_EQ(ThroughPosition(ComputeJobRatio({JobKind::ModuleWorm, "1"}, machine), Rational::Of(2)).exactText, "π·1/24");
}

// Builds a run with a chosen error. An odd numerator makes the error negative, so the cases mix
// signs and only a comparison by magnitude passes; a single pair is marked by zeros for the last
// two gears.
PositionRun RunWith(std::uint64_t num, std::uint64_t den, bool twoPair) {
  PositionRun run;
  run.train = {20, 40, static_cast<std::uint8_t>(twoPair ? 30 : 0), static_cast<std::uint8_t>(twoPair ? 60 : 0)};
  run.lead = JobOutcome{};
  run.lead->relative = Rational(BigNatural(num), BigNatural(den), num % 2 == 1);
  return run;
}

TEST(BestPosition, LeastRelativeErrorThenFewerGearsThenListOrder) {
  struct Case {
    std::vector<PositionRun> runs;
    std::optional<std::size_t> best;
  };
  // A run without a lead is passed over wherever it stands, and if no run has one there is no best
  // position.
  PositionRun none;
  const Case cases[] = {
      {{RunWith(3, 1000, true), RunWith(2, 1000, true), RunWith(5, 1000, true)}, 1},  // |−3| > 2
      {{RunWith(2, 1000, true), RunWith(3, 1500, true)}, 0},                          // equal: the first
      {{RunWith(2, 1000, true), RunWith(3, 1500, false)}, 1},                         // equal: fewer gears
      {{RunWith(2, 1000, false), RunWith(3, 1500, true)}, 0},
      {{none, RunWith(7, 10, true), none}, 1},
      {{none, none}, std::nullopt},
  };
  for (std::size_t k = 0; k < std::size(cases); ++k) EXPECT_EQ(BestPosition(cases[k].runs), cases[k].best) << k;
}

// The same job on each position as a machine of its own, through the
// calculate command.
std::optional<JobOutcome> Alone(const ThreadJob& job, const std::string& i0, const CalcRequest& base,
                                SearchResult& train) {
  const JobRatio ratio = ComputeJobRatio(job, {{"6", LeadScrewUnit::Millimetres}, i0});
  CalcRequest request = base;
  request.ratioText = ratio.text;
  QuietView view;
  if (RunCalculateCommand(request, view) != RunOutcome::Finished) return std::nullopt;
  train = view.result;
  return OutcomeOf(ratio, view.result, request.method);
}

TEST(SolveOnGearbox, GivesTheLeastErrorOverThePositionsRunAlone) {
  CalcRequest request;
  request.gears = {"020", "025", "030", "035", "040", "045", "050", "055", "060", "065", "070", "075", "080", "127"};
  request.method = Method::TwoPair;
  const Gearbox box = ParseGearbox("A=1/2;B=1;C=7/5");
  // Kept in the order of box, because k picks both the position and the text of its constant.
  const std::string i0[] = {"1/2", "1", "7/5"};  // i0 = 1 times g
  for (const char* text : {"0,5mm", "1,25mm", "1,75mm", "3mm", "11tpi", "19tpi", "m1", "dp20"}) {
    const ThreadJob job = *ParseJobText(text);
    const JobRatio base = ComputeJobRatio(job, DefaultMachine());
    const GearboxSolution solution = SolveOnGearbox(base, box, request);
    ASSERT_TRUE(solution.best) << text;
    std::optional<Rational> least;
    for (std::size_t k = 0; k < box.size(); ++k) {
      SearchResult train;
      const std::optional<JobOutcome> alone = Alone(job, i0[k], request, train);
      ASSERT_TRUE(alone) << text;
      EXPECT_EQ(solution.runs[k].lead->relative, alone->relative) << text << " " << k;
      EXPECT_EQ(solution.runs[k].train.a, train.a);
      EXPECT_EQ(solution.runs[k].train.d, train.d);
      if (!least || !MagnitudeAtMost(*least, alone->relative)) least = alone->relative;
    }
    // At most in both directions means equal magnitude, so two errors of opposite sign count as
    // the same here.
    const Rational& best = solution.runs[*solution.best].lead->relative;
    EXPECT_TRUE(MagnitudeAtMost(best, *least) && MagnitudeAtMost(*least, best)) << text;
    for (std::size_t k = 0; k < *solution.best; ++k)  // an earlier position ties no better
      EXPECT_FALSE(MagnitudeAtMost(solution.runs[k].lead->relative, best)) << text << " " << k;
  }
}

TEST(SolveOnGearbox, APositionOutOfRangeIsRefusedAloneWhileTheOthersRun) {
  CalcRequest request;
  request.gears = {"020", "040", "060"};
  // 20/40 would cut 1/2 exactly but adds up to 60. Of the pairs adding up to 80, 20/60 is the
  // nearest, so the gears expected below also show that the sum still binds on a position.
  request.sumText = "80";
  const JobRatio base = ComputeJobRatio({JobKind::MetricThread, "3"}, DefaultMachine());  // 1/2
  // 10^-70: the ratio 10^70/2 has no text the calculation reads.
  const GearboxSolution solution =
      SolveOnGearbox(base, ParseGearbox("tiny=0," + std::string(69, '0') + "1;one=1"), request);
  EXPECT_EQ(solution.runs[0].warning, kRatioRangeMessage);
  EXPECT_FALSE(solution.runs[0].lead);
  // The index counts in the gearbox's list, so the refused position keeps its slot 0 and the good
  // one stays 1.
  EXPECT_EQ(solution.best, 1u);
  EXPECT_EQ(solution.runs[1].train.a, 20);
  EXPECT_EQ(solution.runs[1].train.b, 60);
}

// The chart's way (a chart per position) against the command line's (every
// position per job): the same position and error for every job of a series.
TEST(ComputeGearboxChart, ChoosesAsEachJobSolvedOnTheGearbox) {
  ChartSetup setup;
  setup.calc.gears = {"020", "025", "030", "035", "040", "045", "050", "055", "060", "065", "070", "075", "080"};
  setup.calc.method = Method::TwoPair;
  setup.machine = {{"6", LeadScrewUnit::Millimetres}, "1/2"};
  // With the constant 1/2 the positions act as 1, 127/120 and 1/2. Through I, 8 tpi becomes 3,175
  // / 6,35 = 1/2, which needs no gear of 127 teeth.
  const Gearbox box = ParseGearbox("M=2;I=127/60;H=1");
  std::vector<ThreadJob> jobs = SeriesJobs(JobKind::MetricThread, DefaultSeriesText(JobKind::MetricThread), "1");
  for (const ThreadJob& job : SeriesJobs(JobKind::InchThread, DefaultSeriesText(JobKind::InchThread), "1"))
    jobs.push_back(job);
  const GearboxChart chart = ComputeGearboxChart(jobs, setup, box);
  ASSERT_EQ(chart.chart.rows.size(), jobs.size());
  std::set<std::size_t> used;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    // The base ratio already holds the machine's constant 1/2; SolveOnGearbox adds only the
    // position's own ratio, so folding it in here as well would count it twice.
    const JobRatio base = ComputeJobRatio(jobs[i], setup.machine);
    const GearboxSolution solution = SolveOnGearbox(base, box, setup.calc);
    ASSERT_TRUE(solution.best);
    EXPECT_EQ(chart.positions[i], *solution.best) << chart.chart.rows[i].jobText;
    EXPECT_EQ(chart.chart.rows[i].outcome->relative, solution.runs[*solution.best].lead->relative);
    used.insert(chart.positions[i]);
  }
  EXPECT_GE(used.size(), 2u);  // the choice is made, not one position throughout
}

}  // namespace
}  // namespace shesteran
