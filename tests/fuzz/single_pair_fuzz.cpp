// The single-pair search on fuzzed small gear lists, meshing sums, ratios and
// both modes: it finds exactly the pair of the plain double loop, or fails
// with the error of the first input that does not convert.
#include <cstdint>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/numbers/number_conversion.h"
#include "core/numbers/ratio_input.h"
#include "core/search/single_pair_search.h"
#include "core/search/tooth_counts.h"
#include "fuzz_check.h"
#include "search_input.h"
#include "support/recording_sink.h"
#include "support/reference_single_pair.h"

using namespace shesteran;
using namespace shesteran::fuzz;

namespace {

// One side's result, plain loop or search. An empty error means nothing was thrown; a and b stay 0
// when there is no pair, so two failed sides can still be compared field by field.
struct Outcome {
  int a = 0, b = 0;
  long double target = 0;
  std::string error;
};

// The inputs converted in the search's order, then the plain double loop.
Outcome Reference(const std::vector<std::string>& gears, const std::string& sum, const std::string& ratio, int mode,
                  const std::string& accuracy) {
  // Only the first exception is caught, so the order of the conversions decides which message is
  // expected when several inputs are bad: gears, accuracy, sum, then ratio.
  Outcome o;
  try {
    const std::vector<std::uint8_t> teeth = ReadToothCounts(gears);
    // The accuracy text is converted in mode 1 only; in the other modes a malformed one must not
    // make the search fail.
    const long double acc = mode == 1 ? ParseDecimal(accuracy) : 0;
    const int s = ParseWholeNumberIn(sum, -32768, 32767);
    o.target = ParseRatio(ratio);
    const auto [a, b] = testing::ReferenceSinglePair(teeth, s, o.target, mode == 1, acc);
    o.a = a, o.b = b;
  } catch (const ProgramError& e) {
    o.error = e.what();
  }
  return o;
}

std::string SumText(FuzzInput& in) {
  static const char* const odd[] = {"", "abc", "70000", "$64", " 100", "100 ", "-5", "0"};
  const std::uint8_t choice = in.Byte();
  // Bytes 0 to 239 give a plain number. The other 16 reach each odd text twice: 242 % 8 = 2 picks
  // "70000", which lies outside the 16-bit range that Reference passes.
  if (choice < 240) return std::to_string(in.Int(-10, 520));
  return odd[choice % std::size(odd)];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  // The order of these reads fixes what a kept corpus input means; swapping two of them turns it
  // into another case.
  const int mode = in.Int(-2, 2);
  const std::string accuracy = DecimalText(in);
  const std::string sum = SumText(in);
  const std::string ratio = RatioText(in);
  const std::vector<std::string> gears = GearEntries(in, 64);

  const Outcome want = Reference(gears, sum, ratio, mode, accuracy);
  Outcome got;
  testing::RecordingSink sink;
  sink.keepLog = false;
  try {
    const SearchResult r = SearchSinglePair(gears, sum, ratio, mode, accuracy, sink);
    got.a = r.a, got.b = r.b, got.target = r.target;
  } catch (const ProgramError& e) {
    got.error = e.what();
  }
  Check(got.error == want.error, "the search fails exactly when an input does not convert, with its message");
  Check(got.a == want.a && got.b == want.b, "the search finds the pair of the plain double loop");
  Check(got.target == want.target, "the search works against the requested value");
  if (want.error.empty()) {
    // The range is the last gear position, so five gears give range 4 and steps 0 to 4.
    Check(sink.starts == 1 && sink.range == static_cast<int>(gears.size()) - 1, "the search starts the progress once");
    for (std::size_t i = 0; i < sink.steps.size(); ++i) Check(sink.steps[i] == static_cast<int>(i), "steps in order");
    // In mode 1 a found pair may end the search before the last position, so the number of steps
    // is then left open, though their order is still checked.
    const bool stoppedEarly = mode == 1 && want.a != 0;
    Check(stoppedEarly || sink.steps.size() == gears.size(), "one progress step per position");
  }
  return 0;
}
