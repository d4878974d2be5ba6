#pragma once
// What an inch setter reads of a lead: the threads per inch obtained, the
// error in thousandths of an inch per inch and per foot of thread, and, for
// the metric eye beside it, mm per 100 mm.

#include <string>

#include "core/threads/job_outcome.h"

namespace shesteran {

struct InchReadings {
  long double tpi = 0;          // 25,4 mm / the obtained lead
  long double thouPerInch = 0;  // signed, like the ppm
  long double thouPerFoot = 0;
  long double mmPer100 = 0;
};

// From the exact lead and deviation, each rounded once.
InchReadings InchReadingsOf(const JobOutcome& outcome);

// The texts in the general number format.
struct InchReadingTexts {
  std::string tpi = "-", thouPerInch = "-", thouPerFoot = "-", mmPer100 = "-";
};
InchReadingTexts InchReadingTextsOf(const std::optional<JobOutcome>& outcome);

}  // namespace shesteran
