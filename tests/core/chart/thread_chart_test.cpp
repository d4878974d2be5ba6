// The thread chart against the calculate command job by job, and the gear to
// buy against recalculating the whole chart with each gear added.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "core/alternatives/alternatives.h"
#include "core/calc/calc_run.h"
#include "core/chart/chart_table.h"
#include "core/chart/gear_suggestion.h"
#include "core/chart/thread_chart.h"
#include "core/chart/thread_series.h"
#include "core/common/csv_text.h"
#include "core/errors.h"
#include "support/plain_gear_ranking.h"
#include "support/recording_view.h"

namespace shesteran {
namespace {

// Fills up to three characters with zeros, so 20 becomes "020". The gear trials compare these
// texts to count how often a set holds a gear.
std::string Entry(int tooth) {
  std::string t = std::to_string(tooth);
  return std::string(3 - t.size(), '0') + t;
}

// Joins the default series of all job kinds, each with one start.
std::vector<ThreadJob> AllDefaultJobs() {
  std::vector<ThreadJob> jobs;
  for (JobKind kind : kAllJobKinds)
    for (const ThreadJob& job : SeriesJobs(kind, DefaultSeriesText(kind), "1")) jobs.push_back(job);
  return jobs;
}

// Random small sets with repeated tooth counts, random limits, both methods and modes.
ChartSetup RandomSetup(std::mt19937& random) {
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  ChartSetup s;
  // A set may have as few as one gear, too few for any train, so charts with empty rows are tested
  // as well.
  const int n = pick(1, 14);
  std::vector<int> teeth;
  for (int i = 0; i < n; ++i) teeth.push_back(pick(0, 3) == 0 && !teeth.empty() ? teeth.back() : pick(10, 130));
  std::sort(teeth.begin(), teeth.end());
  for (int t : teeth) s.calc.gears.push_back(Entry(t));
  s.calc.method = pick(0, 2) == 0 ? Method::SinglePair : Method::TwoPair;
  s.calc.sumText = std::to_string(pick(40, 200));
  CalcSettings& c = s.calc.settings;
  // Half of the setups keep the default limits; the others get random ones, whose least sum can
  // exceed the largest and leave no pair at all.
  if (pick(0, 1)) {
    c.SetSumABMin(pick(10, 120)), c.SetSumABMax(pick(100, 300)), c.SetSumCDMin(pick(10, 120)),
        c.SetSumCDMax(pick(100, 300));
    c.SetRatioABMin("0,1"), c.SetRatioABMax("5"), c.SetRatioCDMin("0,15"), c.SetRatioCDMax("4");
    c.SetK1(pick(10, 40)), c.SetK2(pick(10, 40));
  }
  // One setup in three stops at the first train within the accuracy, the others look for the best
  // one.
  c.SetSearchMode(pick(0, 2) == 0 ? 1 : 0);
  c.SetAccuracy(pick(0, 1) ? "0,01" : "0,0005");
  s.machine = {{pick(0, 1) ? "6" : "4", pick(0, 1) ? LeadScrewUnit::Millimetres : LeadScrewUnit::ThreadsPerInch},
               pick(0, 2) == 0 ? "1/2" : "1"};
  s.tolerance = pick(0, 1) ? "0,1" : "1";
  return s;
}

// A few jobs of every kind.
std::vector<ThreadJob> SomeJobs(std::mt19937& random) {
  const std::vector<ThreadJob> all = AllDefaultJobs();
  std::vector<ThreadJob> some;
  // Six different jobs in the order of the series. A sample need not contain each kind.
  std::sample(all.begin(), all.end(), std::back_inserter(some), 6, random);
  return some;
}

// Compares two charts row by row through the texts a user sees, and the mark. The rows must be in
// the same order, as they are matched by index.
void ExpectSameRows(const std::vector<ChartRow>& got, const std::vector<ChartRow>& want, const std::string& where) {
  // Ends this helper when the sizes differ, since the loop would read past the shorter list; the
  // calling test goes on.
  ASSERT_EQ(got.size(), want.size()) << where;
  for (std::size_t j = 0; j < got.size(); ++j) {
    EXPECT_EQ(got[j].jobText, want[j].jobText) << where;
    EXPECT_EQ(got[j].texts, want[j].texts) << where << " " << want[j].jobText;
    EXPECT_EQ(got[j].mark, want[j].mark) << where << " " << want[j].jobText;
    // Compared as texts, so two rows without a train agree and no outcome has to be read that is
    // not there.
    EXPECT_EQ(OutcomeTexts(got[j].outcome).ppm, OutcomeTexts(want[j].outcome).ppm) << where;
  }
}

TEST(ThreadSeries, DefaultSeriesAndShortForms) {
  EXPECT_EQ(AllDefaultJobs().size(), 82u);
  // Blanks and semicolons both separate values, several in a row count as one, and the comma stays
  // part of the number: the values are 1, 1,25, 1.5 and 2.
  EXPECT_EQ(SeriesValues(" 1 1,25;1.5  2 ").size(), 4u);
  const std::vector<ThreadJob> jobs = SeriesJobs(JobKind::ModuleWorm, "0,5 1", "2");
  // The last argument is the number of starts given to each job, not a further value of the
  // series.
  EXPECT_EQ(JobText(jobs[0]), "m0,5");
  EXPECT_EQ(jobs[1].starts, "2");
  EXPECT_EQ(JobText({JobKind::InchThread, "11"}), "11tpi");
  EXPECT_EQ(JobText({JobKind::DiametralWorm, "10"}), "dp10");
  EXPECT_EQ(JobText({JobKind::MetricThread, "1,25"}), "1,25mm");
  EXPECT_EQ(SeriesKinds("all")->size(), 4u);
  EXPECT_EQ(SeriesKinds("dp")->front(), JobKind::DiametralWorm);
  // An unknown name gives no list at all, even when it differs from a known one by a single
  // letter.
  EXPECT_FALSE(SeriesKinds("metrics"));
}

// The first bad entry is reported with its own text and the message for its kind. In the second
// list both "abc" and 0 are bad, and the earlier one must be named.
TEST(ThreadSeries, FirstBadEntryNamesTheValue) {
  EXPECT_FALSE(FirstBadEntry(JobKind::InchThread, "11 19 27 11,5"));
  const std::optional<BadSeriesEntry> bad = FirstBadEntry(JobKind::InchThread, "11 19 abc 27 0");
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->value, "abc");
  EXPECT_EQ(bad->message, kThreadsPerInchMessage);
  EXPECT_EQ(FirstBadEntry(JobKind::MetricThread, "1;0")->value, "0");
}

// The Russian noun follows the number: one form for 1, another for 4, a third for 5. A fraction
// such as 11,5 takes the same form as 4, whatever its whole part would ask for.
TEST(ChartTable, JobsAndScrewsInInchAgreeWithTheirNumber) {
  EXPECT_EQ(JobTitle({JobKind::InchThread, "1"}), "1 нитка на дюйм");
  EXPECT_EQ(JobTitle({JobKind::InchThread, "4"}), "4 нитки на дюйм");
  EXPECT_EQ(JobTitle({JobKind::InchThread, "11,5"}), "11,5 нитки на дюйм");
  EXPECT_EQ(JobTitle({JobKind::InchThread, "5"}), "5 ниток на дюйм");
  EXPECT_EQ(MachineTitle({{"4", LeadScrewUnit::ThreadsPerInch}, "1"}, "1"),
            "Ходовой винт 4 нитки на дюйм, постоянная 1, заходов 1");
}

// Solves each job of 40 random charts again through the whole calculate command, with the job's
// ratio typed in as text, and compares all the result fields. A shortcut taken by the chart may
// not change a digit.
TEST(ComputeChart, EveryRowIsWhatTheCalculateCommandFindsForTheJob) {
  std::mt19937 random(1401);
  for (int c = 0; c < 40; ++c) {
    const ChartSetup setup = RandomSetup(random);
    const std::vector<ThreadJob> jobs = SomeJobs(random);
    const ThreadChart chart = ComputeChart(jobs, setup);
    for (std::size_t j = 0; j < jobs.size(); ++j) {
      CalcRequest request = setup.calc;
      request.ratioText = ComputeJobRatio(jobs[j], setup.machine).text;
      // A new view for each job, so no field can be left over from the job before.
      testing::RecordingView view;
      ASSERT_EQ(RunCalculateCommand(request, view), RunOutcome::Finished);
      EXPECT_EQ(chart.rows[j].texts, view.fields) << "seed 1401 case " << c << " " << chart.rows[j].jobText;
    }
  }
}

TEST(ComputeChart, TheRunnerUpIsTheRankedListsBestOtherTrain) {
  std::mt19937 random(1404);
  for (int c = 0; c < 20; ++c) {
    ChartSetup setup = RandomSetup(random);
    // The search mode is forced to the best result. In the other mode the chart's train may be a
    // different one from the first in the ranked list, and the comparison below would not hold.
    setup.calc.settings.SetSearchMode(0);
    setup.runnerUp = true;
    const std::vector<ThreadJob> jobs = SomeJobs(random);
    for (const ChartRow& row : ComputeChart(jobs, setup).rows) {
      CalcRequest request = setup.calc;
      request.ratioText = row.ratio.text;
      const std::vector<RankedTrain> ranked = ListAlternatives(CheckCalcRequest(request).checked, 2).trains;
      // A runner-up must be there exactly when the list has a second train. This is an ASSERT
      // because ranked[0] and ranked[1] are read further down.
      ASSERT_EQ(row.runnerUp.has_value(), ranked.size() == 2) << "seed 1404 case " << c;
      if (!row.runnerUp) continue;
      // In best-result mode the list starts with the chart's own train.
      EXPECT_EQ(std::tie(ranked[0].a, ranked[0].b, ranked[0].c, ranked[0].d),
                std::tie(row.train.a, row.train.b, row.train.c, row.train.d));
      // The teeth are compared place by place, so a train with the same ratio but other gears, or
      // with its gears in another order, does not pass.
      EXPECT_EQ(std::tie(ranked[1].a, ranked[1].b, ranked[1].c, ranked[1].d),
                std::tie(row.runnerUp->a, row.runnerUp->b, row.runnerUp->c, row.runnerUp->d));
      EXPECT_TRUE(row.runnerUpOutcome);
    }
  }
}

// Takes one small set through the three marks by changing the search mode and the tolerance, then
// through the errors. The setup is changed step by step, so each check depends on the ones before
// it.
TEST(ComputeChart, MarksAndTheirTexts) {
  ChartSetup setup;
  setup.calc.gears = {"020", "025", "030", "035", "040", "045", "050", "055", "060", "065", "070", "075", "080", "127"};
  setup.calc.method = Method::TwoPair;
  // On a 6 mm screw, 1,25 mm is the ratio 5/24, and 600 mm is 100, far beyond what this set
  // reaches.
  setup.machine = {{"6", LeadScrewUnit::Millimetres}, "1"};
  const ThreadChart chart = ComputeChart(
      {{JobKind::MetricThread, "1,25"}, {JobKind::InchThread, "11"}, {JobKind::MetricThread, "600"}}, setup);
  EXPECT_EQ(chart.rows[0].mark, ChartMark::Within);          // exact
  EXPECT_EQ(chart.rows[1].mark, ChartMark::Within);          // 606 ppm, within 0,1 %
  EXPECT_EQ(chart.rows[2].mark, ChartMark::OutOfTolerance);  // ratio 100: the best train is far off
  EXPECT_STREQ(MarkText(chart.rows[2].mark), "вне допуска");
  // In this mode a train outside the accuracy is not accepted at all, so the same 600 mm job turns
  // from a train out of tolerance into no train.
  setup.calc.settings.SetSearchMode(1);
  setup.calc.settings.SetAccuracy("0,01");
  const ChartRow none = ComputeChart({{JobKind::MetricThread, "600"}}, setup).rows[0];
  EXPECT_EQ(none.mark, ChartMark::NoTrain);
  EXPECT_STREQ(MarkText(none.mark), "нет колес");
  EXPECT_EQ(none.texts.ratio, kNoGearsText);
  setup.calc.settings.SetSearchMode(0);
  // The tolerance is in per cent: 606 ppm is 0,0606 %, within 0,1 but outside 0,05, so the same
  // train now gets the other mark.
  setup.tolerance = "0,05";
  EXPECT_EQ(ComputeChart({{JobKind::InchThread, "11"}}, setup).rows[0].mark, ChartMark::OutOfTolerance);
  // A tolerance of 0 still lets an exact train through, so the limit itself counts as within.
  setup.tolerance = "0";
  EXPECT_EQ(ComputeChart({{JobKind::MetricThread, "1,25"}}, setup).rows[0].mark, ChartMark::Within);

  // The calculate command's checks and messages.
  setup.tolerance = "abc";
  EXPECT_THROW(ComputeChart({{JobKind::MetricThread, "1"}}, setup), InputError);
  setup.tolerance = "0,1";
  EXPECT_THROW(ComputeChart({{JobKind::MetricThread, "0"}}, setup), InputError);
  setup.calc.settings.SetRatioABMin("x");
  EXPECT_THROW(ComputeChart({{JobKind::MetricThread, "1"}}, setup), ConversionError);
  // The limit "x" from the step before is still there. The message about the gears must come first
  // all the same, so their number is checked before the limits are read.
  setup.calc.gears.clear();
  try {
    ComputeChart({{JobKind::MetricThread, "1"}}, setup);
    // Makes the test fail when no exception comes; the handler below would then not run.
    ADD_FAILURE();
  } catch (const InputError& e) {
    EXPECT_STREQ(e.what(), kGearCountMessage);
  }
}

// For 60 random setups, tries eight gears in three combinations of mode and accuracy. The rows
// that GearTrials derives from the finished chart must equal those of a chart computed anew with
// the larger set, whether a row was kept or searched again.
TEST(GearTrials, EqualTheChartRecalculatedWithTheGearAdded) {
  std::mt19937 random(1402);
  // Both counters are indexed by the search mode, so mode 1 gathers the trials of its two
  // accuracies.
  std::array<long long, 2> recalculated{}, considered{};
  for (int c = 0; c < 60; ++c) {
    ChartSetup setup = RandomSetup(random);
    const std::vector<ThreadJob> jobs = SomeJobs(random);
    // Gears the set lacks, has once, and the teeth already there.
    std::vector<int> gears;
    // The first two gears are taken from the set itself, to try one more of a gear it already has;
    // the other six are drawn from 10 to 250 teeth.
    for (int k = 0; k < 8; ++k)
      gears.push_back(k < 2 ? std::stoi(setup.calc.gears[random() % setup.calc.gears.size()])
                            : std::uniform_int_distribution<int>(10, 250)(random));
    // In the first-within-accuracy mode also a coarse accuracy, which many trains meet.
    for (const auto& [mode, accuracy] : {std::pair{0, "0,01"}, {1, "0,05"}, {1, "0,0005"}}) {
      setup.calc.settings.SetSearchMode(mode);
      setup.calc.settings.SetAccuracy(accuracy);
      const ThreadChart chart = ComputeChart(jobs, setup);
      // The trials are built once for each chart and then asked about each gear, so a trial must
      // not leave anything behind that changes the next one.
      const GearTrials trials(chart, setup);
      for (int g : gears) {
        ChartSetup with = setup;
        with.calc.gears = WithGear(setup.calc.gears, g);
        // Skips a gear the set already holds twice or more; what is tried is its first or its
        // second piece.
        if (std::count(with.calc.gears.begin(), with.calc.gears.end(), Entry(g)) > 2) continue;
        const GearTrials::Trial trial = trials.With(g);
        ExpectSameRows(trial.rows, ComputeChart(jobs, with).rows,
                       "seed 1402 case " + std::to_string(c) + " mode " + std::to_string(mode) + " accuracy " +
                           accuracy + " gear " + std::to_string(g));
        recalculated[mode] += trial.recalculated;
        // A full recalculation would search each job once, so that is the amount the spared work
        // is measured against.
        considered[mode] += static_cast<long long>(jobs.size());
      }
    }
  }
  // The bound spares most of the work, in the first-within-accuracy mode as
  // well, or it is no use.
  EXPECT_LT((recalculated[0] + recalculated[1]) * 2, considered[0] + considered[1]);
  // Checked separately, because good savings in the best-result mode could hide that the other
  // mode saves almost nothing.
  EXPECT_LT(recalculated[1] * 2, considered[1]);
}

// Counts the rows marked within the tolerance; jobs without a train and jobs out of tolerance both
// count as not done.
int JobsWithin(const std::vector<ChartRow>& rows) {
  return static_cast<int>(
      std::count_if(rows.begin(), rows.end(), [](const ChartRow& r) { return r.mark == ChartMark::Within; }));
}

// The universal lathe of the examples, its settings, a 6 mm lead screw, and
// the first train within 0,001 instead of the best one.
ChartSetup UniversalLatheFirstWithin() {
  ChartSetup setup;
  // 21 gears from 20 to 120 teeth in steps of five; the 127 added below makes 22.
  for (int t = 20; t <= 120; t += 5) setup.calc.gears.push_back(Entry(t));
  setup.calc.gears.push_back("127");
  setup.calc.method = Method::TwoPair;
  CalcSettings& c = setup.calc.settings;
  c.SetSumABMin(90), c.SetSumCDMin(100), c.SetSumABMax(240), c.SetSumCDMax(150);
  // Stopping at the first train within the accuracy is what makes this setup useful: one more gear
  // can put another, less exact train first, so a purchase can also lose jobs.
  c.SetSearchMode(1), c.SetAccuracy("0,001");
  setup.machine = DefaultMachine();
  return setup;
}

// The advice written out plainly: every gear's chart recalculated in full.
std::vector<GearSuggestion> BruteForceBest(const ThreadChart& chart, const ChartSetup& setup,
                                           const std::vector<ThreadJob>& jobs) {
  // The ranking names the jobs fixed and lost by these texts, so they are taken from the chart in
  // the order of its rows, which is also the order of the standings below.
  std::vector<std::string> jobTexts;
  for (const ChartRow& row : chart.rows) jobTexts.push_back(row.jobText);
  return testing::PlainGearRanking(setup.calc.gears, jobTexts, [&](const std::vector<std::string>& gears) {
    // A copy, so each set of gears is tried on the original setup and not on top of the gear tried
    // before.
    ChartSetup with = setup;
    with.calc.gears = gears;
    std::vector<testing::PlainJob> standings;
    for (const ChartRow& row : ComputeChart(jobs, with).rows)
      standings.push_back(
          {row.mark == ChartMark::Within, row.outcome ? std::optional(row.outcome->ppm) : std::nullopt});
    return standings;
  });
}

// The advice against the brute force in both modes; the jobs lost by the gears proposed.
std::size_t ExpectAsBruteForce(ChartSetup setup, const std::vector<ThreadJob>& jobs, const std::string& where) {
  // Summed over both modes and returned, so the caller can check that its data really contains
  // gears that cost a job; otherwise the `lost` lists would be compared while empty.
  std::size_t lost = 0;
  for (int mode : {0, 1}) {
    setup.calc.settings.SetSearchMode(mode);
    const ThreadChart chart = ComputeChart(jobs, setup);
    // The advice works from the finished chart, while the plain ranking computes a chart for each
    // set of gears, so the two reach their order independently.
    const std::vector<GearSuggestion> got = SuggestGears(chart, setup).best;
    const std::vector<GearSuggestion> want = BruteForceBest(chart, setup, jobs);
    const std::string at = where + " mode " + std::to_string(mode);
    EXPECT_EQ(got.size(), want.size()) << at;
    // Stops at the shorter list, since unequal sizes are reported above without ending the
    // function.
    for (std::size_t k = 0; k < got.size() && k < want.size(); ++k) {
      EXPECT_EQ(got[k].tooth, want[k].tooth) << at;
      EXPECT_EQ(got[k].fixed, want[k].fixed) << at;
      EXPECT_EQ(got[k].lost, want[k].lost) << at;
      EXPECT_EQ(got[k].within, want[k].within) << at;
      EXPECT_EQ(got[k].withoutTrain, want[k].withoutTrain) << at;
      EXPECT_EQ(got[k].largestPpm, want[k].largestPpm) << at;
      lost += want[k].lost.size();
    }
  }
  return lost;
}

// Small random charts first, then the universal lathe with the whole default series, where at
// least one proposed gear must take a job out of the tolerance.
TEST(SuggestGears, RanksAsRecalculatingEveryChartDoes) {
  std::mt19937 random(1403);
  for (int c = 0; c < 8; ++c) {
    ChartSetup setup = RandomSetup(random);
    setup.tolerance = "0,05";
    std::vector<ThreadJob> jobs = SomeJobs(random);
    // Keeps the first four of the six jobs, because the plain ranking computes a whole chart for
    // each gear it tries.
    jobs.resize(4);
    ExpectAsBruteForce(setup, jobs, "seed 1403 case " + std::to_string(c));
  }
  // A whole chart where gears take jobs out of the tolerance.
  EXPECT_GT(ExpectAsBruteForce(UniversalLatheFirstWithin(), AllDefaultJobs(), "universal lathe"), 0u);
}

TEST(SuggestGears, NoGearLeavesFewerJobsWithinTheTolerance) {
  // A larger set can change which train the search meets first: a gear may
  // bring some jobs within the tolerance and take more out of it.
  const ChartSetup setup = UniversalLatheFirstWithin();
  // The jobs stay the same before and after a purchase, so the counts of jobs within can be
  // compared directly.
  const std::vector<ThreadJob> jobs = AllDefaultJobs();
  const ThreadChart chart = ComputeChart(jobs, setup);
  const int now = JobsWithin(chart.rows);
  // Pins the starting point: 54 of the 82 default jobs are within the tolerance, so there is room
  // both to gain and to lose. A change in the search or in the default series shows up here first.
  ASSERT_EQ(now, 54);
  const GearAdvice advice = SuggestGears(chart, setup);
  ASSERT_FALSE(advice.best.empty());
  // Starts at the number of all jobs, the most that can be within, so the first gear passes the
  // order check whatever its count.
  int previous = static_cast<int>(jobs.size());
  for (const GearSuggestion& s : advice.best) {
    ChartSetup with = setup;
    with.calc.gears = WithGear(setup.calc.gears, s.tooth);
    // Counted from a chart computed anew, not from the numbers in the advice, so a wrong count
    // there cannot confirm itself.
    const int after = JobsWithin(ComputeChart(jobs, with).rows);
    EXPECT_GE(after, now) << s.tooth << " teeth";
    EXPECT_LE(after, previous) << s.tooth << " teeth: ranked by the jobs within after the purchase";
    previous = after;
  }
}

// An inch is 25,4 mm or 127/5 mm, so a screw with 4 threads per inch has a lead of 127/20 mm, and
// a 1 mm thread needs the ratio 20/127. As 127 is a prime, a gear of 127 teeth is the smallest
// that brings this factor in.
TEST(SuggestGears, TheGearThatFixesTheMetricThreadsOnAnInchScrew) {
  // Without 127 teeth no metric thread is exact on an inch lead screw.
  ChartSetup setup;
  setup.calc.gears = {"020", "025", "030", "035", "040", "045", "050", "055", "060", "065", "070", "075", "080"};
  setup.calc.method = Method::TwoPair;
  setup.calc.settings.SetSumABMax(250), setup.calc.settings.SetSumCDMax(250);
  setup.machine = {{"4", LeadScrewUnit::ThreadsPerInch}, "1"};
  // 0,001 % is 10 ppm, tight enough that the near misses of the other gears should not count as a
  // solution.
  setup.tolerance = "0,001";
  const std::vector<ThreadJob> jobs = SeriesJobs(JobKind::MetricThread, "1 1,5 2", "1");
  const GearAdvice advice = SuggestGears(ComputeChart(jobs, setup), setup);
  ASSERT_FALSE(advice.best.empty());
  EXPECT_EQ(advice.best[0].tooth, 127);
  // All three threads are fixed by the one gear, and they are listed in the order of the jobs.
  EXPECT_EQ(advice.best[0].fixed, (std::vector<std::string>{"1mm", "1,5mm", "2mm"}));
  EXPECT_LE(advice.best.size(), 5u);

  EXPECT_FALSE(advice.full);
  // A null message means there is a suggestion to show, so the two texts below are used only when
  // the list is empty.
  EXPECT_EQ(NoGearMessage(advice), nullptr);

  // A full set takes no more gears, and the advice says so rather than that none helps.
  setup.calc.gears.assign(1000, "040");
  const GearAdvice full = SuggestGears(ComputeChart(jobs, setup), setup);
  EXPECT_TRUE(full.best.empty());
  EXPECT_STREQ(NoGearMessage(full), kSetFullMessage);
  // With 999 gears there is room for one more, so an empty advice now has the other reason: gears
  // were tried and none helps.
  setup.calc.gears.resize(999);
  EXPECT_STREQ(NoGearMessage(SuggestGears(ComputeChart(jobs, setup), setup)), kNoGearHelpsMessage);
}

TEST(ChartCsv, QuotesWhatRfc4180Quotes) {
  // A comma, a quote and a line break each force quotes around the field, and a quote inside is
  // doubled; plain and Cyrillic texts stay as they are, and the record ends with CR LF.
  EXPECT_EQ(CsvRecord({"plain", "1,25", "say \"hi\"", "two\nlines", "Токарный"}),
            "plain,\"1,25\",\"say \"\"hi\"\"\",\"two\nlines\",Токарный\r\n");
  ChartSetup setup;
  setup.calc.gears = {"020", "025", "030", "040", "050", "060", "075", "080"};
  setup.calc.method = Method::TwoPair;
  setup.machine = {{"6", LeadScrewUnit::Millimetres}, "1"};
  const std::string csv = ChartCsv(ComputeChart({{JobKind::MetricThread, "1,25"}}, setup), "1К62, \"цех 2\"");
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
            "Станок,Резьба,Отношение,A,B,C,D,Получено,Погрешность,\"Шаг, мм\",\"Отклонение, ppm\",мм на 100 мм,Отметка,"
            "Второй вариант,\"Его отклонение, ppm\"");
  // The machine's name has both a comma and quotes, so it is quoted and its inner quotes are
  // doubled. The ratio of 1,25 mm on a 6 mm screw is 5/24, and the comparison ends there.
  const std::string row = "\"1К62, \"\"цех 2\"\"\",\"1,25 мм\",5/24,";
  EXPECT_EQ(csv.substr(csv.find("\r\n") + 2, row.size()), row);
}

