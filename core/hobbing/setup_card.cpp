/*
 * Turns a computed HobSetup into titled sections of text lines: the machine, the gear, then the
 * index, differential and feed guitars. It calculates nothing; it picks the lines that have data
 * and fills their patterns with texts already prepared. The guitars share one helper, and the
 * differential's section then gets its helix and direction lines.
 */
#include "core/hobbing/setup_card.h"

namespace shesteran {
namespace {

// Each line is one of kCardPatterns, filled; the hand is part of the pattern,
// so that the whole line translates.
enum CardLine {
  // These values index kCardPatterns, so both lists must keep the same order and length; a new
  // line goes into both at the same place.
  kConstant,
  kFixedGears,
  kRatio,
  kGears,
  kObtained,
  kTeeth,
  kNormalModule,
  kHelixRight,
  kHelixLeft,
  kFaceWidth,
  kHobRight,
  kHobLeft,
  kFeed,
  kHelixCut,
  kLeadError,
};

// The parts go in the order of the pattern's numbered places, as with the ratio and then the ppm
// for kObtained.
std::string Line(CardLine line, std::initializer_list<std::string_view> parts) {
  return FillMessage(kCardPatterns[line], parts);
}

std::string TrainText(const GuitarOutcome& g) {
  std::string text = "A = " + g.texts.a + ", B = " + g.texts.b;
  if (g.method == Method::TwoPair) text += ", C = " + g.texts.c + ", D = " + g.texts.d;
  return text;
}

CardSection Guitar(const char* title, const GuitarOutcome& g) {
  CardSection section{title, {}};
  if (!g.constant.empty()) section.lines.push_back(Line(kConstant, {g.constant}));
  if (!g.fixedGears.empty()) section.lines.push_back(Line(kFixedGears, {g.fixedGears}));
  // A search that found nothing still shows its ratio, followed by the line saying there are no
  // gears. A guitar whose search never ran shows at most its constants and its message.
  if (g.computed) {
    section.lines.push_back(Line(kRatio, {g.ratio.exactText}));
    const bool found = g.train.Found(g.method);
    section.lines.push_back(found ? Line(kGears, {TrainText(g)})
                                  : std::string(TRANSLATABLE("Message", "Колеса: колес нет")));
    if (found) section.lines.push_back(Line(kObtained, {g.texts.ratio, g.outcome.ppm}));
  }
  if (!g.message.empty()) section.lines.push_back(g.message);
  return section;
}

}  // namespace

std::vector<CardSection> SetupCard(const std::string& model, const HobGear& gear, const HobSetup& setup) {
  CardSection data{TRANSLATABLE("Message", "Колесо"), {}};
  data.lines.push_back(Line(kTeeth, {gear.teeth}));
  if (!gear.normalModule.empty()) data.lines.push_back(Line(kNormalModule, {gear.normalModule}));
  if (!gear.helixAngle.empty())
    data.lines.push_back(Line(gear.gearHand == Hand::Right ? kHelixRight : kHelixLeft, {gear.helixAngle}));
  if (!gear.faceWidth.empty()) data.lines.push_back(Line(kFaceWidth, {gear.faceWidth}));
  data.lines.push_back(Line(gear.hobHand == Hand::Right ? kHobRight : kHobLeft, {gear.starts}));
  if (!gear.feed.empty()) data.lines.push_back(Line(kFeed, {gear.feed}));

  // The model is marked as the user's own text to keep it from translation; "-" stands in for an
  // empty one.
  std::vector<CardSection> card = {{TRANSLATABLE("Message", "Станок"), {model.empty() ? "-" : model}, true}, data};
  card.push_back(Guitar(TRANSLATABLE("Message", "Гитара деления"), setup.index));
  CardSection differential = Guitar(TRANSLATABLE("Message", "Гитара дифференциала"), setup.differential);
  // ComputeHobSetup fills the helix texts only when a train was found, so the same condition
  // guards them here.
  if (setup.differential.train.Found(setup.differential.method)) {
    differential.lines.push_back(
        Line(kHelixCut, {setup.differential.outcome.helixAngle, setup.differential.outcome.errorArcsec}));
    if (setup.differential.outcome.leadErrorMm != "-")
      differential.lines.push_back(Line(kLeadError, {setup.differential.outcome.leadErrorMm}));
  }
  // Outside the check for a train: the direction depends on the profile and the hands, so the note
  // appears even when no gears were found.
  if (!setup.directionNote.empty()) differential.lines.push_back(setup.directionNote);
  card.push_back(differential);
  card.push_back(Guitar(TRANSLATABLE("Message", "Гитара подач"), setup.feed));
  return card;
}

}  // namespace shesteran
