/*
 * Turns chart rows into texts, in two precisions. ChartCells makes the full row, which ChartCsv
 * saves as it stands; ChartShownCells starts from the same row and overwrites the numeric cells
 * with rounded ones for reading. Titles and cells are complete lists indexed by ChartColumn, and
 * ChartColumnsOf only selects from them, so a new column needs its entry at the same place in the
 * enum, ChartTitles and ChartCells.
 */
#include "core/chart/chart_table.h"

#include <cmath>

#include "core/common/csv_text.h"
#include "core/common/russian_plural.h"
#include "core/layouts/layout_texts.h"
#include "core/numbers/readable_number.h"

namespace shesteran {
namespace {

// Indexes into kChartTextPatterns, so both must keep the same order.
enum Pattern {
  kMachinePattern,
  kInchOnePattern,
  kInchFewPattern,
  kInchManyPattern,
  kModulePattern,
  kMmPattern,
  kIdlerPattern
};

std::string PerInch(const std::string& number) {
  const std::string_view pattern = RussianPlural(
      number,
      {kChartTextPatterns[kInchOnePattern], kChartTextPatterns[kInchFewPattern], kChartTextPatterns[kInchManyPattern]});
  return FillMessage(pattern, {number});
}

std::string Millimetres(const std::string& number) { return FillMessage(kChartTextPatterns[kMmPattern], {number}); }

constexpr int kDigits = 6;
constexpr std::size_t kShortFraction = 12;

// A fraction stays as typed up to 12 bytes: 40/56 has 5. A longer one, or a text without a slash,
// is written from the value instead.
std::string ShownRatio(const JobRatio& ratio) {
  if (ratio.text.find('/') != std::string::npos && ratio.text.size() <= kShortFraction) return ratio.text;
  return SignificantText(ratio.value, kDigits);
}

}  // namespace

std::vector<std::string> ChartShownCells(const ChartRow& row) { return ChartShownCells(row, ChartCells(row)); }

// Expects the full row of ChartCells, not a selection of columns, since it writes by enum index.
// Without an outcome the cells that depend on it stay as they came.
std::vector<std::string> ChartShownCells(const ChartRow& row, std::vector<std::string> cells) {
  cells[kRatioTextColumn] = ShownRatio(row.ratio);
  if (row.outcome) {
    const long double obtained = ObtainedRatio(row);
    cells[kObtainedColumn] = SignificantText(obtained, kDigits);
    // Taken from the unrounded obtained ratio, since a difference of two texts cut to six digits
    // would lose a small error.
    cells[kErrorColumn] = SignificantText(std::fabs(obtained - row.ratio.value), kDigits);
    cells[kLeadColumn] = SignificantText(row.outcome->lead, kDigits);
    cells[kPpmColumn] = FixedText(row.outcome->ppm, 1);
    cells[kMm100Column] = SignificantText(row.outcome->mmPer100, kDigits);
  }
  if (row.runnerUpOutcome) cells[kRunnerUpPpmColumn] = FixedText(row.runnerUpOutcome->ppm, 1);
  return cells;
}

std::vector<std::string> ChartTitles() {
  return {TRANSLATABLE("Message", "Резьба"),
          TRANSLATABLE("Message", "Отношение"),
          "A",
          "B",
          "C",
          "D",
          TRANSLATABLE("Message", "Получено"),
          TRANSLATABLE("Message", "Погрешность"),
          TRANSLATABLE("Message", "Шаг, мм"),
          TRANSLATABLE("Message", "Отклонение, ppm"),
          TRANSLATABLE("Message", "мм на 100 мм"),
          TRANSLATABLE("Message", "Отметка"),
          TRANSLATABLE("Message", "Второй вариант"),
          TRANSLATABLE("Message", "Его отклонение, ppm"),
          "E",
          "F",
          TRANSLATABLE("Message", "Паразитное"),
          TRANSLATABLE("Message", "Положение")};
}

// A chart without a layout keeps C and D and drops E, F and the idler. LayoutChoice::Three adds E
// and F, LayoutChoice::Idler swaps C and D for the idler, and any other choice shows them all. The
// result follows the enum's order.
std::vector<ChartColumn> ChartColumnsOf(const ThreadChart& chart) {
  const std::optional<LayoutChoice> layout = chart.layout;
  std::vector<ChartColumn> columns;
  for (int c = 0; c < kChartColumns; ++c) {
    const ChartColumn column = static_cast<ChartColumn>(c);
    const bool three = layout && *layout != LayoutChoice::Idler;
    const bool idler = layout && *layout != LayoutChoice::Three;
    if ((column == kEColumn || column == kFColumn) && !three) continue;
    if (column == kIdlerColumn && !idler) continue;
    if ((column == kCColumn || column == kDColumn) && layout == LayoutChoice::Idler) continue;
    if (column == kPositionColumn && !chart.onGearbox) continue;
    columns.push_back(column);
  }
  return columns;
}

// The initializer at the end must follow ChartColumn item by item, because callers pick cells by
// that index.
std::vector<std::string> ChartCells(const ChartRow& row) {
  const JobOutcomeTexts outcome = OutcomeTexts(row.outcome);
  LayoutTexts layout;
  // Only the texts of the gears are read, which no target changes.
  if (row.layoutTrain) layout = LayoutTextsOf(*row.layoutTrain, 0);
  std::string runnerUp;
  if (row.runnerUp) runnerUp = TrainText(*row.runnerUp, row.method);
  // Comes second, so a layout's runner-up replaces a plain one when the row has both. With
  // neither, the text stays empty and so does its ppm cell.
  if (row.layoutRunnerUp) runnerUp = TrainText(*row.layoutRunnerUp);
  return {JobTitle(row.job), row.ratio.text,
          row.texts.a,       row.texts.b,
          row.texts.c,       row.texts.d,
          row.texts.ratio,   row.texts.error,
          outcome.lead,      outcome.ppm,
          outcome.mmPer100,  MarkText(row.mark),
          runnerUp,          runnerUp.empty() ? "" : OutcomeTexts(row.runnerUpOutcome).ppm,
          layout.e,          layout.f,
          layout.idler,      row.position};
}

// The method decides the form, not the gears: for a single pair c and d are not read.
std::string TrainText(const SearchResult& t, Method method) {
  const std::string ab = std::to_string(t.a) + "/" + std::to_string(t.b);
  return method == Method::SinglePair ? ab : ab + "·" + std::to_string(t.c) + "/" + std::to_string(t.d);
}

std::string TrainText(const LayoutTrain& t) {
  // The 0 only fills the target, which the texts below do not use.
  const SearchResult pairs{t.a, t.b, t.c, t.d, 0};
  switch (t.layout) {
    case Layout::Single: return TrainText(pairs, Method::SinglePair);
    case Layout::Idler:
      return FillMessage(kChartTextPatterns[kIdlerPattern],
                         {TrainText(pairs, Method::SinglePair), std::to_string(t.idler)});
    case Layout::Two: return TrainText(pairs, Method::TwoPair);
    case Layout::Three:
      return TrainText(pairs, Method::TwoPair) + "·" + std::to_string(t.e) + "/" + std::to_string(t.f);
  }
  return {};
}

// A kind outside the four cases falls through to the bare value.
std::string JobTitle(const ThreadJob& job) {
  switch (job.kind) {
    case JobKind::MetricThread: return Millimetres(job.value);
    case JobKind::InchThread: return PerInch(job.value);
    case JobKind::ModuleWorm: return FillMessage(kChartTextPatterns[kModulePattern], {job.value});
    case JobKind::DiametralWorm: return "DP " + job.value;
  }
  return job.value;
}

// The lead screw is worded by the same helpers as a job, so its number and the Russian plural
// agree in both places.
std::string MachineTitle(const Machine& machine, const std::string& starts) {
  const bool mm = machine.leadScrew.unit == LeadScrewUnit::Millimetres;
  return FillMessage(
      kChartTextPatterns[kMachinePattern],
      {mm ? Millimetres(machine.leadScrew.value) : PerInch(machine.leadScrew.value), machine.constant, starts});
}

std::string ChartCsv(const ThreadChart& chart, const std::string& model) {
  std::vector<const ChartRow*> rows;
  // The pointers refer to the chart's own rows and are used only during this call.
  for (const ChartRow& row : chart.rows) rows.push_back(&row);
  return ChartCsv(rows, ChartColumnsOf(chart), model, ',');
}

// The header starts with the machine title and each record with the model, so both are shifted by
// one field and stay aligned. The pointers must not be null; with no rows the result is the header
// alone.
std::string ChartCsv(const std::vector<const ChartRow*>& rows, const std::vector<ChartColumn>& columns,
                     const std::string& model, char separator) {
  const std::vector<std::string> titles = ChartTitles();
  std::vector<std::string> fields{"Станок"};
  for (ChartColumn column : columns) fields.push_back(titles[column]);
  std::string csv = CsvRecord(fields, separator);
  for (const ChartRow* row : rows) {
    const std::vector<std::string> cells = ChartCells(*row);
    fields = {model};
    for (ChartColumn column : columns) fields.push_back(cells[column]);
    csv += CsvRecord(fields, separator);
  }
  return csv;
}

}  // namespace shesteran
