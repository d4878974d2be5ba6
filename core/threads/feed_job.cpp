/*
 * Recognises a feed written short and works out the guitar ratio it calls for. ParseFeedText
 * merely splits the text into a unit and a number that looks right; the number is judged in
 * ComputeFeedRatio, which brings the feed to mm and hands it to RatioForLead as a lead without π.
 */
#include "core/threads/feed_job.h"

#include <algorithm>

#include "core/errors.h"
#include "core/exact/exact_number.h"

namespace shesteran {
namespace {

// Text that does not parse and a zero are refused alike, with the message of the caller's field.
Rational Positive(const std::string& text, const char* message) {
  const std::optional<Rational> value = ParseExactNumber(text);
  if (!value || value->IsZero()) throw InputError(message);
  return *value;
}

// ASCII letters only, whatever the C library's locale.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return lower;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A bare suffix gives nothing. The character test is a coarse filter: "0,1 mm/rev" yields "0,1",
// but "1/2/3" passes as well and is left to ParseExactNumber.
std::optional<std::string> NumberBefore(const std::string& text, std::string_view suffix) {
  if (text.size() <= suffix.size() || text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0)
    return std::nullopt;
  std::string number = Trimmed(text.substr(0, text.size() - suffix.size()));
  if (number.empty() || number.find_first_not_of("0123456789,./ ") != std::string::npos) return std::nullopt;
  return number;
}

}  // namespace

std::optional<FeedJob> ParseFeedText(std::string_view written) {
  const std::string text = Trimmed(Lower(written));
  if (auto mm = NumberBefore(text, "mm/rev")) return FeedJob{FeedUnit::MillimetresPerRev, *mm};
  if (auto in = NumberBefore(text, "in/rev")) return FeedJob{FeedUnit::InchesPerRev, *in};
  return std::nullopt;
}

// The value is dropped; the call matters for the InputError it may throw.
void CheckFeedRod(const std::string& feedRod) { Positive(feedRod, kFeedRodMessage); }

JobRatio ComputeFeedRatio(const FeedJob& feed, const std::string& feedRod, const std::string& constant) {
  Rational travel = Positive(feed.value, kFeedValueMessage);
  // An inch feed becomes mm exactly: 0,004 in × 127/5 = 0,1016 mm.
  if (feed.unit == FeedUnit::InchesPerRev) travel = travel * Rational::Of(127, 5);
  // One statement each: the operands of "*" have no order of their own.
  const Rational rod = Positive(feedRod, kFeedRodMessage);
  return RatioForLead(travel, false, rod * Positive(constant, kConstantMessage));
}

}  // namespace shesteran
