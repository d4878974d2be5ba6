/*
 * Both functions leave the cut itself to CutText and recognise a shortened text by its size having
 * shrunk.
 */
#include "cli/quoted_text.h"

#include "core/common/text_limit.h"

namespace shesteran::cli {

std::string Shortened(std::string_view text) {
  std::string cut = CutText(text, kQuotedLength);
  if (cut.size() < text.size()) cut += "…";
  return cut;
}

std::string Quoted(std::string_view text) { return "'" + Shortened(text) + "'"; }

}  // namespace shesteran::cli
