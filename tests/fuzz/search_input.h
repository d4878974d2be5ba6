#pragma once
// The inputs of a search drawn from the fuzzer's bytes: small gear lists with
// now and then an entry that is no tooth count, and the texts that the searches
// convert, mostly well formed and sometimes not.

#include <iterator>
#include <string>
#include <vector>

#include "core/settings/calc_settings.h"
#include "fuzz_input.h"

namespace shesteran::fuzz {

// A gear entry from two bytes: the tooth count 0..255 with or without leading
// zeros, or now and then an entry that a hand-edited file may hold.
inline std::string GearEntry(FuzzInput& in) {
  static const char* const odd[] = {"300", "-1", "abc", "", " 45", "$2D", "256", "07"};
  const int teeth = in.Byte();
  const int style = in.Byte();
  if (style >= 248) return odd[style - 248];
  std::string text = std::to_string(teeth);
  if (style % 2 == 1) text = std::string(3 - text.size(), '0') + text;
  return text;
}

inline std::vector<std::string> GearEntries(FuzzInput& in, int maxCount) {
  const int count = in.Int(0, maxCount);
  std::vector<std::string> gears;
  for (int i = 0; i < count && !in.AtEnd(); ++i) gears.push_back(GearEntry(in));
  return gears;
}

// A decimal text: one of the usual values, or characters of decimal texts in
// any order.
inline std::string DecimalText(FuzzInput& in) {
  static const char* const usual[] = {
      "0",     "0,2", "2,8",   "1", "0,5", "0,01", "99", "0,001",        "0,1",          "1,5", ",",    "0,00001",
      "1E-20", "-1",  "1E300", "",  "abc", "0,75", "3",  "1,0000000001", "0,0000000001", "2",   "1,25", "50"};
  const std::uint8_t choice = in.Byte();
  if (choice < 224) return usual[choice % std::size(usual)];
  return in.Spelled(12, "0123456789,,E-+ ");
}

// A requested ratio: p/q of small whole numbers, a decimal, or an odd text.
inline std::string RatioText(FuzzInput& in) {
  static const char* const odd[] = {"5/0", "0/0", "/3", "3/", "1/2/3", "-7/8", "0,875", ","};
  const std::uint8_t choice = in.Byte();
  if (choice < 160) {
    // p is read first: the operands of + are evaluated in no fixed order, and
    // an input must mean the same to every compiler.
    const int p = in.Int(0, 999);
    return std::to_string(p) + "/" + std::to_string(in.Int(1, 999));
  }
  if (choice < 240) return DecimalText(in);
  return odd[choice % std::size(odd)];
}

// Settings of a search, a little past each range so that the clamping is
// exercised as well.
inline CalcSettings SearchSettings(FuzzInput& in) {
  CalcSettings s;
  s.SetSearchMode(in.Int(-2, 2));
  s.SetSumABMin(in.Int(5, 520));
  s.SetSumABMax(in.Int(5, 520));
  s.SetSumCDMin(in.Int(5, 520));
  s.SetSumCDMax(in.Int(5, 520));
  s.SetK1(in.Int(5, 260));
  s.SetK2(in.Int(5, 260));
  s.SetRatioABMin(DecimalText(in));
  s.SetRatioABMax(DecimalText(in));
  s.SetRatioCDMin(DecimalText(in));
  s.SetRatioCDMax(DecimalText(in));
  s.SetAccuracy(DecimalText(in));
  return s;
}

}  // namespace shesteran::fuzz
