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

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::uint8_t Tooth(const std::string& text) {
  const bool digits = !text.empty() && text.size() <= 3 && text.find_first_not_of("0123456789") == std::string::npos;
  const int n = digits ? std::stoi(text) : 0;
  if (n < 10 || n > 250) throw InputError(kTrainToothMessage + text + "'.");
  return static_cast<std::uint8_t>(n);
}

std::string N(long long n) { return std::to_string(n); }

// The rules of the two-pair loop nest, in its order; every bound inclusive.
void TwoPairBreaks(const SearchResult& t, const TwoPairLimits& l, std::vector<BrokenRule>& out) {
  const int ab = t.a + t.b, cd = t.c + t.d;
  const long double qab = static_cast<long double>(t.a) / t.b, qcd = static_cast<long double>(t.c) / t.d;
  const std::string abText = "A+B=" + N(ab), cdText = "C+D=" + N(cd);
  const std::string qabText = "A/B=" + FormatGeneral(qab), qcdText = "C/D=" + FormatGeneral(qcd);
  if (ab < l.sumABMin) out.push_back({"SumABMin", abText + " < " + N(l.sumABMin)});
  if (ab > l.sumABMax) out.push_back({"SumABMax", abText + " > " + N(l.sumABMax)});
  if (qab < l.ratioABMin) out.push_back({"RatioABMin", qabText + " < " + FormatGeneral(l.ratioABMin)});
  if (qab > l.ratioABMax) out.push_back({"RatioABMax", qabText + " > " + FormatGeneral(l.ratioABMax)});
  if (ab < t.c + l.k1) out.push_back({"K1", abText + " < C+K1=" + N(t.c + l.k1)});
  if (cd < t.b + l.k2) out.push_back({"K2", cdText + " < B+K2=" + N(t.b + l.k2)});
  if (cd < l.sumCDMin) out.push_back({"SumCDMin", cdText + " < " + N(l.sumCDMin)});
  if (cd > l.sumCDMax) out.push_back({"SumCDMax", cdText + " > " + N(l.sumCDMax)});
  if (qcd < l.ratioCDMin) out.push_back({"RatioCDMin", qcdText + " < " + FormatGeneral(l.ratioCDMin)});
  if (qcd > l.ratioCDMax) out.push_back({"RatioCDMax", qcdText + " > " + FormatGeneral(l.ratioCDMax)});
}

// Each tooth count of the train at most as often as the set holds it;
// entries that are no whole number hold no gear.
void GearBreaks(const SearchResult& t, Method method, const std::vector<std::string>& gears,
                std::vector<BrokenRule>& out) {
  std::map<int, int> held;
  for (const std::string& entry : gears) {
    try {
      ++held[ParseWholeNumber(entry)];
    } catch (const ProgramError&) {
    }
  }
  std::vector<int> used = {t.a, t.b};
  if (method == Method::TwoPair) used.insert(used.end(), {t.c, t.d});
  std::map<int, int> wanted;
  for (int tooth : used) ++wanted[tooth];
  for (const auto& [tooth, count] : wanted) {
    const int have = held[tooth];
    if (have >= count) continue;
    const std::string text =
        have == 0 ? "нет колеса " + N(tooth) : "колес " + N(tooth) + ": " + N(have) + ", а нужно " + N(count);
    out.push_back({"gears", text});
  }
}

}  // namespace

TrainToCheck ParseTrainText(std::string_view text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    items.push_back(
        Trimmed(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (items.size() != 2 && items.size() != 4) throw InputError(kTrainTextMessage + std::string(text) + "'.");
  TrainToCheck train;
  train.teeth.a = Tooth(items[0]);
  train.teeth.b = Tooth(items[1]);
  if (items.size() == 4) {
    train.method = Method::TwoPair;
    train.teeth.c = Tooth(items[2]);
    train.teeth.d = Tooth(items[3]);
  }
  return train;
}

TrainCheck CheckTrain(const TrainToCheck& train, const CalcRequest& request, bool withGears) {
  TrainCheck check{TrainRatio(train.teeth, train.method).Reduced(), {}};
  const SearchResult& t = train.teeth;
  if (train.method == Method::SinglePair) {
    if (!Trimmed(request.sumText).empty()) {
      const int sum = ParseWholeNumberIn(request.sumText, -32768, 32767);
      if (t.a + t.b != sum) check.breaks.push_back({"sum", "A+B=" + N(t.a + t.b) + " ≠ " + N(sum)});
    }
  } else {
    TwoPairBreaks(t, ReadTwoPairLimits(request.settings), check.breaks);
  }
  if (withGears) GearBreaks(t, train.method, request.gears, check.breaks);
  return check;
}

}  // namespace shesteran
