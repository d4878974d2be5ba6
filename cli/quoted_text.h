#pragma once
// Inputs that shesteran-calc's messages name (a ratio, an option's value, a
// file name), cut to a readable length: a text of thousands of characters
// would bury the message it stands in.

#include <cstddef>
#include <string>
#include <string_view>

namespace shesteran::cli {

inline constexpr std::size_t kQuotedLength = 72;

// The first kQuotedLength characters of `text`, and "…" when more followed.
std::string Shortened(std::string_view text);

// The same in single quotes, as the program's messages quote a text.
std::string Quoted(std::string_view text);

}  // namespace shesteran::cli
