#pragma once
// The columns of an indexing, shared by the command line's lines and the
// window's table of divisions: each with its field name (JSON, CSV) and its
// title, and the texts of one answer in them.

#include <string>
#include <vector>

#include "core/common/message_text.h"
#include "core/dividing_head/indexing.h"

namespace shesteran {

struct DivisionColumn {
  const char* key;    // job, divisions, kind, turns, ...
  const char* title;  // the window's heading
};

// job, divisions, kind, turns, holes, circle, plate, holes2, circle2, approx,
// a, b, c, d, idlers, exact, direction, text.
const std::vector<DivisionColumn>& DivisionColumns();

// The answer `index` of the indexing's kind (0 for kind none) in those
// columns: "-" where the kind has nothing, "нет" in c and d of a one-pair
// train; for kind none approx holds the nearest numbers below and above,
// blank-separated.
std::vector<std::string> DivisionCells(const std::string& job, const Indexing& indexing, std::size_t index);

// How many answers the indexing has: one when there is none.
std::size_t AnswerCount(const Indexing& indexing);

// The first answer of every N from `from` to `to`, one row each.
struct DivisionRow {
  std::string job;
  Indexing indexing;
};
std::vector<DivisionRow> DivisionRange(const DividingHead& head, const HeadTrains& trains, long long from,
                                       long long to);

// The rows as CSV: a heading of the titles, the head's name first.
std::string DivisionCsv(const std::vector<DivisionRow>& rows, const std::string& head);

}  // namespace shesteran
