#pragma once
// The program's messages as the windows translate them. A message written as
// TRANSLATABLE("Message", "...") is the Russian text itself here, and Qt's
// translation tools collect it from these sources (lupdate is told that
// TRANSLATABLE means QT_TRANSLATE_NOOP), so the core needs no Qt. A message
// with variable parts is a pattern with %1, %2, ... filled by FillMessage:
// the windows find the pattern again in the finished text and translate it.

#include <initializer_list>
#include <string>
#include <string_view>

#define TRANSLATABLE(context, text) text

namespace shesteran {

// `pattern` with %1 replaced by the first of `parts`, %2 by the second, and
// so on (at most nine); a % followed by anything else stays as it is.
std::string FillMessage(std::string_view pattern, std::initializer_list<std::string_view> parts);

}  // namespace shesteran
