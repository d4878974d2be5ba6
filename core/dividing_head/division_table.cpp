/*
 * Turns an indexing into a row of text cells and a range of divisions into CSV. DivisionCells
 * fills a row with dashes, writes the job, the divisions and the kind, then overwrites the cells
 * that this kind uses. Cells are addressed by position through the Cell enumerators, and
 * DivisionColumns names the same positions. DivisionRange computes rows that DivisionCsv can
 * print, using the first answer of each.
 */
#include "core/dividing_head/division_table.h"

#include "core/common/csv_text.h"
#include "core/dividing_head/indexing_text.h"
#include "core/search/search_result.h"

namespace shesteran {
namespace {

std::string Number(long long n) { return std::to_string(n); }

// The order must match DivisionColumns entry for entry, since position alone ties a cell to its
// heading. A new column goes into both at the same place, before kCells, which sizes the row.
enum Cell {
  kJob,
  kDivisions,
  kKind,
  kTurns,
  kHoles,
  kCircle,
  kPlate,
  kHoles2,
  kCircle2,
  kApprox,
  kA,
  kB,
  kC,
  kD,
  kIdlers,
  kExact,
  kDirection,
  kText,
  kCells
};

void SetCrank(std::vector<std::string>& c, const CrankMove& m) {
  c[kTurns] = Number(m.turns);
  c[kHoles] = Number(m.holes);
  c[kCircle] = Number(m.circle);
  c[kPlate] = Number(m.plate);
}

void SetCompound(std::vector<std::string>& c, const CompoundMove& m) {
  // The first circle's part of a compound move fills the plain crank cells, so only the second
  // circle needs cells of its own.
  SetCrank(c, {m.turns, m.holes, m.circle, m.plate});
  c[kHoles2] = Number(m.holes2);
  c[kCircle2] = Number(m.circle2);
  c[kText] = CompoundMoveText(m);
}

void SetDifferential(std::vector<std::string>& c, const DifferentialMove& m) {
  SetCrank(c, m.crank);
  c[kApprox] = Number(m.approx);
  c[kA] = Number(m.train.a);
  c[kB] = Number(m.train.b);
  c[kC] = m.train.TwoPairs() ? Number(m.train.c) : kNoneText;
  c[kD] = m.train.TwoPairs() ? Number(m.train.d) : kNoneText;
  c[kIdlers] = Number(m.idlers);
  // The fraction has no sign; the direction cell carries it. A gearing of −7/3 reads 7/3 here and
  // "opposite" below.
  c[kExact] = m.ratio.Numerator().ToDecimal() + "/" + m.ratio.Denominator().ToDecimal();
  c[kDirection] = m.same ? "same" : "opposite";
  c[kText] = DifferentialMoveText(m);
}

void SetNone(std::vector<std::string>& c, const Indexing& x) {
  // A nearest number of 0 stands for none. With 126 below and 128 above the cell reads "126 128";
  // with neither it keeps its dash.
  std::string nearest;
  for (long long a : {x.nearestBelow, x.nearestAbove})
    if (a != 0) nearest += (nearest.empty() ? "" : " ") + Number(a);
  if (!nearest.empty()) c[kApprox] = nearest;
  c[kText] = NoIndexingText(x);
}

}  // namespace

const std::vector<DivisionColumn>& DivisionColumns() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const std::vector<DivisionColumn> columns = {{"job", TRANSLATABLE("Message", "Задание")},
                                                      {"divisions", TRANSLATABLE("Message", "Делений")},
                                                      {"kind", TRANSLATABLE("Message", "Способ")},
                                                      {"turns", TRANSLATABLE("Message", "Обороты")},
                                                      {"holes", TRANSLATABLE("Message", "Отверстия")},
                                                      {"circle", TRANSLATABLE("Message", "Окружность")},
                                                      {"plate", TRANSLATABLE("Message", "Пластина")},
                                                      {"holes2", TRANSLATABLE("Message", "Отверстия 2")},
                                                      {"circle2", TRANSLATABLE("Message", "Окружность 2")},
                                                      {"approx", TRANSLATABLE("Message", "Число A")},
                                                      {"a", "A"},
                                                      {"b", "B"},
                                                      {"c", "C"},
                                                      {"d", "D"},
                                                      {"idlers", TRANSLATABLE("Message", "Паразитные")},
                                                      {"exact", "i"},
                                                      {"direction", TRANSLATABLE("Message", "Направление")},
                                                      {"text", TRANSLATABLE("Message", "Наладка")}};
  return columns;
}

// `index` must be below AnswerCount, as it goes straight into the list of the kind; for kind None
// it is not used.
std::vector<std::string> DivisionCells(const std::string& job, const Indexing& x, std::size_t index) {
  std::vector<std::string> c(kCells, "-");
  c[kJob] = job;
  c[kDivisions] = DivisionsText(x.divisions);
  c[kKind] = KindName(x.kind);
  switch (x.kind) {
    case IndexingKind::Simple:
      SetCrank(c, x.simple[index]);
      c[kText] = CrankMoveText(x.simple[index]);
      break;
    case IndexingKind::Compound: SetCompound(c, x.compound[index]); break;
    case IndexingKind::Differential: SetDifferential(c, x.differential[index]); break;
    case IndexingKind::None: SetNone(c, x); break;
  }
  return c;
}

// Kind None counts as one answer, so a caller looping over the count still gets its row with the
// nearest numbers.
std::size_t AnswerCount(const Indexing& x) {
  switch (x.kind) {
    case IndexingKind::Simple: return x.simple.size();
    case IndexingKind::Compound: return x.compound.size();
    case IndexingKind::Differential: return x.differential.size();
    case IndexingKind::None: return 1;
  }
  return 1;
}

std::vector<DivisionRow> DivisionRange(const DividingHead& head, const HeadTrains& trains, long long from,
                                       long long to) {
  // `from` must be at least 1: the cast to unsigned would turn a negative number into a huge one.
  // A `from` above `to` gives no rows.
  std::vector<DivisionRow> rows;
  for (long long n = from; n <= to; ++n)
    rows.push_back({std::to_string(n), IndexDivisions(head, trains, Rational::Of(static_cast<std::uint64_t>(n)))});
  return rows;
}

std::string DivisionCsv(const std::vector<DivisionRow>& rows, const std::string& head) {
  std::vector<std::string> titles = {"Головка"};
  for (const DivisionColumn& column : DivisionColumns()) titles.push_back(column.title);
  std::string csv = CsvRecord(titles);
  for (const DivisionRow& row : rows) {
    // Taking answer 0 relies on a kind other than None holding at least one move.
    std::vector<std::string> cells = DivisionCells(row.job, row.indexing, 0);
    cells.insert(cells.begin(), head);
    csv += CsvRecord(cells);
  }
  return csv;
}

}  // namespace shesteran
