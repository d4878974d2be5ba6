// A layout's ranked list made with a sink: one that never cancels changes
// nothing, one that cancels gives the list up before the three-pair nest.
#include <gtest/gtest.h>

#include "core/calc/calc_run.h"
#include "core/layouts/layout_calc.h"

namespace shesteran {
namespace {

// Cancels at its `after`-th poll.
class CancellingSink : public SilentSink {
 public:
  explicit CancellingSink(int after) : after_(after) {}
  bool Cancelled() override { return ++polls_ > after_; }
  bool TakesEvents() const override { return true; }
  int Polls() const { return polls_; }

 private:
  int after_, polls_ = 0;
};

LayoutRequest Request(LayoutChoice choice) {
  CalcRequest r;
  r.gears = {"20", "24", "30", "32", "36", "40", "44", "48", "52", "60", "64", "72"};
  r.ratioText = "0,123";
  r.method = Method::TwoPair;
  return {CheckCalcRequest(r).checked, choice, ""};
}

TEST(ListLayoutSink, ANeverCancelledSinkChangesNothing) {
  for (const LayoutChoice choice : {LayoutChoice::Idler, LayoutChoice::Three, LayoutChoice::Any}) {
    LayoutCache cache;
    const LayoutList plain = ListLayout(Request(choice), 50, cache);
    CancellingSink sink(1 << 30);
    const LayoutList watched = ListLayout(Request(choice), 50, cache, &sink);
    EXPECT_EQ(watched.trains, plain.trains);
    EXPECT_EQ(watched.count, plain.count);
    EXPECT_GT(plain.count, 0);
    if (choice != LayoutChoice::Idler) {
      EXPECT_GT(sink.Polls(), 1);
    }
  }
}

// Cancelled at once, three pairs list and count nothing; cancelled in the
// nest, the count is left out.
TEST(ListLayoutSink, ACancelStopsTheThreePairs) {
  LayoutCache cache;
  CancellingSink atOnce(0);
  const LayoutList none = ListLayout(Request(LayoutChoice::Three), 50, cache, &atOnce);
  EXPECT_TRUE(none.trains.empty());
  EXPECT_EQ(none.count, 0);
  CancellingSink inTheNest(3);
  EXPECT_EQ(ListLayout(Request(LayoutChoice::Three), 50, cache, &inTheNest).count, 0);
  EXPECT_LT(inTheNest.Polls(), 10);
}

}  // namespace
}  // namespace shesteran
