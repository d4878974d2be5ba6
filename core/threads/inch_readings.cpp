/*
 * Converts an outcome into inch readings and their texts, starting from the exact rationals.
 */
#include "core/threads/inch_readings.h"

#include "core/numbers/number_format.h"

namespace shesteran {

InchReadings InchReadingsOf(const JobOutcome& o) {
  // A relative deviation of 1/10000 reads as 0,1 thousandth per inch, 1,2 per foot and 0,01 mm per
  // 100 mm.
  return {NearestExtended(Rational::Of(127, 5) / o.exactLead), NearestExtended(o.relative * Rational::Of(1000)),
          NearestExtended(o.relative * Rational::Of(12000)), NearestExtended(o.relative * Rational::Of(100))};
}

InchReadingTexts InchReadingTextsOf(const std::optional<JobOutcome>& outcome) {
  if (!outcome) return {};
  const InchReadings r = InchReadingsOf(*outcome);
  return {FormatGeneral(r.tpi), FormatGeneral(r.thouPerInch), FormatGeneral(r.thouPerFoot), FormatGeneral(r.mmPer100)};
}

}  // namespace shesteran
