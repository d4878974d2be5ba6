// What a differential train does to the helix, against a separate
// multiple-precision calculation.
#include <gtest/gtest.h>

#include "core/exact/exact_number.h"
#include "core/hobbing/helix_outcome.h"
#include "core/hobbing/hob_ratio.h"

namespace shesteran {
namespace {

// Each text goes through the reader that production input uses, so a mistyped literal throws
// instead of yielding a wrong job. The hob has one start in every job built here.
DifferentialJob Job(const char* constant, const char* angle, const char* module, const char* faceWidth) {
  return {DifferentialConstant(constant), HelixAngle(angle), NormalModule(module), HobStarts("1"),
          FaceWidth(faceWidth)};
}

// 24 · sin 30° / (2 · 1) = 24 · 0,5 / 2 = 6, so a train of exactly 6 leaves no error in any of the
// texts.
TEST(HelixOutcome, AnExactTrainCutsTheHelixWanted) {
  const HelixOutcomeTexts texts = HelixTexts(HelixOutcomeOf(Job("24", "30°", "2", "50"), Rational::Of(6)));
  EXPECT_EQ(texts.ppm, "0");
  EXPECT_EQ(texts.helixAngle, "30°0'0,0\"");
  EXPECT_EQ(texts.errorArcsec, "0,00");
  EXPECT_EQ(texts.leadErrorMm, "0,0000");
}

// The ratio text is a rounded decimal, so the way back through the sine may leave a tiny error; it
// has to vanish at the digits shown.
TEST(HelixOutcome, TheRatioTextItselfGivesTheAngleBack) {
  for (const char* angle : {"15°", "8°6'34\"", "45°0'0,5\""}) {
    const DifferentialJob job = Job("25/π", angle, "3", "40");
    const HobRatio ratio = DifferentialRatio(job.constant, job.helixDegrees, job.normalModule, job.starts);
    const HelixOutcomeTexts texts = HelixTexts(HelixOutcomeOf(job, *ParseExactNumber(ratio.text)));
    EXPECT_EQ(texts.errorArcsec, "0,00") << angle;
    EXPECT_EQ(texts.leadErrorMm, "0,0000") << angle;
  }
  EXPECT_EQ(HelixTexts(
                HelixOutcomeOf(Job("25/π", "8°6'34\"", "3", "40"),
                               *ParseExactNumber(DifferentialRatio(DifferentialConstant("25/π"), HelixAngle("8°6'34\""),
                                                                   NormalModule("3"), HobStarts("1"))
                                                     .text)))
                .helixAngle,
            "8°6'34,0\"");
}

TEST(HelixOutcome, ATrainOffTheRatioTiltsTheHelix) {
  // 25/π · sin 15° / 3 wanted, 1373/2000 obtained: −56,5735021076034 ppm,
  // β' = 14,9991314651146710°, −3,12672558718" and 0,000649883 mm over 40 mm.
  const HelixOutcome outcome = HelixOutcomeOf(Job("25/π", "15°", "3", "40"), Rational::Of(1373, 2000));
  // 1373/2000 = 0,6865 against 0,68653884 wanted, which is about 57 parts in a million too small.
  // The sine shrinks with the ratio, so the angle falls too, while the lead error comes out
  // positive.
  EXPECT_NEAR(static_cast<double>(outcome.ppm), -56.573502107603425, 1e-12);
  ASSERT_TRUE(outcome.helixDegrees);
  EXPECT_NEAR(static_cast<double>(*outcome.helixDegrees), 14.999131465114671, 1e-14);
  EXPECT_NEAR(static_cast<double>(outcome.errorArcsec), -3.1267255871843965, 1e-12);
  EXPECT_NEAR(static_cast<double>(*outcome.leadErrorMm), 0.000649883193071597, 1e-15);
  const HelixOutcomeTexts texts = HelixTexts(outcome);
  EXPECT_EQ(texts.helixAngle, "14°59'56,9\"");
  EXPECT_EQ(texts.errorArcsec, "-3,13");
  EXPECT_EQ(texts.leadErrorMm, "0,0006");
}

TEST(HelixOutcome, NoAngleBeyondASineOfOneAndNoLeadWithoutWidth) {
  DifferentialJob job = Job("24", "30°", "2", "50");
  // 13 · 2 · 1 / 24 gives a sine of about 1,083, which no angle has.
  EXPECT_EQ(HelixTexts(HelixOutcomeOf(job, Rational::Of(13))).helixAngle, "-");
  // The face width is optional: without it the angle is still worked out and only the lead error
  // turns into a dash.
  job.faceWidth.reset();
  const HelixOutcomeTexts texts = HelixTexts(HelixOutcomeOf(job, Rational::Of(6)));
  EXPECT_EQ(texts.helixAngle, "30°0'0,0\"");
  EXPECT_EQ(texts.leadErrorMm, "-");
  EXPECT_EQ(HelixTexts(std::nullopt).ppm, "-");
}

TEST(FixedText, RoundsWithACommaAndNoNegativeZero) {
  EXPECT_EQ(FixedText(-3.126L, 2), "-3,13");
  // A value that rounds to zero loses its minus sign.
  EXPECT_EQ(FixedText(-0.001L, 2), "0,00");
  EXPECT_EQ(FixedText(12.00005L, 4), "12,0001");
  EXPECT_EQ(FixedText(0.05L, 0), "0");
}

}  // namespace
}  // namespace shesteran
