// Whether a ranked list comes near its requested value.
#include <gtest/gtest.h>

#include "core/alternatives/list_reach.h"

namespace shesteran {
namespace {

Alternatives List(const std::string& ratio, int method, const std::string& sum = "") {
  CalcRequest r;
  r.gears = {"024", "032", "040", "045", "055", "056", "065", "096"};
  r.ratioText = ratio;
  r.method = MethodFromItem(method);
  r.sumText = sum;
  return ListAlternatives(r, 5);
}

TEST(ListReach, NearFarAndEmpty) {
  const ListReach near = ReachOf(List("0,875", 1));  // the best is 55/63, 0,23 % below
  EXPECT_TRUE(near.any);
  EXPECT_TRUE(near.near);
  EXPECT_NEAR(static_cast<double>(near.relative), 1.0 / 441, 1e-12);

  // The default limits keep every two-pair ratio at 0,04 or above.
  const ListReach far = ReachOf(List("0,01", 1));
  EXPECT_TRUE(far.any);
  EXPECT_FALSE(far.near);
  EXPECT_GT(far.relative, 3.0L);

  // A pair of the sum 80 makes 56/24 at best for 3/2: 56 % above.
  EXPECT_FALSE(ReachOf(List("3/2", 0, "80")).near);
  EXPECT_TRUE(ReachOf(List("7/3", 0, "80")).near);

  const ListReach none = ReachOf(List("1", 0, "30"));  // no two gears make 30
  EXPECT_FALSE(none.any);
  EXPECT_FALSE(none.near);

  const ListReach zero = ReachOf(List("0", 1));
  EXPECT_TRUE(zero.any);
  EXPECT_FALSE(zero.near);
}

}  // namespace
}  // namespace shesteran
