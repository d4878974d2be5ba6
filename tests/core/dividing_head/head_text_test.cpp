// The texts the setter types for a head: divisions and angles, the head's own
// checks, the helix of a helical milling job.
#include <gtest/gtest.h>

#include "core/dividing_head/angle_text.h"
#include "core/dividing_head/dividing_head.h"
#include "core/dividing_head/helical_lead.h"
#include "core/dividing_head/indexing_text.h"
#include "core/errors.h"

namespace shesteran {
namespace {

// An angle stands for 360° divided by it: 7°30' is 450 minutes, and 21600/450 = 48. The result
// stays a fraction where it is not whole, as 21600/433 for 7°13'.
TEST(DivisionsText, WholeNumbersAndAnglesGiveExactDivisions) {
  const struct {
    const char* text;
    Rational divisions;
  } cases[] = {
      {"57", Rational::Of(57)},
      {" 127 ", Rational::Of(127)},
      {"7°30'", Rational::Of(48)},
      {"7,5deg", Rational::Of(48)},
      {"7.5DEG", Rational::Of(48)},
      {"7,5°", Rational::Of(48)},
      {"1°0'36\"", Rational::Of(360 * 3600, 3636)},
      {"7°13'", Rational::Of(360 * 60, 433)},
      {"360°", Rational::Of(1)},
      // Beyond 64 bits N is still a number of divisions.
      {"36893488147419103232", Rational(BigNatural(1) << 65, BigNatural(1))},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDivisions(c.text), c.divisions) << c.text;
}

// A fractional number needs a degree mark: 7,5 alone is refused, though 7,5° is 48 divisions. A
// well-formed angle outside its range gets a message of its own; 360° itself still passes, one
// second more does not.
TEST(DivisionsText, RefusesWhatDividesNothing) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"0", kDivisionsMessage},       {"", kDivisionsMessage},    {"abc", kDivisionsMessage},
      {"7,5", kDivisionsMessage},     {"-3", kDivisionsMessage},  {"7'30°", kDivisionsMessage},
      {"30'", kDivisionsMessage},     {"0°", kAngleRangeMessage}, {"360°0'1\"", kAngleRangeMessage},
      {"400deg", kAngleRangeMessage},
  };
  for (const auto& c : cases) {
    try {
      ParseDivisions(c.text);
      // Without this line a text that is wrongly accepted would throw nothing and the case would
      // pass unnoticed.
      ADD_FAILURE() << c.text << " accepted";
    } catch (const InputError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.text;
    }
  }
}

TEST(DividingHeadCheck, NamesTheFirstThingAHeadCannotHave) {
  // Takes the head by value and gives back the text of the refusal; an empty string means that the
  // head was accepted.
  const auto message = [](DividingHead head) -> std::string {
    try {
      CheckHead(head);
    } catch (const InputError& e) {
      return e.what();
    }
    return "";
  };
  DividingHead head = StandardPlatesHead();
  EXPECT_EQ(message(head), "");
  EXPECT_EQ(message(TwoSidedPlateHead()), "");
  head.ratio = 0;
  EXPECT_EQ(message(head), kHeadRatioMessage);
  // Starting again from a good head leaves one fault at a time, so the message can only come from
  // the change just made.
  head = StandardPlatesHead();
  head.plates.push_back({});
  EXPECT_EQ(message(head), kEmptyPlateMessage);
  head.plates = {};
  EXPECT_EQ(message(head), kNoPlateMessage);
  head.plates = {{15, 1}};
  EXPECT_EQ(message(head), kCircleMessage);
  head = StandardPlatesHead();
  head.gears.push_back(251);
  EXPECT_EQ(message(head), kHeadGearMessage);
  head = StandardPlatesHead();
  // The lower limit stands first, so 130 before 100 is a range with nothing in it.
  head.limits = {130, 100};
  EXPECT_EQ(message(head), kHeadLimitsMessage);
}

