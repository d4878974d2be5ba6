// The ranked lists on fuzzed small gear lists, settings, ratios and lengths,
// both methods and modes: the list is the head of the plain loops' sorted
// list with the same count, its first train is what the best-result search
// records, and it fails exactly when the search does, with the same message.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "core/alternatives/alternatives.h"
#include "core/errors.h"
#include "core/numbers/number_conversion.h"
#include "core/numbers/ratio_input.h"
#include "core/search/single_pair_search.h"
#include "core/search/tooth_counts.h"
#include "core/search/two_pair_limits.h"
#include "core/search/two_pair_search.h"
#include "fuzz_check.h"
#include "search_input.h"
#include "support/recording_sink.h"
#include "support/reference_alternatives.h"

using namespace shesteran;
using namespace shesteran::fuzz;

namespace {

// What the plain loops and the best-result search give for one request; list and best count only
// while error is empty.
struct Expected {
  testing::ReferenceList list;
  SearchResult best;  // what the best-result search records
  std::string error;
};

// The reference, converting the inputs in the search's order.
Expected Reference(const CalcRequest& r) {
  Expected e;
  testing::RecordingSink sink;
  sink.keepLog = false;
  CalcSettings best = r.settings;
  // Only this copy goes to mode 0: the two-pair search has to give the best train even for a
  // request in mode 1, while the reference list follows the request's own mode.
  best.SetSearchMode(0);
  try {
    const std::vector<std::uint8_t> teeth = ReadToothCounts(r.gears);
    const bool firstWithin = r.settings.SearchMode() == 1;
    // The accuracy text is converted only in mode 1, so in other modes a malformed one raises no
    // error here.
    const long double accuracy = firstWithin ? ParseDecimal(r.settings.Accuracy()) : 0;
    if (r.method == Method::SinglePair) {
      // Converted in its own statement ahead of ParseRatio, so when both texts are bad the error
      // kept is the sum's; as arguments of one call their order would be unspecified.
      const int sum = ParseWholeNumberIn(r.sumText, -32768, 32767);
      e.list = testing::ReferenceSinglePairList(teeth, sum, ParseRatio(r.ratioText), firstWithin, accuracy);
      e.best = SearchSinglePair(r.gears, r.sumText, r.ratioText, 0, "", sink);
    } else {
      const long double target = ParseRatio(r.ratioText);
      e.list = testing::ReferenceTwoPairList(teeth, ReadTwoPairLimits(r.settings), target, firstWithin, accuracy);
      e.best = SearchTwoPair(r.gears, r.ratioText, best, sink);
    }
  } catch (const ProgramError& error) {
    e.error = error.what();
  }
  return e;
}

std::string Describe(const CalcRequest& r, int limit) {
  const CalcSettings& s = r.settings;
  std::ostringstream out;
  out << "method " << (r.method == Method::SinglePair ? 0 : 1) << " limit " << limit << " ratio " << r.ratioText
      << " sum '" << r.sumText << "' mode " << s.SearchMode() << " accuracy '" << s.Accuracy() << "'\n  gears";
  for (const std::string& g : r.gears) out << " '" << g << "'";
  out << "\n  sums " << s.SumABMin() << ".." << s.SumABMax() << ", " << s.SumCDMin() << ".." << s.SumCDMax()
      << " ratios '" << s.RatioABMin() << "'..'" << s.RatioABMax() << "', '" << s.RatioCDMin() << "'..'"
      << s.RatioCDMax() << "' K1 " << s.K1() << " K2 " << s.K2();
  return out.str();
}

// Gives the text of the first property that does not hold, or nullptr when all hold. The errors
// are compared first, since the lists can be compared only when both sides succeeded.
const char* BrokenProperty(const Expected& want, const Alternatives& got, const std::string& error, int limit) {
  if (error != want.error) return "the list fails exactly when the search does, with the same message";
  if (!error.empty()) return nullptr;
  if (got.count != want.list.count) return "the count is the number of admissible trains";
  // The limit shortens the trains but not the count: with 30 reference trains and limit 20, n is
  // 20; with 3 trains n is 3, which keeps the end iterator inside the list.
  const std::size_t n = std::min<std::size_t>(want.list.trains.size(), static_cast<std::size_t>(limit));
  if (got.trains != std::vector<RankedTrain>(want.list.trains.begin(), want.list.trains.begin() + static_cast<long>(n)))
    return "the list is the head of the plain loops' sorted list";
  if (!got.trains.empty()) {
    const RankedTrain& t = got.trains.front();
    const SearchResult& b = want.best;
    if (t.a != b.a || t.b != b.b || t.c != b.c || t.d != b.d) return "the first train is the best-result search's";
  }
  return nullptr;
}

}  // namespace

// The order of the reads from in decides which bytes feed which field, so moving one changes what
// a stored input means.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  CalcRequest request;
  request.settings = SearchSettings(in);
  request.ratioText = RatioText(in);
  const int choice = in.Byte();
  request.method = choice % 4 == 0 ? Method::SinglePair : Method::TwoPair;
  // The same value sets method and limit: 84 divides by 4, so single pair, and 84 >> 2 is 21,
  // which % 20 turns into 1, giving limit 2. The limit stays within 1 to 20.
  const int limit = 1 + (choice >> 2) % 20;
  request.gears = GearEntries(in, request.method == Method::SinglePair ? 60 : 28);
  request.sumText = in.AtEnd() ? "80" : std::to_string(in.Int(0, 520));

  const Expected want = Reference(request);
  Alternatives got;
  std::string error;
  try {
    got = ListAlternatives(request, limit);
  } catch (const ProgramError& e) {
    error = e.what();
  }
  if (const char* failed = BrokenProperty(want, got, error, limit))
    Fail(std::string(failed) + "\n  " + Describe(request, limit));
  return 0;
}
