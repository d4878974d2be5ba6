/*
 * Turns indexing results into Russian text for the setter. Each kind of move has its own function
 * returning a new string, and all of them draw on the same small helpers, which join a count to
 * the right noun form. The differential text embeds the crank text. Nothing is validated here: a
 * move is written out as it stands.
 */
#include "core/dividing_head/indexing_text.h"

namespace shesteran {
namespace {

std::string Holes(long long n) { return CountText(n, "отверстие", "отверстия", "отверстий"); }

std::string Turns(long long n) { return CountText(n, "оборот", "оборота", "оборотов"); }

// "2 оборота и 18 отверстий" without the turns when there are none.
std::string TurnsAndHoles(long long turns, long long holes) {
  return turns == 0 ? Holes(holes) : Turns(turns) + " и " + Holes(holes);
}

std::string TrainText(const HeadTrain& t) {
  std::string text = std::to_string(t.a) + "/" + std::to_string(t.b);
  if (t.TwoPairs()) text += " · " + std::to_string(t.c) + "/" + std::to_string(t.d);
  return text;
}

}  // namespace

std::string CountText(long long n, const char* one, const char* few, const char* many) {
  // The last two digits of the magnitude choose the form: 21 takes `one` and 3 takes `few`, but 11
  // to 14 have tens digit 1 and stay with `many`, as does 0.
  const long long last = (n < 0 ? -n : n) % 100;
  const char* noun = many;
  if (last / 10 != 1 && last % 10 == 1) noun = one;
  else if (last / 10 != 1 && last % 10 >= 2 && last % 10 <= 4) noun = few;
  return std::to_string(n) + " " + noun;
}

std::string CrankMoveText(const CrankMove& m) {
  return TurnsAndHoles(m.turns, m.holes) + " на окружности " + std::to_string(m.circle) + ", пластина " +
         std::to_string(m.plate);
}

std::string CompoundMoveText(const CompoundMove& m) {
  // The sign of `holes` is the direction: -5 is written as 5 holes followed by the word for
  // backwards.
  const auto part = [](long long holes, int circle) {
    return Holes(holes < 0 ? -holes : holes) + (holes < 0 ? " назад" : "") + " на окружности " + std::to_string(circle);
  };
  const std::string first = m.turns == 0 ? part(m.holes, m.circle) : Turns(m.turns) + " и " + part(m.holes, m.circle);
  return "рукоятка: " + first + ", затем пластина: " + part(m.holes2, m.circle2) + ", пластина " +
         std::to_string(m.plate);
}

std::string DifferentialMoveText(const DifferentialMove& m) {
  return "по числу " + std::to_string(m.approx) + ": " + CrankMoveText(m.crank) + "; колеса " + TrainText(m.train) +
         " (i = " + m.ratio.Numerator().ToDecimal() + "/" + m.ratio.Denominator().ToDecimal() + "), " +
         (m.idlers == 0 ? std::string("без паразитных колес")
                        : CountText(m.idlers, "паразитное колесо", "паразитных колеса", "паразитных колес")) +
         (m.same ? ", пластина вращается вместе с рукояткой" : ", пластина вращается против рукоятки");
}

std::string NoIndexingText(const Indexing& indexing) {
  std::string text = "Для " + DivisionsText(indexing.divisions) + " делений не подходит ни одна окружность";
  std::string nearest;
  // 0 marks a side without a number and is left out; when both are 0 the sentence ends without the
  // list of nearest numbers.
  for (long long a : {indexing.nearestBelow, indexing.nearestAbove})
    if (a != 0) nearest += (nearest.empty() ? "" : " и ") + std::to_string(a);
  if (!nearest.empty()) text += "; ближайшие числа: " + nearest;
  return text + ".";
}

std::string DivisionsText(const Rational& divisions) {
  // Reducing first lets 96/2 show as plain 48.
  const Rational n = divisions.Reduced();
  if (n.Denominator() == BigNatural(1)) return n.Numerator().ToDecimal();
  return n.Numerator().ToDecimal() + "/" + n.Denominator().ToDecimal();
}

}  // namespace shesteran
