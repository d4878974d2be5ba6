// Thread jobs: exact ratios of the four kinds, starts and the machine constant,
// the refused inputs, the obtained lead, and the ratio text fed to the calculation.
#include <gtest/gtest.h>

#include "core/calc/calc_run.h"
#include "core/errors.h"
#include "core/exact/exact_number.h"
#include "core/numbers/number_conversion.h"
#include "core/numbers/ratio_input.h"
#include "core/threads/job_outcome.h"
#include "core/threads/job_text.h"
#include "core/threads/thread_job.h"
#include "support/recording_sink.h"

namespace shesteran {
namespace {

// With a 6 mm screw and a constant of 1 the ratio of a job is its lead in millimetres over 6,
// which keeps the expected values easy to work by hand.
const Machine kSixMm{{"6", LeadScrewUnit::Millimetres}, "1"};

TEST(ComputeJobRatio, ExactRatiosOfTheThreads) {
  struct Case {
    ThreadJob job;
    Machine machine;
    const char* text;
  };
  // The ratio is pitch · starts over screw lead · i0, with an inch taken as exactly 25,4 mm. For
  // 11 tpi on 6 mm that is 25,4 / (11 · 6) = 127/330. In the last row two starts of 11,5 tpi on a
  // 4 tpi screw give 2 · 4 / 11,5 = 16/23, and i0 = 2 halves it to 8/23.
  const Case cases[] = {
      {{JobKind::MetricThread, "1,25"}, kSixMm, "5/24"},
      {{JobKind::InchThread, "11"}, kSixMm, "127/330"},
      {{JobKind::InchThread, "8"}, {{"8", LeadScrewUnit::ThreadsPerInch}, "1"}, "1/1"},
      {{JobKind::MetricThread, "1"}, {{"8", LeadScrewUnit::ThreadsPerInch}, "1"}, "40/127"},
      {{JobKind::MetricThread, "1.5", "3"}, kSixMm, "3/4"},                                   // starts
      {{JobKind::MetricThread, "1,25"}, {{"6", LeadScrewUnit::Millimetres}, "1/2"}, "5/12"},  // i0
      {{JobKind::MetricThread, "1,25"}, {{"6", LeadScrewUnit::Millimetres}, "0,5"}, "5/12"},
      {{JobKind::InchThread, "11,5", "2"}, {{"4", LeadScrewUnit::ThreadsPerInch}, "2"}, "8/23"},
  };
  for (const Case& c : cases) {
    const JobRatio ratio = ComputeJobRatio(c.job, c.machine);
    EXPECT_EQ(ratio.text, c.text) << c.job.value;
    // For a thread whose fraction fits, the exact text and the text handed to the calculation are
    // the same; they part for worms and for fractions that are too large.
    EXPECT_EQ(ratio.exactText, c.text);
    EXPECT_FALSE(ratio.withPi);
    EXPECT_EQ(ratio.value, ParseRatio(c.text));
  }
}

TEST(ComputeJobRatio, WormsGiveADecimalTextOfTheNearestExtendedValue) {
  // The lead of a module worm is π · m, so m1 on 6 mm wants π/6. No fraction is exact here:
  // exactText keeps π as a symbol, while text has to be a decimal that the ratio field can read.
  const JobRatio m1 = ComputeJobRatio({JobKind::ModuleWorm, "1"}, kSixMm);
  EXPECT_EQ(m1.exactText, "π·1/6");
  EXPECT_EQ(m1.text, "0,52359877559829887308");
  // The decimal text has to read back to the same extended value that the job holds in value, so
  // that passing the ratio on as text costs no precision.
  EXPECT_EQ(ParseRatio(m1.text), 0x860A91C16B9B2C23p-64L);  // π/6 rounded once
  EXPECT_EQ(m1.value, 0x860A91C16B9B2C23p-64L);

  // DP 10 on 6 mm: 25,4·π / (10·6) = π·127/300.
  const JobRatio dp = ComputeJobRatio({JobKind::DiametralWorm, "10", "2"}, kSixMm);
  // The second start doubles the 127/300 of a single start to 127/150.
  EXPECT_EQ(dp.exactText, "π·127/150");
  EXPECT_EQ(ParseRatio(dp.text), NearestExtended(PiFraction() * Rational::Of(127, 150)));
}

TEST(ComputeJobRatio, OverflowingFractionsGoOverAsDecimalText) {
  // i0 = 1,0000000001: the reduced denominator no longer fits 32 bits.
  const JobRatio ratio =
      ComputeJobRatio({JobKind::MetricThread, "1,25"}, {{"6", LeadScrewUnit::Millimetres}, "1,0000000001"});
  // 1,25 / (6 · 1,0000000001) is 12500000000/60000000006, halved to 6250000000/30000000003. The
  // denominator is above 4294967295, the largest value of 32 bits.
  EXPECT_EQ(ratio.exactText, "6250000000/30000000003");
  EXPECT_TRUE(CheckRatioText(ratio.text).passed);
  // The exact text still shows the fraction, but the text for the calculation must hold no slash,
  // because its parts would not fit.
  EXPECT_EQ(ratio.text.find('/'), std::string::npos);
  // The expected fraction is the same ratio with both parts multiplied by four, so the decimal
  // text is held to the exact value rounded once.
  EXPECT_EQ(ParseRatio(ratio.text), NearestExtended(Rational::Of(25000000000, 120000000012)));
}

TEST(ComputeJobRatio, RefusesEveryInputThatIsNoPositiveNumber) {
  struct Case {
    ThreadJob job;
    Machine machine;
    const char* message;
  };
  // Each kind of job has its own message for a bad value, while starts, lead screw and constant
  // share theirs among the kinds. Starts must be a positive whole number, so 1,5 is refused just
  // like 0 and -2.
  const Case cases[] = {
      {{JobKind::MetricThread, "0"}, kSixMm, kMetricPitchMessage},
      {{JobKind::MetricThread, "-1"}, kSixMm, kMetricPitchMessage},
      {{JobKind::MetricThread, ""}, kSixMm, kMetricPitchMessage},
      {{JobKind::InchThread, "0/5"}, kSixMm, kThreadsPerInchMessage},
      {{JobKind::ModuleWorm, "abc"}, kSixMm, kModuleMessage},
      {{JobKind::DiametralWorm, "0,0"}, kSixMm, kDiametralPitchMessage},
      {{JobKind::MetricThread, "1", "0"}, kSixMm, kStartsMessage},
      {{JobKind::MetricThread, "1", "1,5"}, kSixMm, kStartsMessage},
      {{JobKind::MetricThread, "1", "-2"}, kSixMm, kStartsMessage},
      {{JobKind::MetricThread, "1"}, {{"0", LeadScrewUnit::Millimetres}, "1"}, kLeadScrewMessage},
      {{JobKind::MetricThread, "1"}, {{"", LeadScrewUnit::ThreadsPerInch}, "1"}, kLeadScrewMessage},
      {{JobKind::MetricThread, "1"}, {{"6", LeadScrewUnit::Millimetres}, "0"}, kConstantMessage},
      {{JobKind::MetricThread, "1"}, {{"6", LeadScrewUnit::Millimetres}, "-1"}, kConstantMessage},
      {{JobKind::MetricThread, "1"}, {{"6", LeadScrewUnit::Millimetres}, "1/0"}, kConstantMessage},
      // The job's own value is checked first.
      {{JobKind::MetricThread, "0", "0"}, {{"0", LeadScrewUnit::Millimetres}, "0"}, kMetricPitchMessage},
      // A ratio the ratio field cannot carry.
      {{JobKind::MetricThread, "1"},
       {{"6", LeadScrewUnit::Millimetres}, "1" + std::string(60, '0')},
       kRatioRangeMessage},
  };
  for (const Case& c : cases) {
    try {
      ComputeJobRatio(c.job, c.machine);
      // Reached when nothing was thrown. The failure is recorded without leaving the loop, so one
      // accepted input does not hide the rows after it.
      ADD_FAILURE() << "accepted " << c.job.value << " " << c.job.starts << " " << c.machine.constant;
    } catch (const InputError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.job.value << " " << c.job.starts << " " << c.machine.constant;
    }
  }
}

// Texts padded to 10 MB, as a damaged settings file may hold them, give at
// once what their first 255 characters give.
TEST(ComputeJobRatio, TenMegabyteTextsGiveWhatTheirFirst255CharactersGive) {
  // The padding is zeros after the decimal mark, so cutting a text short leaves its value alone:
  // 1,25 · 2 / 6 = 5/12. Starts written as 2,000... still count as the whole number 2.
  const std::string zeros(10'000'000, '0');
  const ThreadJob job{JobKind::MetricThread, "1,25" + zeros, "2," + zeros};
  const Machine machine{{"6," + zeros, LeadScrewUnit::Millimetres}, "1," + zeros};
  const JobRatio ratio = ComputeJobRatio(job, machine);
  EXPECT_EQ(ratio.text, "5/12");
  EXPECT_EQ(ratio.exactText, "5/12");
}

TEST(OutcomeOf, ObtainedLeadAndSignedDeviation) {
  // The obtained lead is the ratio of the train times the screw lead and i0, and the deviation is
  // taken relative to the wanted lead. Here 25/60 · 30/60 = 5/24 is the wanted ratio itself, so
  // both deviations are a plain 0.
  const JobRatio thread = ComputeJobRatio({JobKind::MetricThread, "1,25"}, kSixMm);
  const JobOutcomeTexts exact = OutcomeTexts(OutcomeOf(thread, {25, 60, 30, 60}, Method::TwoPair));
  EXPECT_EQ(exact.lead, "1,25");
  EXPECT_EQ(exact.ppm, "0");
  EXPECT_EQ(exact.mmPer100, "0");
  // 20/100: lead 1,2 mm, 40 000 ppm short.
  const JobOutcomeTexts short_ = OutcomeTexts(OutcomeOf(thread, {20, 100}, Method::SinglePair));
  // 20/100 · 6 = 1,2, and (1,2 − 1,25) / 1,25 = −0,04. That is −40000 ppm, or 4 mm lost over 100
  // mm; the minus sign means the lead came out short.
  EXPECT_EQ(short_.lead, "1,2");
  EXPECT_EQ(short_.ppm, "-40000");
  EXPECT_EQ(short_.mmPer100, "-4");

  // m1 on 6 mm with 11/21: 66/(21π) − 1 = 402,499434770682 ppm.
  const JobRatio worm = ComputeJobRatio({JobKind::ModuleWorm, "1"}, kSixMm);
  // 44/84 reduces to 11/21, and 6 · 11/21 = 22/7, a little above π, so the deviation is positive.
  // The wanted lead is irrational, so these texts are rounded.
  const JobOutcomeTexts w = OutcomeTexts(OutcomeOf(worm, {44, 84}, Method::SinglePair));
  EXPECT_EQ(w.lead, "3,14285714285714");
  EXPECT_EQ(w.ppm, "402,499434770682");
  EXPECT_EQ(w.mmPer100, "0,0402499434770682");

  // With B, C and D at zero there is no train to divide by, and the texts become dashes instead of
  // numbers.
  const JobOutcomeTexts none = OutcomeTexts(OutcomeOf(thread, {40, 0, 0, 0}, Method::TwoPair));
  EXPECT_EQ(none.lead, "-");
  EXPECT_EQ(none.ppm, "-");
}

// Runs the same search twice, once with the text made from the job and once with a ratio worked by
// hand, and compares the result texts. This ties the job texts to what the search really reads.
TEST(ComputeJobRatio, TheRatioTextGivesTheTrainOfTheHandRatio) {
  CalcRequest request;
  request.gears = {"020", "025", "030", "035", "040", "045", "050", "055", "060", "065", "070", "075", "080", "127"};
  request.method = Method::TwoPair;
  struct Case {
    ThreadJob job;
    const char* hand;
  };
  // The hand ratios need not be spelled like the job texts: 1,75 / 6 is 7/24, given here as a
  // rounded decimal, and both must still lead to the same train.
  const Case cases[] = {{{JobKind::MetricThread, "1,25"}, "5/24"},
                        {{JobKind::InchThread, "11"}, "127/330"},
                        {{JobKind::ModuleWorm, "1"}, "0,5235987755982988731"},
                        {{JobKind::DiametralWorm, "8"}, "1,662426112524598922"},
                        {{JobKind::MetricThread, "1,75"}, "0,29166666666666666667"}};
  for (const Case& c : cases) {
    testing::RecordingSink sink;
    request.ratioText = ComputeJobRatio(c.job, kSixMm).text;
    const SearchResult fromJob = RunSearch(request, sink);
    request.ratioText = c.hand;
    const SearchResult fromHand = RunSearch(request, sink);
    EXPECT_EQ(ResultTextsOf(fromJob, Method::TwoPair), ResultTextsOf(fromHand, Method::TwoPair)) << c.hand;
    // Two empty results would also compare equal, so the search must have found a train.
    EXPECT_TRUE(fromJob.Found(Method::TwoPair));
  }
}

// Metric and inch threads carry their unit behind the number, worms carry their letters in front
// of it, and letter case and spaces do not matter.
TEST(ParseJobText, ShortFormsOfJobsAndLeadScrews) {
  struct Case {
    const char* written;
    JobKind kind;
    const char* value;
  };
  // The value is handed on as written, with comma or dot. Even 0mm parses, since ComputeJobRatio
  // is what refuses a zero pitch, with its own message.
  const Case cases[] = {{"1,25mm", JobKind::MetricThread, "1,25"}, {"1.5MM", JobKind::MetricThread, "1.5"},
                        {"1,5 mm", JobKind::MetricThread, "1,5"},  {"11tpi", JobKind::InchThread, "11"},
                        {"11,5TPI", JobKind::InchThread, "11,5"},  {"m2", JobKind::ModuleWorm, "2"},
                        {"M1,25", JobKind::ModuleWorm, "1,25"},    {"dp10", JobKind::DiametralWorm, "10"},
                        {" DP 12 ", JobKind::DiametralWorm, "12"}, {"0mm", JobKind::MetricThread, "0"}};
  for (const Case& c : cases) {
    const std::optional<ThreadJob> job = ParseJobText(c.written, "2");
    ASSERT_TRUE(job) << c.written;
    EXPECT_EQ(job->kind, c.kind) << c.written;
    EXPECT_EQ(job->value, c.value) << c.written;
    // Starts are not part of the written job; they come from the second argument and are passed
    // through as text.
    EXPECT_EQ(job->starts, "2");
  }
  // A number without a unit, a unit without a number and an unknown unit are all refused by an
  // empty optional, not by an exception.
  for (const char* bad : {"", "1,25", "mm", "tpi", "m", "dp", "1,25in", "x2"}) EXPECT_FALSE(ParseJobText(bad)) << bad;
  EXPECT_EQ(JobTextMessage("x2"), "Задание резьбы не распознано: 'x2' (например: 1,25mm, 11tpi, m2, dp10).");

  EXPECT_EQ(ParseLeadScrewText("6mm")->value, "6");
  EXPECT_EQ(ParseLeadScrewText("4TPI")->unit, LeadScrewUnit::ThreadsPerInch);
  // A lead screw takes the mm and tpi forms, but not a worm, and a bare number is refused because
  // its unit would be unclear.
  EXPECT_FALSE(ParseLeadScrewText("m2"));
  EXPECT_FALSE(ParseLeadScrewText("6"));
}

}  // namespace
}  // namespace shesteran
