// The fast two-pair search on fuzzed small gear lists, settings and ratios,
// both modes, now and then cancelled: it records exactly what the plain loop
// nest records, reports progress at the same points, and fails with the same
// error when an input does not convert.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/search/prepared_two_pair.h"
#include "core/search/two_pair_search.h"
#include "core/settings/calc_settings.h"
#include "fuzz_check.h"
#include "search_input.h"
#include "support/recording_sink.h"
#include "support/reference_two_pair.h"

using namespace shesteran;
using namespace shesteran::fuzz;

namespace {

struct Outcome {
  SearchResult result;
  std::string error;
  testing::RecordingSink sink;
};

// The case and both outcomes, for the report of a failed property.
std::string Describe(const std::vector<std::string>& gears, const std::string& ratio, const CalcSettings& s,
                     int cancelAfter, const Outcome& want, const Outcome& got) {
  std::ostringstream out;
  out << "ratio " << ratio << " mode " << s.SearchMode() << " accuracy '" << s.Accuracy() << "' cancel after "
      << cancelAfter << "\n  gears";
  for (const std::string& g : gears) out << " '" << g << "'";
  out << "\n  sums " << s.SumABMin() << ".." << s.SumABMax() << ", " << s.SumCDMin() << ".." << s.SumCDMax()
      << " ratios '" << s.RatioABMin() << "'..'" << s.RatioABMax() << "', '" << s.RatioCDMin() << "'..'"
      << s.RatioCDMax() << "' K1 " << s.K1() << " K2 " << s.K2();
  for (const Outcome* o : {&want, &got}) {
    const SearchResult& r = o->result;
    out << (o == &want ? "\n  nest   " : "\n  search ") << int(r.a) << ' ' << int(r.b) << ' ' << int(r.c) << ' '
        << int(r.d) << " pending " << o->sink.pending << " steps " << o->sink.steps.size() << " error '" << o->error
        << "'";
  }
  return out.str();
}

// The first property that the two outcomes break, or nullptr.
const char* BrokenProperty(const Outcome& want, const Outcome& got, bool cancelled) {
  const SearchResult &w = want.result, &g = got.result;
  if (got.error != want.error) return "the search fails exactly when the nest does, with the same message";
  if (g.a != w.a || g.b != w.b || g.c != w.c || g.d != w.d) return "the search records the gears the nest records";
  if (g.target != w.target) return "the search works against the requested value";
  if (cancelled) return nullptr;
  if (got.sink.steps != want.sink.steps) return "progress steps fall at the same A positions";
  if (got.sink.pending != want.sink.pending) return "pending events run as often as in the nest";
  return nullptr;
}

template <typename Search>
void Run(Outcome& o, int cancelAfter, Search search) {
  o.sink.keepLog = false;
  o.sink.cancelAfterPending = cancelAfter;
  try {
    o.result = search(o.sink);
  } catch (const ProgramError& e) {
    o.error = e.what();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const CalcSettings settings = SearchSettings(in);
  const std::string ratio = RatioText(in);
  const int cancelChoice = in.Byte();
  const int cancelAfter = cancelChoice < 192 ? -1 : (cancelChoice - 192) * 7;
  const std::vector<std::string> gears = GearEntries(in, 28);

  Outcome want, got;
  Run(want, cancelAfter,
      [&](testing::RecordingSink& sink) { return testing::ReferenceTwoPair(gears, ratio, settings, sink); });
  Run(got, cancelAfter, [&](testing::RecordingSink& sink) { return SearchTwoPair(gears, ratio, settings, sink); });

  // The search polls once more at each A position, so a cancel may come one
  // event earlier than in the nest; what both hand over must still agree.
  const bool cancelled = cancelAfter >= 0 && want.sink.pending >= cancelAfter;
  const char* failed = BrokenProperty(want, got, cancelled);
  if (failed) Fail(std::string(failed) + "\n  " + Describe(gears, ratio, settings, cancelAfter, want, got));

  // Prepared for many ratios, the search records the same on this one.
  if (cancelled || !want.error.empty()) return 0;
  Outcome prepared;
  Run(prepared, -1, [&](testing::RecordingSink&) { return PreparedTwoPair(gears, settings).Search(ratio); });
  const SearchResult &w = want.result, &p = prepared.result;
  if (!prepared.error.empty() || p.a != w.a || p.b != w.b || p.c != w.c || p.d != w.d || p.target != w.target)
    Fail("a prepared gear list records what the nest records\n  " +
         Describe(gears, ratio, settings, cancelAfter, want, prepared));
  return 0;
}
