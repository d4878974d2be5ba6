// A whole hobbing set-up on the example hobber's gears: each guitar's train
// is what the calculate command finds for its ratio text, and what is not
// asked for or refused says so.
#include <gtest/gtest.h>

#include "core/calc/quiet_view.h"
#include "core/hobbing/hob_setup.h"
#include "core/hobbing/setup_card.h"

namespace shesteran {
namespace {

// The ratio text and the method stay unset, since each guitar brings its own ratio; whoever runs
// the request alone must set both.
CalcRequest Hobber() {
  CalcRequest request;
  request.gears = {"20", "20", "24", "25", "30", "30", "32", "35", "36",  "40",  "40",  "45",  "45",
                   "48", "50", "50", "52", "55", "60", "60", "64", "65",  "70",  "70",  "72",  "75",
                   "75", "80", "80", "85", "90", "90", "95", "96", "100", "110", "115", "120", "120"};
  request.sumText = "120";
  return request;
}

// Up to 161 teeth the index constant is 24 and above that 48, each with its own fixed gears. The
// feed constant is one half.
HobProfile Example() {
  HobProfile profile = DefaultHobProfile();
  profile.index = *ParseIndexRanges("161 24 e/f = 54/54\n- 48 e/f = 36/72");
  profile.feedConstant = "1/2";
  return profile;
}

// Runs the calculate command on the same gears for one ratio and returns the fields it showed, as
// the reference for a guitar's own texts.
ResultTexts Alone(const std::string& ratioText) {
  CalcRequest request = Hobber();
  request.ratioText = ratioText;
  request.method = Method::TwoPair;
  QuietView view;
  EXPECT_EQ(RunCalculateCommand(request, view), RunOutcome::Finished);
  return view.fields;
}

// The index ratio is 24 · 1 / 57 = 8/19 and the feed ratio 1/2 · 1,5 = 3/4. Every result text of
// each guitar is compared, not just the gears.
TEST(HobSetup, EachGuitarsTrainIsWhatItsRatioTextGives) {
  const HobGear gear{"57", "3", "15°", "40", "1,5", "1", Hand::Right, Hand::Left};
  const HobSetup setup = ComputeHobSetup(Example(), gear, Hobber());
  EXPECT_EQ(setup.index.ratio.text, "8/19");
  EXPECT_EQ(setup.index.fixedGears, "e/f = 54/54");
  EXPECT_TRUE(setup.index.exact);
  EXPECT_EQ(setup.index.message, "");
  EXPECT_EQ(setup.feed.ratio.text, "3/4");
  for (const GuitarOutcome* g : {&setup.index, &setup.differential, &setup.feed}) {
    EXPECT_TRUE(g->computed);
    EXPECT_EQ(g->texts, Alone(g->ratio.text)) << g->ratio.text;
  }
  EXPECT_EQ(setup.differential.outcome.helixAngle, "14°59'38,7\"");
  EXPECT_EQ(setup.differential.outcome.leadErrorMm, "0,0044");
  EXPECT_FALSE(setup.idler);  // opposite hands, the idler for the same hands
}

// An empty helix angle means a spur gear: the differential carries a message and there is no
// direction note, though the hands are equal. The index still works out as 48 · 2 / 200 = 12/25.
TEST(HobSetup, WhatIsNotAskedForOrRefusedSaysSo) {
  HobProfile profile = Example();
  HobGear gear{"200", "3", "", "", "", "2", Hand::Right, Hand::Right};
  HobSetup setup = ComputeHobSetup(profile, gear, Hobber());
  EXPECT_EQ(setup.index.constant, "48");  // the open range above 161 teeth
  EXPECT_EQ(setup.index.ratio.text, "12/25");
  EXPECT_EQ(setup.differential.message, kSpurGearMessage);
  EXPECT_EQ(setup.directionNote, "");
  EXPECT_EQ(setup.feed.message, kNoFeedMessage);

  // 97 is prime and no gear is a multiple of it, so 24/97 can't be met exactly; the guitar is
  // computed all the same and carries a warning. The zero module stops the differential alone.
  gear = {"97", "0", "15°", "", "1", "1", Hand::Right, Hand::Right};
  profile.feedConstant = "";
  setup = ComputeHobSetup(profile, gear, Hobber());
  EXPECT_EQ(setup.index.message, kInexactIndexMessage);
  EXPECT_TRUE(setup.index.computed);
  EXPECT_EQ(setup.differential.message, kNormalModuleMessage);
  EXPECT_FALSE(setup.differential.computed);
  EXPECT_TRUE(setup.idler);
  EXPECT_EQ(setup.feed.message, kNoFeedConstantMessage);

  // Refused teeth come back as the index guitar's message, not as an exception.
  gear.teeth = "0";
  EXPECT_EQ(ComputeHobSetup(profile, gear, Hobber()).index.message, kTeethMessage);
}

TEST(SetupCard, NamesTheMachineTheTrainsAndTheDirection) {
  const HobGear gear{"57", "3", "15°", "40", "1,5", "1", Hand::Right, Hand::Right};
  const std::vector<CardSection> card = SetupCard("5К32", gear, ComputeHobSetup(Example(), gear, Hobber()));
  ASSERT_EQ(card.size(), 5u);
  EXPECT_EQ(card[0].lines, std::vector<std::string>{"5К32"});
  EXPECT_EQ(card[2].title, "Гитара деления");
  EXPECT_EQ(card[2].lines[2], "Передаточное отношение: 8/19");
  // 20/95 · 80/40 = 1600/3800 = 8/19, the ratio on the line before.
  EXPECT_EQ(card[2].lines[3], "Колеса: A = 20, B = 95, C = 80, D = 40");
  EXPECT_EQ(card[3].lines.back(),
            "Фреза и колесо одноименного наклона: в гитару дифференциала поставить паразитное колесо.");
}

}  // namespace
}  // namespace shesteran