// The window's CSV: rows and columns in the order shown, ";" for the
// spreadsheets of a desktop with a decimal comma, the full values.
TEST(ChartCsv, InTheOrderShownWithEitherSeparator) {
  ChartSetup setup;
  setup.calc.gears = {"020", "025", "030", "040", "050", "060", "075", "080"};
  setup.calc.method = Method::TwoPair;
  setup.machine = DefaultMachine();
  const ThreadChart chart = ComputeChart({{JobKind::MetricThread, "1,25"}, {JobKind::ModuleWorm, "1"}}, setup);
  // Pointers into the chart, given in reverse order, stand for a table sorted in the window. The
  // chart must outlive them, and the CSV has to follow this order and not that of the chart.
  const std::vector<const ChartRow*> rows{&chart.rows[1], &chart.rows[0]};
  // With ";" as the separator the name "1К62; цех" needs quotes, while 1,25 and the heading with
  // its comma do not. The columns come in the order asked for, and the empty mark of the exact
  // thread still keeps its place between two separators.
  EXPECT_EQ(ChartCsv(rows, {kJobColumn, kMarkColumn, kLeadColumn}, "1К62; цех", ';'),
            "Станок;Резьба;Отметка;Шаг, мм\r\n"
            "\"1К62; цех\";модуль 1;" +
                std::string(MarkText(chart.rows[1].mark)) + ";" + ChartCells(chart.rows[1])[kLeadColumn] +
                "\r\n"
                "\"1К62; цех\";1,25 мм;;1,25\r\n");
}

