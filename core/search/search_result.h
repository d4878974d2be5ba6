#pragma once
// What a search found, and the six texts of the result fields that show it.

#include <cstdint>
#include <string>

#include "core/common/message_text.h"

namespace shesteran {

enum class Method { SinglePair, TwoPair };

// Item index of the method selector: item 0 is single-pair, any other two-pair.
inline Method MethodFromItem(int item) { return item == 0 ? Method::SinglePair : Method::TwoPair; }

struct SearchResult {
  // Tooth counts; 0 means no gear. A single-pair result uses A and B only.
  std::uint8_t a = 0, b = 0, c = 0, d = 0;
  // The requested value the search worked against.
  long double target = 0;

  bool Found(Method method) const { return a != 0 && b != 0 && (method == Method::SinglePair || (c != 0 && d != 0)); }
};

// The ratio obtained as the result fields show it: A / B, or ((A / B) * C) / D
// evaluated left to right.
long double RatioObtained(const SearchResult& result, Method method);

// The result fields of the main window: gears A, B, C, D, the ratio obtained
// and the absolute error.
struct ResultTexts {
  std::string a, b, c, d, ratio, error;
  bool operator==(const ResultTexts&) const = default;
};

inline constexpr const char* kNoGearsText = TRANSLATABLE("Message", "Таких колес нет");
inline constexpr const char* kNoneText = TRANSLATABLE("Message", "нет");
inline constexpr const char* kCalculatingText = TRANSLATABLE("Message", "Идет расчет. Ждите.");

// The texts that show `result`: tooth counts in decimal, the ratio and the
// error in the general number format (an error below 1E-15 shows as 0), or
// "-" and "Таких колес нет" when nothing was found. A single-pair result keeps
// "нет" in C and D.
ResultTexts ResultTextsOf(const SearchResult& result, Method method);

// The texts of the fields at start and after clearing: "-" everywhere.
ResultTexts ClearedResultTexts();

}  // namespace shesteran
