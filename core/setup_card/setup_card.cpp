/*
 * Turns a train, its job's texts and its outcome into the labelled lines and the geometry of one
 * card. MakeSetupCard first rewrites a one- or two-pair layout train as a method and a plain
 * train, so that its layout branch is left with the idler and the three pairs. Both branches fill
 * the ratio, the gears and the geometry; the accuracy comes from the outcome alone, and the
 * clearances are read off the finished geometry, so they have to come last.
 */
#include "core/setup_card/setup_card.h"

#include "core/geometry/layout_geometry.h"
#include "core/layouts/layout_texts.h"
#include "core/numbers/number_format.h"
#include "core/threads/inch_readings.h"
#include "core/threads/job_outcome.h"

namespace shesteran {
namespace {

std::string N(long long n) { return std::to_string(n); }

// Reduces before printing: a train of 20/60 · 30/48 has the ratio 600/2880 and shows as 5/24. A
// whole ratio keeps its denominator, as in 2/1.
std::string Fraction(const Rational& r) {
  const Rational lowest = r.Reduced();
  return lowest.Numerator().ToDecimal() + "/" + lowest.Denominator().ToDecimal();
}

// The driving gear first, so that each gear meshes with one already on.
std::vector<SetupCardLine> MountingOrder(Method method, const SearchResult& t) {
  if (method == Method::SinglePair)
    return {{"1. A " + N(t.a), "на ведущий вал"}, {"2. B " + N(t.b), "на ведомый вал, в зацепление с A"}};
  // B and C share the intermediate shaft, so C goes on straight after B and meshes with nothing
  // until D is mounted.
  return {{"1. A " + N(t.a), "на ведущий вал"},
          {"2. B " + N(t.b), "на промежуточный вал (палец гитары), в зацепление с A"},
          {"3. C " + N(t.c), "на промежуточный вал вместе с B"},
          {"4. D " + N(t.d), "на ведомый вал, в зацепление с C"}};
}

// A layout other than the idler gets the six-gear list, so one and two pairs must have passed
// through AsMainWindowTrain before they reach this overload.
std::vector<SetupCardLine> MountingOrder(const LayoutTrain& t) {
  if (t.layout == Layout::Idler)
    return {{"1. A " + N(t.a), "на ведущий вал"},
            {"2. I " + N(t.idler), "паразитное колесо на палец гитары, в зацепление с A"},
            {"3. B " + N(t.b), "на ведомый вал, в зацепление с паразитным колесом"}};
  return {{"1. A " + N(t.a), "на ведущий вал"},
          {"2. B " + N(t.b), "на первый промежуточный вал, в зацепление с A"},
          {"3. C " + N(t.c), "на первый промежуточный вал вместе с B"},
          {"4. D " + N(t.d), "на второй промежуточный вал, в зацепление с C"},
          {"5. E " + N(t.e), "на второй промежуточный вал вместе с D"},
          {"6. F " + N(t.f), "на ведомый вал, в зацепление с E"}};
}

std::vector<SetupCardLine> Accuracy(const std::optional<JobOutcome>& outcome, bool inchFirst) {
  // Without an outcome the section stays empty, rather than showing rows of "-".
  if (!outcome) return {};
  const JobOutcomeTexts mm = OutcomeTexts(outcome);
  const InchReadingTexts inch = InchReadingTextsOf(outcome);
  std::vector<SetupCardLine> lines = {
      {"Шаг получится, мм", mm.lead}, {"Отклонение, ppm", mm.ppm}, {"Отклонение на 100 мм, мм", mm.mmPer100}};
  // The inch texts also hold mm per 100 mm, left out here because the mm lines already show the
  // same figure.
  const std::vector<SetupCardLine> inchLines = {{"Ниток на дюйм получится", inch.tpi},
                                                {"Отклонение на дюйм, тысячных дюйма", inch.thouPerInch},
                                                {"Отклонение на фут, тысячных дюйма", inch.thouPerFoot}};
  // The three inch lines go in as one block, before or after the mm block, and keep their own
  // order either way.
  lines.insert(inchFirst ? lines.begin() : lines.end(), inchLines.begin(), inchLines.end());
  return lines;
}

// What each clearance keeps, by the gear that reaches towards a shaft: C
// and B of two pairs, then E and D of the third pair.
struct ClearanceWords {
  char gear;
  const char *shaft, *rule, *margin;
};
// The gear letter is the key by which Clearances finds its row, so a new kind of clearance needs a
// row here as well.
constexpr ClearanceWords kClearanceWords[] = {{'C', "C до вала A", "A+B-C", "K1"},
                                              {'B', "B до вала D", "C+D-B", "K2"},
                                              {'E', "E до вала B", "C+D-E", "K3"},
                                              {'D', "D до вала F", "E+F-D", "K4"}};

std::vector<SetupCardLine> Clearances(const TrainGeometry& geometry) {
  std::vector<SetupCardLine> lines;
  for (const Clearance& c : geometry.clearances) {
    const ClearanceWords* words = kClearanceWords;
    while (words->gear != c.gear) ++words;
    // The geometry was laid out for kDefaultModule, so the length in mm is quoted together with
    // that module; the brackets give the same clearance as a tooth sum beside its margin.
    std::string text = FormatGeneral(c.length) + " мм при модуле " + FormatGeneral(kDefaultModule) + " (" +
                       words->rule + " = " + N(c.teeth) + ", " + words->margin + " = " + N(c.margin) + ")";
    if (c.atLimit) text += ", без запаса";
    lines.push_back({words->shaft, text});
  }
  return lines;
}

// One and two pairs of a layout train are the main window's trains.
SetupCardInput AsMainWindowTrain(SetupCardInput in) {
  // Reads the layout train without a test, so the caller must have made sure that there is one.
  const LayoutTrain t = *in.layoutTrain;
  if (t.layout == Layout::Single || t.layout == Layout::Two) {
    in.method = t.layout == Layout::Single ? Method::SinglePair : Method::TwoPair;
    // The layout train supplies the teeth, while the target is carried over from the train it
    // replaces. A single pair brings C and D along too, but its mounting list and its ratio read A
    // and B alone.
    in.train = {t.a, t.b, t.c, t.d, in.train.target};
    // Clearing the layout train is what sends MakeSetupCard down its branch for a method and a
    // train.
    in.layoutTrain.reset();
  }
  return in;
}

}  // namespace

SetupCard MakeSetupCard(const SetupCardInput& input) {
  // Works on a copy, so the caller's input keeps its layout train.
  const SetupCardInput in = input.layoutTrain ? AsMainWindowTrain(input) : input;
  SetupCard card;
  card.title = "Карта наладки гитары";
  // A missing model still gets its line, with "-", whereas an empty position or wanted ratio drops
  // the line altogether.
  card.machine = {{"Станок", in.model.empty() ? "-" : in.model}, {"Задание", in.job}};
  if (!in.position.empty()) card.machine.push_back({"Положение коробки передач", in.position});
  if (!in.jobRatio.empty()) card.machine.push_back({"Нужное отношение", in.jobRatio});
  if (in.layoutTrain) {
    card.machine.push_back({"Отношение гитары", ExactTextsOf(*in.layoutTrain, 0).exact});
    card.gears = MountingOrder(*in.layoutTrain);
    // The third pair has margins of its own, so this layout takes K3 and K4 where the plain trains
    // below take K1 and K2.
    card.geometry = LayOutLayoutTrain(*in.layoutTrain, kDefaultModule, in.k1, in.k2, in.k3, in.k4);
  } else {
    card.machine.push_back({"Отношение гитары", Fraction(TrainRatio(in.train, in.method))});
    card.gears = MountingOrder(in.method, in.train);
    const GearTeeth teeth{in.train.a, in.train.b, in.train.c, in.train.d};
    card.geometry = LayOutTrain(in.method, teeth, kDefaultModule, in.k1, in.k2);
  }
  card.accuracy = Accuracy(in.outcome, in.inchFirst);
  card.clearances = Clearances(card.geometry);
  return card;
}

}  // namespace shesteran
