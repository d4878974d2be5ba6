#pragma once
// Feeds: the carriage travel per spindle revolution, cut through the feed rod
// instead of the lead screw. The feed rod's constant T is the carriage travel
// per turn of the rod (mm), so that a feed calls for
//   i = feed / (T × i0 × g),
// exact like the threads. Written short as "0,1mm/rev" or "0,004in/rev" (an
// inch feed in inches: 0,004 is four thousandths).

#include <optional>
#include <string>
#include <string_view>

#include "core/threads/thread_job.h"

namespace shesteran {

enum class FeedUnit { MillimetresPerRev, InchesPerRev };

struct FeedJob {
  FeedUnit unit = FeedUnit::MillimetresPerRev;
  std::string value;  // as written; ComputeFeedRatio checks it
};

// Nothing when the text is no feed.
std::optional<FeedJob> ParseFeedText(std::string_view text);

// The feed's ratio on a machine with feed-rod constant `feedRod` and fixed
// ratio `constant` (texts as typed). Checks the feed, then the feed rod, then
// the constant, and fails with an InputError carrying the first refusal.
JobRatio ComputeFeedRatio(const FeedJob& feed, const std::string& feedRod, const std::string& constant);

// The check of the feed rod alone, for front ends that take it before any job.
void CheckFeedRod(const std::string& feedRod);

inline constexpr const char* kFeedValueMessage = "Подача должна быть числом больше нуля.";
inline constexpr const char* kFeedRodMessage = "Постоянная ходового вала должна быть числом больше нуля.";
inline constexpr const char* kNoFeedRodMessage = "Для подачи нужна постоянная ходового вала.";

}  // namespace shesteran
