// The texts of the "Варианты" table to be read: few digits, no exponent.
#include <gtest/gtest.h>

#include "core/alternatives/readable_texts.h"

namespace shesteran {
namespace {

Alternatives List(const std::vector<std::string>& gears, const std::string& ratio, int method,
                  const std::string& sum = "") {
  CalcRequest r;
  r.gears = gears;
  r.ratioText = ratio;
  r.method = MethodFromItem(method);
  r.sumText = sum;
  return ListAlternatives(r, 50);
}

std::vector<std::string> Row(const ReadableTexts& t) { return {t.ratio, t.error, t.deviation, t.ppm}; }

TEST(ReadableTexts, RoundedPositionalAndExactZero) {
  const Alternatives worked = List({"024", "032", "040", "045", "055", "056", "065", "096"}, "0,875", 1);
  EXPECT_EQ(Row(ReadableTextsOf(worked, 0)),
            (std::vector<std::string>{"0,873016", "0,00198413", "-0,00198413", "-2267,6"}));
  EXPECT_EQ(Row(ReadableTextsOf(worked, 2)),
            (std::vector<std::string>{"0,905051", "0,0300505", "0,0300505", "34343,4"}));

  // 1/2 against 0,50001: an error of 1E-5 that the general format writes 1E-5.
  const Alternatives near = List({"040", "080"}, "0,50001", 0, "120");
  EXPECT_EQ(Row(ReadableTextsOf(near, 0)), (std::vector<std::string>{"0,5", "0,00001", "-0,00001", "-20,0"}));

  // An exact train reads 0 throughout; a requested 0 has no ppm.
  const Alternatives exact = List({"040", "060"}, "2/3", 0, "100");
  EXPECT_EQ(Row(ReadableTextsOf(exact, 0)), (std::vector<std::string>{"0,666667", "0", "0", "0"}));
  EXPECT_EQ(ReadableTextsOf(List({"040", "060"}, "0", 0, "100"), 0).ppm, "-");
}

}  // namespace
}  // namespace shesteran
