/*
 * Turns a typed gear train into tooth counts and tests it against the rules of the settings.
 * ParseTrainText splits the text and picks the layout from the number of counts; CheckTrain takes
 * such a train, gets its ratio from CheckedRatio and runs the helpers that fit the layout. The
 * helpers append to one shared list and do not stop at the first broken rule, so the list follows
 * the order of the calls. Malformed text throws, while a broken rule is an ordinary result.
 */
#include "core/train_check/train_check.h"

#include <algorithm>
#include <map>

#include "core/errors.h"
#include "core/numbers/number_conversion.h"
#include "core/numbers/number_format.h"
#include "core/search/two_pair_limits.h"
#include "core/threads/job_outcome.h"

namespace shesteran {
namespace {

// Strips spaces only, so a tab stays and later fails the digit test in Tooth. Text of nothing but
// spaces comes back empty, which CheckTrain takes as no sum given.
std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::uint8_t Tooth(const std::string& text) {
  // The length limit keeps stoi to three digits, so it cannot overflow; a sign, a point or an
  // inner space fails the digit test.
  const bool digits = !text.empty() && text.size() <= 3 && text.find_first_not_of("0123456789") == std::string::npos;
  // Bad text becomes 0 and falls to the range test below, so one message serves both cases. The
  // upper limit of 250 also keeps the cast to eight bits lossless.
  const int n = digits ? std::stoi(text) : 0;
  if (n < 10 || n > 250) throw InputError(FillMessage(kTrainToothPattern, {text}));
  return static_cast<std::uint8_t>(n);
}

std::string N(long long n) { return std::to_string(n); }

// The rules of the two-pair loop nest, in its order; every bound inclusive.
void TwoPairBreaks(const SearchResult& t, const TwoPairLimits& l, std::vector<BrokenRule>& out) {
  const int ab = t.a + t.b, cd = t.c + t.d;
  // Compared with the bounds without a tolerance. B and D must not be 0, which ParseTrainText
  // ensures by its minimum of 10.
  const long double qab = static_cast<long double>(t.a) / t.b, qcd = static_cast<long double>(t.c) / t.d;
  const std::string abText = "A+B=" + N(ab), cdText = "C+D=" + N(cd);
  const std::string qabText = "A/B=" + FormatGeneral(qab), qcdText = "C/D=" + FormatGeneral(qcd);
  if (ab < l.sumABMin) out.push_back({"SumABMin", abText + " < " + N(l.sumABMin)});
  if (ab > l.sumABMax) out.push_back({"SumABMax", abText + " > " + N(l.sumABMax)});
  if (qab < l.ratioABMin) out.push_back({"RatioABMin", qabText + " < " + FormatGeneral(l.ratioABMin)});
  if (qab > l.ratioABMax) out.push_back({"RatioABMax", qabText + " > " + FormatGeneral(l.ratioABMax)});
  // Equality passes. For 20,80,70,60 A+B is 100: K1=15 asks for 85 and is met, K1=31 asks for 101
  // and is reported.
  if (ab < t.c + l.k1) out.push_back({"K1", abText + " < C+K1=" + N(t.c + l.k1)});
  if (cd < t.b + l.k2) out.push_back({"K2", cdText + " < B+K2=" + N(t.b + l.k2)});
  if (cd < l.sumCDMin) out.push_back({"SumCDMin", cdText + " < " + N(l.sumCDMin)});
  if (cd > l.sumCDMax) out.push_back({"SumCDMax", cdText + " > " + N(l.sumCDMax)});
  if (qcd < l.ratioCDMin) out.push_back({"RatioCDMin", qcdText + " < " + FormatGeneral(l.ratioCDMin)});
  if (qcd > l.ratioCDMax) out.push_back({"RatioCDMax", qcdText + " > " + FormatGeneral(l.ratioCDMax)});
}

// The idler meshes with A and with B: each sum within the first pair's bounds.
void IdlerBreaks(const TrainToCheck& t, const TwoPairLimits& l, std::vector<BrokenRule>& out) {
  // The idler cancels out of the quotient: 20/40 · 40/80 is 20/80.
  const long double q = static_cast<long double>(t.teeth.a) / t.teeth.b;
  const std::string qText = "A/B=" + FormatGeneral(q);
  if (q < l.ratioABMin) out.push_back({"RatioABMin", qText + " < " + FormatGeneral(l.ratioABMin)});
  if (q > l.ratioABMax) out.push_back({"RatioABMax", qText + " > " + FormatGeneral(l.ratioABMax)});
  // For 20,40,80 the sums are 60 and 120. The same rule name can be reported twice, and the label
  // tells which mesh broke it.
  const std::pair<std::string, int> sums[] = {{"A+I=", t.teeth.a + t.idler}, {"I+B=", t.idler + t.teeth.b}};
  for (const auto& [name, sum] : sums) {
    if (sum < l.sumABMin) out.push_back({"SumABMin", name + N(sum) + " < " + N(l.sumABMin)});
    if (sum > l.sumABMax) out.push_back({"SumABMax", name + N(sum) + " > " + N(l.sumABMax)});
  }
}

// The third pair after the second: its sums and quotient, and the margins K3
// (E clears the first intermediate shaft) and K4 (D clears the output shaft).
void ThirdPairBreaks(const TrainToCheck& t, const ThirdPairLimits& l, std::vector<BrokenRule>& out) {
  const int cd = t.teeth.c + t.teeth.d, ef = t.e + t.f;
  const long double q = static_cast<long double>(t.e) / t.f;
  const std::string efText = "E+F=" + N(ef), qText = "E/F=" + FormatGeneral(q);
  // For 20,80,70,60,50,40 C+D=130 must reach 50+K3 and E+F=90 must reach 60+K4, so K4=31 is
  // reported.
  if (cd < t.e + l.k3) out.push_back({"K3", "C+D=" + N(cd) + " < E+K3=" + N(t.e + l.k3)});
  if (ef < t.teeth.d + l.k4) out.push_back({"K4", efText + " < D+K4=" + N(t.teeth.d + l.k4)});
  if (ef < l.sumEFMin) out.push_back({"SumEFMin", efText + " < " + N(l.sumEFMin)});
  if (ef > l.sumEFMax) out.push_back({"SumEFMax", efText + " > " + N(l.sumEFMax)});
  if (q < l.ratioEFMin) out.push_back({"RatioEFMin", qText + " < " + FormatGeneral(l.ratioEFMin)});
  if (q > l.ratioEFMax) out.push_back({"RatioEFMax", qText + " > " + FormatGeneral(l.ratioEFMax)});
}

// Each tooth count of the train at most as often as the set holds it;
// entries that are no whole number hold no gear.
void GearBreaks(const TrainToCheck& train, const std::vector<std::string>& gears, std::vector<BrokenRule>& out) {
  std::map<int, int> held;
  for (const std::string& entry : gears) {
    try {
      // The entry is parsed before the map is touched, so one that throws adds no count.
      ++held[ParseWholeNumber(entry)];
    } catch (const ProgramError&) {
    }
  }
  const SearchResult& t = train.teeth;
  // Only the gears of the layout are gathered; the fields it leaves at 0 would otherwise ask for a
  // gear of 0 teeth.
  std::vector<int> used = {t.a, t.b};
  if (train.method == Method::TwoPair) used.insert(used.end(), {t.c, t.d});
  if (train.layout == Layout::Three) used.insert(used.end(), {train.e, train.f});
  if (train.layout == Layout::Idler) used.push_back(train.idler);
  std::map<int, int> wanted;
  for (int tooth : used) ++wanted[tooth];
  // One message per distinct count, in ascending order. 20,80,20,60 wants two gears of 20: a set
  // with one gets the too-few text, a set with none the no-gear text.
  for (const auto& [tooth, count] : wanted) {
    const int have = held[tooth];
    if (have >= count) continue;
    const std::string text = have == 0 ? FillMessage(kTrainNoGearPattern, {N(tooth)})
                                       : FillMessage(kTrainTooFewGearsPattern, {N(tooth), N(have), N(count)});
    out.push_back({"gears", text});
  }
}

}  // namespace

Rational CheckedRatio(const TrainToCheck& t) {
  const Rational ratio = TrainRatio(t.teeth, t.method);
  // 20,80,70,60,50,40 gives 7/24 for the first two pairs, times 5/4 is 35/96. An idler does not
  // enter the ratio.
  return t.layout == Layout::Three ? ratio * Rational::Of(t.e, t.f) : ratio;
}

TrainToCheck ParseTrainText(std::string_view text, bool idler) {
  std::vector<std::string> items;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    // Empty items are kept, so "20,80," counts as three: refused here without `idler`, and by
    // Tooth with it.
    items.push_back(
        Trimmed(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // Tested before the general count so that three gears get their own message. `idler` permits
  // three counts but does not demand them: two, four or six are read as usual.
  if (items.size() == 3 && !idler) throw InputError(kTrainIdlerMessage + std::string(text) + "'.");
  if (items.size() < 2 || items.size() == 5 || items.size() > 6)
    throw InputError(FillMessage(kTrainTextPattern, {text}));
  std::vector<std::uint8_t> teeth;
  for (const std::string& item : items) teeth.push_back(Tooth(item));
  TrainToCheck train;
  switch (teeth.size()) {
    case 2: train.teeth = {teeth[0], teeth[1]}; break;
    case 3:
      train.layout = Layout::Idler;
      train.teeth = {teeth[0], teeth[2]};
      train.idler = teeth[1];
      break;
    // Only four or six counts get here, as the size test above refused the rest.
    default:
      train.layout = teeth.size() == 6 ? Layout::Three : Layout::Two;
      train.method = Method::TwoPair;
      train.teeth = {teeth[0], teeth[1], teeth[2], teeth[3]};
      if (teeth.size() == 6) train.e = teeth[4], train.f = teeth[5];
  }
  return train;
}

TrainCheck CheckTrain(const TrainToCheck& train, const CalcRequest& request, bool withGears,
                      const std::optional<ThirdPairLimits>& third) {
  TrainCheck check{CheckedRatio(train).Reduced(), {}};
  const SearchResult& t = train.teeth;
  switch (train.layout) {
    case Layout::Single:
      // The sum is one exact value, not a range: with 100 asked, 20,80 passes and 20,81 is
      // reported.
      if (!Trimmed(request.sumText).empty()) {
        const int sum = ParseWholeNumberIn(request.sumText, -32768, 32767);
        if (t.a + t.b != sum) check.breaks.push_back({"sum", "A+B=" + N(t.a + t.b) + " ≠ " + N(sum)});
      }
      break;
    // The limits are read inside the cases that need them, so a single pair is checked without
    // converting them.
    case Layout::Idler: IdlerBreaks(train, ReadTwoPairLimits(request.settings), check.breaks); break;
    case Layout::Two: TwoPairBreaks(t, ReadTwoPairLimits(request.settings), check.breaks); break;
    case Layout::Three: {
      const TwoPairLimits limits = ReadTwoPairLimits(request.settings);
      TwoPairBreaks(t, limits, check.breaks);
      ThirdPairBreaks(train, third.value_or(DefaultThirdPairLimits(limits)), check.breaks);
      break;
    }
  }
  if (withGears) GearBreaks(train, request.gears, check.breaks);
  return check;
}

}  // namespace shesteran
