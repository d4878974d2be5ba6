// Inch readings of a lead, against values worked by hand from the exact
// train ratio.
#include <gtest/gtest.h>

#include "core/threads/inch_readings.h"

namespace shesteran {
namespace {

InchReadings Read(const char* screw, LeadScrewUnit unit, const ThreadJob& job, SearchResult train, Method method) {
  const JobRatio ratio = ComputeJobRatio(job, {{screw, unit}, "1"});
  return InchReadingsOf(*OutcomeOf(ratio, train, method));
}

TEST(InchReadings, ExactThroughA127GearAndOnAnInchScrew) {
  // 2 mm on a 4 tpi screw: 2 / 6,35 = 40/127, cut exactly; 25,4 / 2 = 12,7 tpi.
  const InchReadings metric =
      Read("4", LeadScrewUnit::ThreadsPerInch, {JobKind::MetricThread, "2"}, {40, 127}, Method::SinglePair);
  EXPECT_EQ(metric.tpi, NearestExtended(Rational::Of(127, 10)));
  EXPECT_EQ(metric.thouPerInch, 0);
  EXPECT_EQ(metric.thouPerFoot, 0);
  EXPECT_EQ(metric.mmPer100, 0);
  // 11 tpi on an 8 tpi screw: 8/11 = 40/55.
  EXPECT_EQ(Read("8", LeadScrewUnit::ThreadsPerInch, {JobKind::InchThread, "11"}, {40, 55}, Method::SinglePair).tpi,
            11);
}

TEST(InchReadings, ErrorPerInchAndPerFoot) {
  // 11 tpi on 6 mm wants 127/330; 30/60 · 50/65 = 5/13 cuts 30/13 mm, that is
  // 1651/150 tpi, short by 1/1651 of the lead.
  const InchReadings r =
      Read("6", LeadScrewUnit::Millimetres, {JobKind::InchThread, "11"}, {30, 60, 50, 65}, Method::TwoPair);
  EXPECT_EQ(r.tpi, NearestExtended(Rational::Of(1651, 150)));
  EXPECT_EQ(r.thouPerInch, -NearestExtended(Rational::Of(1000, 1651)));
  EXPECT_EQ(r.thouPerFoot, -NearestExtended(Rational::Of(12000, 1651)));
  EXPECT_EQ(r.mmPer100, -NearestExtended(Rational::Of(100, 1651)));

  const JobRatio ratio = ComputeJobRatio({JobKind::InchThread, "11"}, DefaultMachine());
  const InchReadingTexts texts = InchReadingTextsOf(OutcomeOf(ratio, {30, 60, 50, 65}, Method::TwoPair));
  EXPECT_EQ(texts.tpi, "11,0066666666667");
  EXPECT_EQ(texts.thouPerInch, "-0,605693519079346");
  EXPECT_EQ(texts.thouPerFoot, "-7,26832222895215");
  EXPECT_EQ(InchReadingTextsOf(std::nullopt).tpi, "-");
}

}  // namespace
}  // namespace shesteran
