// A job of the layouts on a gearbox against each position run alone as a
// machine of its own through the layout's search.
#include <gtest/gtest.h>

#include "core/gearbox/gearbox_solution.h"
#include "core/gearbox/layout_on_gearbox.h"
#include "core/layouts/layout_texts.h"
#include "core/threads/job_text.h"
#include "support/bench_lathe.h"

namespace shesteran {
namespace {

// Holds the layout search on a gearbox to the same search run once per position with the position
// folded into the machine's constant. SolveLayoutOnGearbox must return the same train and error in
// each slot and pick the winner by least error, then fewer gears, then list order;
// ListLayoutOnGearbox must rank its trains by the same rule. The later tests fix the ties and a
// position whose ratio is out of range.
TEST(SolveLayoutOnGearbox, EachPositionAsItsOwnMachineAndTheLeastRelativeErrorWins) {
  const Gearbox box = ParseGearbox("A=1/2;B=1;C=7/5");
  const std::string i0[] = {"1/2", "1", "7/5"};
  const Machine machine{{"2", LeadScrewUnit::Millimetres}, "1"};
  int changed = 0;
  for (LayoutChoice choice : {LayoutChoice::Idler, LayoutChoice::Three, LayoutChoice::Any}) {
    for (int mode : {0, 1}) {
      CalcRequest request = testing::BenchLatheRequest();
      request.settings.SetSearchMode(mode);
      request.settings.SetAccuracy("0,0005");
      for (const char* text : {"0,5mm", "1,25mm", "3mm", "11tpi", "27tpi", "m1", "dp20"}) {
        const ThreadJob job = *ParseJobText(text);
        // One cache serves all the positions of a job and then its list, while each run alone
        // below starts with an empty one. Equal trains therefore also show that sharing the cache
        // does not change a result.
        LayoutCache cache;
        const LayoutGearboxSolution solution =
            SolveLayoutOnGearbox(ComputeJobRatio(job, machine), box, {request, choice, ""}, cache);
        ASSERT_EQ(solution.runs.size(), box.size());
        std::optional<std::size_t> best;
        for (std::size_t k = 0; k < box.size(); ++k) {
          const JobRatio alone = ComputeJobRatio(job, {machine.leadScrew, i0[k]});
          CalcRequest r = request;
          r.ratioText = alone.text;
          SilentSink sink;
          LayoutCache own;
          const LayoutTrain train = SearchLayout({CheckCalcRequest(r).checked, choice, ""}, sink, own).train;
          const LayoutPositionRun& run = solution.runs[k];
          EXPECT_EQ(run.train, train) << text << " " << k;
          const std::optional<JobOutcome> lead = LayoutJobOutcome(alone, train);
          // Both sides must agree on whether there is a lead before either is read; a position
          // without one then takes no part in the choice.
          ASSERT_EQ(run.lead.has_value(), lead.has_value());
          if (!lead) continue;
          EXPECT_EQ(run.lead->relative, lead->relative);
          const Rational& r0 = lead->relative;
          if (!best) {
            best = k;
            continue;
          }
          const Rational& rb = solution.runs[*best].lead->relative;
          const int gears = GearsOf(train.layout), bestGears = GearsOf(solution.runs[*best].train.layout);
          // A later position wins only with a strictly smaller error, or with an error no larger
          // and strictly fewer gears. On a full tie the earlier one stays.
          if (!MagnitudeAtMost(rb, r0) || (MagnitudeAtMost(r0, rb) && gears < bestGears)) best = k;
        }
        EXPECT_EQ(solution.best, best) << text;
        // The merged ranked lists keep the rule's order; in best mode they
        // start with that train (first within the accuracy, a list ranks by error).
        const LayoutGearboxList list =
            ListLayoutOnGearbox(ComputeJobRatio(job, machine), box, {request, choice, ""}, 6, cache);
        ASSERT_EQ(list.trains.empty(), !best) << text;
        if (!best) continue;
        if (mode == 0) {
          EXPECT_EQ(list.trains[0].position, *best) << text;
          EXPECT_EQ(list.trains[0].run.train, solution.runs[*best].train) << text;
        }
        // No train may cut better than the one before it. Ties may stand in either order, and
        // checking neighbours is enough to prove the whole list sorted.
        for (std::size_t k = 1; k < list.trains.size(); ++k) {
          const LayoutPositionRun &x = list.trains[k - 1].run, &y = list.trains[k].run;
          EXPECT_FALSE(CutsBetter(y.lead->relative, GearsOf(y.train.layout), x.lead->relative, GearsOf(x.train.layout)))
              << text << " " << k;
        }
        // Counts the jobs won by a position other than the first, out of 3 · 2 · 7 = 42 solved. If
        // the first nearly always won, a search that ignored the gearbox could pass.
        changed += best && *best != 0;
      }
    }
  }
  EXPECT_GT(changed, 5) << "the positions should matter";
}

TEST(SolveLayoutOnGearbox, AmongEqualErrorsTheTrainOfFewerGearsThenTheEarlierPosition) {
  // 24/48 = 1/2 through an idler; the same 1/2 on the position of ratio 1
  // as well as on the one of ratio 1/2 with 1 as the ratio.
  CalcRequest request = testing::BenchLatheRequest();
  // 1 mm on a 2 mm screw is the ratio 1/2, and positions of ratio 1 leave it so; both slots then
  // solve the same problem and only the tie rules can part them.
  const JobRatio base = ComputeJobRatio(*ParseJobText("1mm"), {{"2", LeadScrewUnit::Millimetres}, "1"});
  LayoutCache cache;
  const LayoutGearboxSolution any =
      SolveLayoutOnGearbox(base, ParseGearbox("A=1;B=1"), {request, LayoutChoice::Any, ""}, cache);
  EXPECT_EQ(any.best, 0u) << "equal trains: the earlier position";
  const LayoutGearboxSolution mixed =
      SolveLayoutOnGearbox(base, ParseGearbox("T=1;I=1"), {request, LayoutChoice::Three, ""}, cache);
  ASSERT_EQ(mixed.best, 0u);
  // A three-pair train of the first position against an idler train of the
  // second, both exact: the idler train mounts fewer gears.
  std::vector<LayoutPositionRun> runs = mixed.runs;
  LayoutCache other;
  LayoutRequest idler{request, LayoutChoice::Idler, ""};
  // Puts an idler train in the second slot by hand, since one request asks for the same layout on
  // all positions. With both errors zero, its three gears beat the six of the three-pair train
  // although it stands later.
  runs[1] = RunLayoutOn(base, idler, other);
  ASSERT_EQ(runs[1].train.layout, Layout::Idler);
  ASSERT_TRUE(runs[0].lead->relative.IsZero() && runs[1].lead->relative.IsZero());
  EXPECT_EQ(BestLayoutPosition(runs), 1u);
}

TEST(SolveLayoutOnGearbox, APositionOutOfRangeIsRefusedAloneWhileTheOthersRun) {
  const JobRatio base = ComputeJobRatio({JobKind::MetricThread, "3"}, DefaultMachine());  // 1/2
  LayoutCache cache;
  const LayoutGearboxSolution solution =
      SolveLayoutOnGearbox(base, ParseGearbox("tiny=0," + std::string(69, '0') + "1;one=1"),
                           {testing::BenchLatheRequest(), LayoutChoice::Idler, ""}, cache);
  // The refusal stays in its own slot as a warning without a lead, so index 1 still means the
  // second position.
  EXPECT_FALSE(solution.runs[0].warning.empty());
  EXPECT_FALSE(solution.runs[0].lead);
  EXPECT_EQ(solution.best, 1u);
  EXPECT_EQ(solution.runs[1].train.layout, Layout::Idler);
}

}  // namespace
}  // namespace shesteran
