#pragma once
// Thread jobs and lead screws written short, as on a command line:
// "1,25mm" or "1.25mm" (metric pitch), "11tpi" (threads per inch), "m2"
// (module worm), "dp10" (diametral-pitch worm); lead screws "6mm" or "4tpi".
// Letters in either case; a blank may stand between number and unit.

#include <optional>
#include <string>
#include <string_view>

#include "core/common/message_text.h"
#include "core/threads/thread_job.h"

namespace shesteran {

// The job with its number as written (ComputeJobRatio checks it), or nothing
// when the text has no known form.
std::optional<ThreadJob> ParseJobText(std::string_view text, const std::string& starts = "1");
std::optional<LeadScrew> ParseLeadScrewText(std::string_view text);

// The message for a job text of no known form.
std::string JobTextMessage(std::string_view text);
inline constexpr const char* kJobTextPattern =
    TRANSLATABLE("Message", "Задание резьбы не распознано: '%1' (например: 1,25mm, 11tpi, m2, dp10).");

}  // namespace shesteran
