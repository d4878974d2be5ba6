#include "result_line.h"

#include <cstdio>

namespace shesteran::cli {
namespace {

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
          out += buffer;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

}  // namespace

std::string TabLine(const std::string& ratioText, const ResultTexts& f) {
  return ratioText + "\t" + f.a + "\t" + f.b + "\t" + f.c + "\t" + f.d + "\t" + f.ratio + "\t" + f.error;
}

std::string JsonLine(const std::string& ratioText, const ResultTexts& f, bool found) {
  return "{\"ratio\":" + JsonString(ratioText) + ",\"a\":" + JsonString(f.a) + ",\"b\":" + JsonString(f.b) +
         ",\"c\":" + JsonString(f.c) + ",\"d\":" + JsonString(f.d) + ",\"obtained\":" + JsonString(f.ratio) +
         ",\"error\":" + JsonString(f.error) + ",\"found\":" + (found ? "true" : "false") + "}";
}

}  // namespace shesteran::cli
