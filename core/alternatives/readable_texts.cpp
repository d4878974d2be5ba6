#include "core/alternatives/readable_texts.h"

#include <cmath>

#include "core/numbers/readable_number.h"

namespace shesteran {
namespace {

// Below 1E-15 the error field shows 0; so does the table.
std::string Small(long double value) {
  return std::fabs(value) < 1E-15L ? "0" : SignificantText(value, kReadableDigits);
}

}  // namespace

ReadableTexts ReadableTextsOf(const Alternatives& list, std::size_t index) {
  const RankedTrain& t = list.trains.at(index);
  const SearchResult result{t.a, t.b, t.c, t.d, list.target};
  return ReadableTextsFrom(RatioObtained(result, list.method), t.error, DeviationOf(list, index));
}

ReadableTexts ReadableTextsFrom(long double ratio, long double error, const TrainDeviation& deviation) {
  ReadableTexts texts;
  texts.ratio = SignificantText(ratio, kReadableDigits);
  texts.error = Small(error);
  texts.deviation = Small(deviation.deviation);
  // An exact train reads 0, one that only rounds to nothing 0,0.
  if (!deviation.ppm) {
    texts.ppm = "-";
  } else {
    texts.ppm = *deviation.ppm == 0 ? "0" : FixedText(*deviation.ppm, 1);
  }
  return texts;
}

}  // namespace shesteran