TEST(HelicalLead, TypedLeadIsExactAndAnAngleHoldsTwentyDigits) {
  // The ratio is 40·6/600 = 2/5, with no rounding anywhere, hence the exact flag.
  const HelixRatio byLead = HelixByLead(40, "6", "600");
  EXPECT_TRUE(byLead.exact);
  EXPECT_EQ(byLead.ratio, Rational::Of(2, 5));
  EXPECT_EQ(byLead.text, "2/5");
  // Going back from the ratio gives the lead 40·6/(2/5) = 600, and with the wanted and the
  // obtained ratio equal the error is zero.
  const HelixOutcome outcome = HelixOutcomeOf(byLead, Rational::Of(2, 5));
  EXPECT_EQ(outcome.lead, 600.0L);
  EXPECT_EQ(outcome.ppm, 0.0L);

  // D = 100 mm, β = 45°: L = 100π, i = 40·6/(100π) = 0,76394372684109761169...
  const HelixRatio byAngle = HelixByAngle(40, "6", "100", "45°");
  EXPECT_FALSE(byAngle.exact);
  // The 22 characters are "0," and twenty digits; only this beginning is compared, so digits after
  // it are left open.
  EXPECT_EQ(byAngle.text.substr(0, 22), "0,76394372684109761169");
  // A bare number is degrees too, and so are minutes and seconds of nothing.
  EXPECT_EQ(HelixByAngle(40, "6", "100", "45").text, byAngle.text);
  EXPECT_EQ(HelixByAngle(40, "6", "100", "45°0'0\"").text, byAngle.text);
  EXPECT_EQ(HelixByAngle(40, "6", "100", "45deg").text, byAngle.text);
}

TEST(HelicalLead, RefusesWhatMakesNoHelix) {
  // The call comes wrapped in a lambda so that it runs inside the try; passed as a plain value it
  // would throw before this helper began.
  const auto message = [](auto make) -> std::string {
    try {
      make();
    } catch (const InputError& e) {
      return e.what();
    }
    return "";
  };
  EXPECT_EQ(message([] { HelixByLead(40, "0", "600"); }), kTableScrewMessage);
  EXPECT_EQ(message([] { HelixByLead(40, "6", "x"); }), kHelixLeadMessage);
  EXPECT_EQ(message([] { HelixByAngle(40, "6", "0", "45"); }), kHelixDiameterMessage);
  // Both ends of the range are refused: at one of them the lead would be zero, at the other it
  // would have no finite value.
  EXPECT_EQ(message([] { HelixByAngle(40, "6", "100", "90"); }), kHelixAngleMessage);
  EXPECT_EQ(message([] { HelixByAngle(40, "6", "100", "0°"); }), kHelixAngleMessage);
  // Minutes and seconds run below 60, as the hobbing machine reads its angles.
  EXPECT_EQ(message([] { HelixByAngle(40, "6", "100", "44°60'"); }), kHelixAngleMessage);
}

TEST(IndexingText, WritesTheMoveWithRussianPluralForms) {
  const struct {
    long long n;
    const char* text;
  } counts[] = {{0, "0 оборотов"}, {1, "1 оборот"},     {2, "2 оборота"},      {4, "4 оборота"},
                {5, "5 оборотов"}, {11, "11 оборотов"}, {12, "12 оборотов"},   {14, "14 оборотов"},
                {21, "21 оборот"}, {22, "22 оборота"},  {111, "111 оборотов"}, {101, "101 оборот"}};
  // The last two digits decide before the last one: 11 to 14 and 111 take the third form, while 21
  // and 101 go with 1.
  for (const auto& c : counts) EXPECT_EQ(CountText(c.n, "оборот", "оборота", "оборотов"), c.text);
  // The fields are whole turns, holes, circle and plate. Turns and holes each choose their own
  // plural form, and zero turns drop out of the text.
  EXPECT_EQ(CrankMoveText({2, 18, 27, 2}), "2 оборота и 18 отверстий на окружности 27, пластина 2");
  EXPECT_EQ(CrankMoveText({1, 1, 21, 2}), "1 оборот и 1 отверстие на окружности 21, пластина 2");
  EXPECT_EQ(CrankMoveText({0, 3, 15, 1}), "3 отверстия на окружности 15, пластина 1");
  EXPECT_EQ(DivisionsText(Rational::Of(21600, 433)), "21600/433");
}

}  // namespace
}  // namespace shesteran
