/*
 * Turns a found train into what is shown: its fraction, its ratio, the display texts and the
 * figures of a job. The display texts work in long double, while the exact texts and the job
 * outcome start from the whole-number fraction and round only when a figure is written out.
 */
#include "core/layouts/layout_texts.h"

#include <cmath>
#include <numeric>
#include <utility>

#include "core/exact/rational.h"
#include "core/layouts/layout_calc.h"
#include "core/numbers/number_format.h"

namespace shesteran {
namespace {

std::string Teeth(int v) { return std::to_string(v); }

}  // namespace

// The product of the driving teeth over the product of the driven ones, not reduced: 40/60 × 30/50
// gives 1200/3000. An idler's teeth are left out because they cancel.
std::pair<long long, long long> LayoutFraction(const LayoutTrain& t) {
  long long p = t.a, q = t.b;
  if (t.layout == Layout::Two || t.layout == Layout::Three) p *= t.c, q *= t.d;
  if (t.layout == Layout::Three) p *= t.e, q *= t.f;
  return {p, q};
}

long double LayoutRatio(const LayoutTrain& t) {
  switch (t.layout) {
    case Layout::Single:
    case Layout::Idler: return static_cast<long double>(t.a) / t.b;
    case Layout::Two: return RatioObtained(SearchResult{t.a, t.b, t.c, t.d, 0}, Method::TwoPair);
    case Layout::Three: return ThreePairRatio(t.a, t.b, t.c, t.d, t.e, t.f);
  }
  return 0;
}

LayoutTexts LayoutTextsOf(const LayoutTrain& t, long double target) {
  if (!t.Found()) return {{"-", "-", "-", "-", kNoGearsText, "-"}, "-", "-", "-", "-"};
  const long double ratio = LayoutRatio(t);
  long double error = std::fabs(ratio - target);
  // A difference this small is shown as a plain 0.
  if (error < 1E-15L) error = 0;
  LayoutTexts x{{Teeth(t.a), Teeth(t.b), kNoneText, kNoneText, FormatGeneral(ratio), FormatGeneral(error)},
                kNoneText,
                kNoneText,
                kNoneText,
                LayoutName(t.layout)};
  // The idler's teeth fill the C field as well as their own.
  if (t.layout == Layout::Idler) x.fields.c = x.idler = Teeth(t.idler);
  if (t.layout == Layout::Two || t.layout == Layout::Three) x.fields.c = Teeth(t.c), x.fields.d = Teeth(t.d);
  if (t.layout == Layout::Three) x.e = Teeth(t.e), x.f = Teeth(t.f);
  return x;
}

// Needs a found train: with zero teeth the greatest common divisor would be 0 and the division by
// it invalid.
LayoutExactTexts ExactTextsOf(const LayoutTrain& t, long double target) {
  const auto [p, q] = LayoutFraction(t);
  const long long g = std::gcd(p, q);
  LayoutExactTexts x;
  // 1200/3000 has the divisor 600 and is written 2/5.
  x.exact = std::to_string(p / g) + "/" + std::to_string(q / g);
  const Rational exactTarget = ExactValue(target);
  Rational deviation = Rational::Of(static_cast<std::uint64_t>(p), static_cast<std::uint64_t>(q)) - exactTarget;
  // Cleared before the ppm is derived, so both texts show 0 together.
  if (std::fabs(NearestExtended(deviation)) < 1E-15L) deviation = Rational();
  x.deviation = FormatGeneral(NearestExtended(deviation));
  // A relative deviation from a zero target does not exist, hence the "-".
  x.ppm = exactTarget.IsZero() ? "-" : FormatGeneral(NearestExtended(deviation / exactTarget * Rational::Of(1000000)));
  return x;
}

std::optional<JobOutcome> LayoutJobOutcome(const JobRatio& job, const LayoutTrain& t) {
  if (!t.Found()) return std::nullopt;
  const auto [p, q] = LayoutFraction(t);
  const Rational obtained = Rational::Of(static_cast<std::uint64_t>(p), static_cast<std::uint64_t>(q));
  // Kept as a fraction until the end: 0.4004 obtained for 0.4 is 1/1000, which gives 1000 ppm and
  // 0.1 percent.
  const Rational relative = obtained / job.Exact() - Rational::Of(1);
  return JobOutcome{NearestExtended(obtained * job.leadPerRatio), NearestExtended(relative * Rational::Of(1000000)),
                    NearestExtended(relative * Rational::Of(100)), relative, obtained * job.leadPerRatio};
}

}  // namespace shesteran
