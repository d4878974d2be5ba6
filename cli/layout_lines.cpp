/*
 * Arranges the texts of a train as an ordered list of names and texts and formats them for the
 * chosen output. RankedLayoutLine starts from LayoutFields and adds the ranking, which a tab line
 * leaves out.
 */
#include "cli/layout_lines.h"

namespace shesteran::cli {

LineFields LayoutFields(const std::string& ratioText, const LayoutTexts& t, LineFormat format) {
  const ResultTexts& f = t.fields;
  LineFields all = {{"ratio", ratioText}, {"a", f.a}, {"b", f.b}, {"c", f.c}, {"d", f.d}};
  // A tab line keeps the columns of its layout: only three pairs have E and F.
  if (format != LineFormat::Tab || t.layout == "three") all.insert(all.end(), {{"e", t.e}, {"f", t.f}});
  all.insert(all.end(), {{"obtained", f.ratio}, {"error", f.error}});
  if (format != LineFormat::Tab) all.insert(all.end(), {{"idler", t.idler}, {"layout", t.layout}});
  return all;
}

std::string RankedLayoutLine(const std::string& ratioText, const LayoutTexts& t, const LayoutExactTexts& x, int rank,
                             const long long* count, LineFormat format) {
  LineFields fields = LayoutFields(ratioText, t, format);
  if (format == LineFormat::Json) {
    // Appended as raw text so that rank and count stay bare JSON numbers; a null count adds no
    // member.
    std::string after = ",\"rank\":" + std::to_string(rank) + ",\"exact\":" + JsonText(x.exact) +
                        ",\"deviation\":" + JsonText(x.deviation) + ",\"ppm\":" + JsonText(x.ppm);
    if (count) after += ",\"count\":" + std::to_string(*count);
    return JsonObjectOf(fields, true, after) + "\n";
  }
  if (format == LineFormat::Csv) {
    // A null count still fills its column with an empty text, so a CSV record has the same number
    // of fields with or without it.
    fields.insert(fields.end(), {{"rank", std::to_string(rank)},
                                 {"exact", x.exact},
                                 {"deviation", x.deviation},
                                 {"ppm", x.ppm},
                                 {"count", count ? std::to_string(*count) : ""}});
  }
  return FormatLine(fields, format);
}

}  // namespace shesteran::cli