// What the window shows in place of the full texts, which stay in the CSV.
TEST(ChartTable, ShownCellsArePlainAndShort) {
  ChartSetup setup;
  setup.calc.gears = {"020", "025", "030", "040", "050", "060", "075", "080", "127"};
  setup.calc.method = Method::TwoPair;
  setup.runnerUp = true;
  setup.machine = DefaultMachine();
  const ThreadChart chart = ComputeChart({{JobKind::MetricThread, "1,25"}, {JobKind::ModuleWorm, "1"}}, setup);
  // An exact thread checks the short form of simple values: the fraction stays a fraction, 0 ppm
  // is shown with one decimal, and the lead gets no extra zeros.
  const std::vector<std::string> exact = ChartShownCells(chart.rows[0]);
  EXPECT_EQ(exact[kRatioTextColumn], "5/24");
  EXPECT_EQ(exact[kPpmColumn], "0,0");
  EXPECT_EQ(exact[kLeadColumn], "1,25");
  // Module 1 has a lead of pi mm, so on a 6 mm screw the ratio is pi/6, which has no short exact
  // form; the full cell has 20 decimals and the shown one rounds them to six digits.
  const std::vector<std::string> worm = ChartShownCells(chart.rows[1]);
  const std::vector<std::string> full = ChartCells(chart.rows[1]);
  EXPECT_EQ(full[kRatioTextColumn].size(), 22u);  // "0,52359877559829887308"
  EXPECT_EQ(worm[kRatioTextColumn], "0,523599");
  // std::stold expects a point in the default C locale and would stop at the comma, reading 3,14
  // as 3. The text is taken by value so that the cell itself is not changed.
  const auto value = [](std::string text) {
    if (const std::size_t comma = text.find(','); comma != std::string::npos) text[comma] = '.';
    return std::stold(text);
  };
  for (ChartColumn column : {kObtainedColumn, kErrorColumn, kLeadColumn, kMm100Column}) {
    // No shown cell may use the form with an exponent, even where the full text does for a very
    // small error.
    EXPECT_EQ(worm[column].find('E'), std::string::npos) << full[column];
    EXPECT_LE(worm[column].size(), full[column].size()) << full[column];
    const long double wanted = value(full[column]);
    // Half a unit in the sixth significant digit is at most 5e-6 of the value, as for 1,00000, so
    // this allows rounding to six digits and nothing coarser. For a lead near 3,14159 that is
    // about 0,000016.
    EXPECT_NEAR(value(worm[column]), wanted, 5e-6L * std::fabs(wanted)) << full[column];
  }
  const std::string ppm = worm[kPpmColumn];
  // Counts the characters after the decimal comma: the deviation is shown with exactly one
  // decimal.
  EXPECT_EQ(ppm.substr(ppm.find(',') + 1).size(), 1u) << ppm;
}

}  // namespace
}  // namespace shesteran
