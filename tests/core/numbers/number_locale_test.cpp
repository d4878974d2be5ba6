// The number formats and conversions give the same texts and values under
// every locale: those the machine has and those that
// tests/support/make_locales.sh compiles into SHESTERAN_TEST_LOCALES, among
// them decimal points of one byte and of two. Each locale is set for the whole
// process in turn, as the windows' toolkit sets the user's at start.
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/numbers/number_conversion.h"
#include "core/numbers/number_format.h"
#include "core/numbers/ratio_input.h"
#include "core/search/search_result.h"
#include "core/threads/job_outcome.h"
#include "core/threads/job_text.h"
#include "core/threads/thread_job.h"

namespace shesteran {
namespace {

struct Locale {
  std::string name;
  std::string folder;  // for LOCPATH; empty for a locale of the machine
};

std::vector<Locale> EveryLocale() {
  std::vector<Locale> locales;
  if (FILE* list = popen("locale -a 2>/dev/null", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, list)) {
      std::string name(line);
      name.erase(name.find_last_not_of("\r\n") + 1);
      if (!name.empty()) locales.push_back({name, ""});
    }
    pclose(list);
  }
  if (const char* folder = std::getenv("SHESTERAN_TEST_LOCALES")) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      locales.push_back({entry.path().filename().string(), folder});
  }
  return locales;
}

bool SetLocale(const Locale& locale) {
  if (locale.folder.empty()) unsetenv("LOCPATH");
  else setenv("LOCPATH", locale.folder.c_str(), 1);
  return std::setlocale(LC_ALL, locale.name.c_str()) != nullptr;
}

// The exact bits of a value, written without the C library's formatting.
std::string Bits(long double value) {
  char buffer[64];
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::hex).ptr;
  return std::string(buffer, static_cast<std::size_t>(end - buffer));
}

// What every format and conversion of numbers gives on a table of inputs.
std::vector<std::string> Sample() {
  std::vector<std::string> s;
  for (long double value :
       {0.75L, 2.0L / 3.0L, 11.0L / 14.0L, 1.0L / 504.0L, 0.0001L, 0.00005L, 1.25E-7L, 4.0L, -0.5L, 1234567890123456.0L,
        1E4000L, std::numeric_limits<long double>::denorm_min(), std::numeric_limits<long double>::max(), 0.0L})
    s.push_back(FormatGeneral(value));
  s.push_back(FormatGeneral(0.75L, '.'));
  for (const char* text : {"0,75", ",5", "5,", " 1,25E-7 ", "-3,5e+2", "0,78571428571428571428571428571428571428571"})
    s.push_back(Bits(ParseDecimal(text)));
  s.push_back(Bits(ParseDecimal("0.75", '.')));
  for (const char* text : {" -12", "$7FFFFFFF", "+42"}) s.push_back(std::to_string(ParseWholeNumber(text)));
  for (const char* text : {"3/4", "0,875", "127/330"}) s.push_back(Bits(ParseRatio(text)));
  for (const char* written : {"1,25mm", "11TPI", "M1", "dp10"}) {
    const std::optional<ThreadJob> job = ParseJobText(written);
    if (!job) {
      s.push_back(std::string("no job: ") + written);
      continue;
    }
    const JobRatio ratio = ComputeJobRatio(*job, {{"6", LeadScrewUnit::Millimetres}, "1,5"});
    const JobOutcomeTexts outcome = OutcomeTexts(OutcomeOf(ratio, {40, 70, 55, 60}, Method::TwoPair));
    s.push_back(job->value + " " + ratio.text + " " + ratio.exactText + " " + Bits(ratio.value) + " " + outcome.lead +
                " " + outcome.ppm + " " + outcome.mmPer100);
  }
  const ResultTexts shown = ResultTextsOf({44, 56, 0, 0, 0.8L}, Method::SinglePair);
  s.insert(s.end(), {shown.ratio, shown.error});
  return s;
}

TEST(EveryLocale, GivesTheTextsAndValuesOfTheCLocale) {
  ASSERT_TRUE(std::setlocale(LC_ALL, "C"));
  const std::vector<std::string> expected = Sample();
  ASSERT_EQ(expected[2], "0,785714285714286");
  std::set<std::string> points;
  for (const Locale& locale : EveryLocale()) {
    if (!SetLocale(locale)) {
      ADD_FAILURE() << "cannot set " << locale.name;
      continue;
    }
    points.insert(std::localeconv()->decimal_point);
    const std::vector<std::string> got = Sample();
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(got[i], expected[i]) << locale.name << ", item " << i;
  }
  std::setlocale(LC_ALL, "C");
  EXPECT_TRUE(points.count(",") && points.count(".") && points.count("\u066B"))
      << "the locales must have a decimal comma, a point and the two-byte Arabic separator";
}

}  // namespace
}  // namespace shesteran
