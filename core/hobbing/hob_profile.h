#pragma once
// A hobbing machine as its passport describes it: the index constants with
// the tooth counts each serves and its fixed gears, the differential's and
// the feed's constants, which hands of hob and gear need an idler in the
// differential's train, and how each guitar's train is searched.

#include <optional>
#include <string>
#include <vector>

#include "core/hobbing/hob_ratio.h"
#include "core/search/search_result.h"

namespace shesteran {

// An index constant for the gears of up to `maxTeeth` teeth (0: any more).
struct IndexRange {
  int maxTeeth = 0;
  std::string constant;
  std::string fixedGears;  // the text of the fixed gears e/f, as the passport gives it
};

enum class Hand { Right, Left };

// Which set-up needs an idler in the differential's train (the train then
// turns the other way): hob and gear of the same hand, or of opposite hands.
enum class IdlerRule { SameHands, OppositeHands };

// The search of one guitar: its method and, for a single pair, its meshing
// sum ("" for the gear set's).
struct GuitarSearch {
  Method method = Method::TwoPair;
  std::string sum;
};

struct HobProfile {
  std::vector<IndexRange> index;  // by rising maxTeeth, the last one open
  std::string differentialConstant;
  std::string feedConstant;  // "" when the machine's passport gives none
  IdlerRule idler = IdlerRule::SameHands;
  GuitarSearch indexSearch, differentialSearch, feedSearch;
};

// The command line's machine: one index constant 24 for any gear, the
// differential constant 25/π and no feed constant; two-pair trains.
HobProfile DefaultHobProfile();

// The range that serves a gear of `teeth` teeth; nothing when none does.
std::optional<IndexRange> IndexRangeFor(const HobProfile& profile, int teeth);

// Whether the differential's train needs an idler for these hands.
bool NeedsIdler(const HobProfile& profile, Hand gear, Hand hob);

// The set-up card's note on the differential's direction.
std::string DirectionNote(const HobProfile& profile, Hand gear, Hand hob);

// The ranges as one line each, "161 24 54/54" ("- 48 ..." for the open
// one), and back; nothing for a text whose line is no such range or whose
// ranges do not rise.
std::string IndexRangesText(const std::vector<IndexRange>& ranges);
std::optional<std::vector<IndexRange>> ParseIndexRanges(const std::string& text);

}  // namespace shesteran
