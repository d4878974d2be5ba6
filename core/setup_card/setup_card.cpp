#include "core/setup_card/setup_card.h"

#include "core/numbers/number_format.h"
#include "core/threads/inch_readings.h"
#include "core/threads/job_outcome.h"

namespace shesteran {
namespace {

std::string N(long long n) { return std::to_string(n); }

std::string Fraction(const Rational& r) {
  const Rational lowest = r.Reduced();
  return lowest.Numerator().ToDecimal() + "/" + lowest.Denominator().ToDecimal();
}

// The driving gear first, so that each gear meshes with one already on.
std::vector<SetupCardLine> MountingOrder(Method method, const SearchResult& t) {
  if (method == Method::SinglePair)
    return {{"1. A " + N(t.a), "на ведущий вал"}, {"2. B " + N(t.b), "на ведомый вал, в зацепление с A"}};
  return {{"1. A " + N(t.a), "на ведущий вал"},
          {"2. B " + N(t.b), "на промежуточный вал (палец гитары), в зацепление с A"},
          {"3. C " + N(t.c), "на промежуточный вал вместе с B"},
          {"4. D " + N(t.d), "на ведомый вал, в зацепление с C"}};
}

std::vector<SetupCardLine> Accuracy(const std::optional<JobOutcome>& outcome, bool inchFirst) {
  if (!outcome) return {};
  const JobOutcomeTexts mm = OutcomeTexts(outcome);
  const InchReadingTexts inch = InchReadingTextsOf(outcome);
  std::vector<SetupCardLine> lines = {
      {"Шаг получится, мм", mm.lead}, {"Отклонение, ppm", mm.ppm}, {"Отклонение на 100 мм, мм", mm.mmPer100}};
  const std::vector<SetupCardLine> inchLines = {{"Ниток на дюйм получится", inch.tpi},
                                                {"Отклонение на дюйм, тысячных дюйма", inch.thouPerInch},
                                                {"Отклонение на фут, тысячных дюйма", inch.thouPerFoot}};
  lines.insert(inchFirst ? lines.begin() : lines.end(), inchLines.begin(), inchLines.end());
  return lines;
}

std::vector<SetupCardLine> Clearances(const TrainGeometry& geometry) {
  std::vector<SetupCardLine> lines;
  for (const Clearance& c : geometry.clearances) {
    const std::string shaft = c.gear == 'C' ? "C до вала A" : "B до вала D";
    const std::string rule = c.gear == 'C' ? "A+B-C" : "C+D-B";
    const std::string margin = c.gear == 'C' ? "K1" : "K2";
    std::string text = FormatGeneral(c.length) + " мм при модуле " + FormatGeneral(kDefaultModule) + " (" + rule +
                       " = " + N(c.teeth) + ", " + margin + " = " + N(c.margin) + ")";
    if (c.atLimit) text += ", без запаса";
    lines.push_back({shaft, text});
  }
  return lines;
}

}  // namespace

SetupCard MakeSetupCard(const SetupCardInput& in) {
  SetupCard card;
  card.title = "Карта наладки гитары";
  card.machine = {{"Станок", in.model.empty() ? "-" : in.model}, {"Задание", in.job}};
  if (!in.position.empty()) card.machine.push_back({"Положение коробки передач", in.position});
  if (!in.jobRatio.empty()) card.machine.push_back({"Нужное отношение", in.jobRatio});
  card.machine.push_back({"Отношение гитары", Fraction(TrainRatio(in.train, in.method))});
  card.gears = MountingOrder(in.method, in.train);
  card.accuracy = Accuracy(in.outcome, in.inchFirst);
  const GearTeeth teeth{in.train.a, in.train.b, in.train.c, in.train.d};
  card.geometry = LayOutTrain(in.method, teeth, kDefaultModule, in.k1, in.k2);
  card.clearances = Clearances(card.geometry);
  return card;
}

}  // namespace shesteran
