/*
 * Answers set-up questions from a machine's profile and turns its index ranges into lines of text
 * and back. The lookup takes the first range that fits, so it relies on rising limits with the
 * open range last, the order ParseIndexRanges enforces. The constants stay text here and are not
 * checked as numbers.
 */
#include "core/hobbing/hob_profile.h"

#include <sstream>

#include "core/common/message_text.h"

namespace shesteran {

HobProfile DefaultHobProfile() {
  HobProfile profile;
  profile.index = {{0, "24", ""}};
  profile.differentialConstant = "25/π";
  return profile;
}

std::optional<IndexRange> IndexRangeFor(const HobProfile& profile, int teeth) {
  // With ranges up to 161 and open, a gear of 161 teeth takes the first and one of 162 the second.
  for (const IndexRange& range : profile.index)
    if (range.maxTeeth == 0 || teeth <= range.maxTeeth) return range;
  return std::nullopt;
}

bool NeedsIdler(const HobProfile& profile, Hand gear, Hand hob) {
  // Both comparisons true or both false means an idler: opposite hands under OppositeHands give
  // false == false, hence true.
  return (gear == hob) == (profile.idler == IdlerRule::SameHands);
}

// Whole sentences, so that each translates as one.
std::string DirectionNote(const HobProfile& profile, Hand gear, Hand hob) {
  const bool idler = NeedsIdler(profile, gear, hob);
  if (gear == hob)
    return idler ? TRANSLATABLE(
                       "Message",
                       "Фреза и колесо одноименного наклона: в гитару дифференциала поставить паразитное колесо.")
                 : TRANSLATABLE(
                       "Message",
                       "Фреза и колесо одноименного наклона: паразитное колесо в гитаре дифференциала не нужно.");
  return idler
             ? TRANSLATABLE("Message",
                            "Фреза и колесо разноименного наклона: в гитару дифференциала поставить паразитное колесо.")
             : TRANSLATABLE("Message",
                            "Фреза и колесо разноименного наклона: паразитное колесо в гитаре дифференциала не нужно.");
}

std::string IndexRangesText(const std::vector<IndexRange>& ranges) {
  std::string text;
  for (const IndexRange& r : ranges) {
    if (!text.empty()) text += '\n';
    text += (r.maxTeeth == 0 ? std::string("-") : std::to_string(r.maxTeeth)) + " " + r.constant;
    if (!r.fixedGears.empty()) text += " " + r.fixedGears;
  }
  return text;
}

std::optional<std::vector<IndexRange>> ParseIndexRanges(const std::string& text) {
  std::vector<IndexRange> ranges;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string upTo;
    IndexRange range;
    // Blank lines are skipped, not refused.
    if (!(words >> upTo)) continue;
    if (!(words >> range.constant)) return std::nullopt;
    // Takes the rest of the line, inner blanks included; if nothing is left the read fails
    // harmlessly and the field stays empty.
    std::getline(words >> std::ws, range.fixedGears);
    if (upTo != "-") {
      // Digits alone, six at most, keep std::stoi from throwing on a sign, a letter or an
      // overflow.
      if (upTo.size() > 6 || upTo.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
      range.maxTeeth = std::stoi(upTo);
      // A written 0 is refused because 0 stands for the open range, whose sign in the text is "-".
      if (range.maxTeeth < 1) return std::nullopt;
    }
    // Limits must rise strictly: 161 after 161 fails, and nothing may follow an open range.
    const bool rises = ranges.empty() || (ranges.back().maxTeeth != 0 && range.maxTeeth == 0) ||
                       (ranges.back().maxTeeth != 0 && range.maxTeeth > ranges.back().maxTeeth);
    if (!rises) return std::nullopt;
    ranges.push_back(range);
  }
  if (ranges.empty()) return std::nullopt;
  return ranges;
}

}  // namespace shesteran
