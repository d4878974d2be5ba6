/*
 * Turns indexing answers and helix results into ordered pairs of column key and text, which the
 * line formatter can write in any of its formats.
 */
#include "cli/head_lines.h"

#include "core/dividing_head/division_table.h"

namespace shesteran::cli {

std::size_t IndexingLines(const Indexing& indexing) { return AnswerCount(indexing); }

LineFields IndexingFields(const std::string& job, const Indexing& indexing, std::size_t index) {
  const std::vector<std::string> cells = DivisionCells(job, indexing, index);
  LineFields fields;
  // Cells and columns are matched by position, so the order of `DivisionCells` must stay that of
  // `DivisionColumns`, which needs at least as many entries.
  for (std::size_t k = 0; k < cells.size(); ++k) fields.push_back({DivisionColumns()[k].key, cells[k]});
  return fields;
}

LineFields HelixFields(const std::string& job, const std::string& ratioText, const ResultTexts& f,
                       const std::string& lead, const std::string& ppm) {
  // The order here is the column order. The CSV header comes from this same list with empty texts,
  // so header and data lines stay in step.
  return {{"helix", job}, {"ratio", ratioText},  {"a", f.a},         {"b", f.b},     {"c", f.c},
          {"d", f.d},     {"obtained", f.ratio}, {"error", f.error}, {"lead", lead}, {"ppm", ppm}};
}

}  // namespace shesteran::cli
