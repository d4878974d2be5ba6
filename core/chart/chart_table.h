#pragma once
// The thread chart as a table of texts: the columns the window shows, prints
// and saves, with Russian titles.

#include <string>
#include <vector>

#include "core/chart/thread_chart.h"
#include "core/common/message_text.h"

namespace shesteran {

enum ChartColumn {
  kJobColumn,
  kRatioTextColumn,
  kAColumn,
  kBColumn,
  kCColumn,
  kDColumn,
  kObtainedColumn,
  kErrorColumn,
  kLeadColumn,
  kPpmColumn,
  kMm100Column,
  kMarkColumn,
  kRunnerUpColumn,
  kRunnerUpPpmColumn,
  // Added after the first ones, so that the widths a user left the columns
  // at keep their places; the window shows them beside their kin.
  kEColumn,
  kFColumn,
  kIdlerColumn,
  kPositionColumn,
  kChartColumns
};

// The columns a chart of its kind has, in this order: E and F only for a
// layout that mounts three pairs, the idler only for one that mounts it, C
// and D not for the idler layout alone, the position only on a gearbox.
std::vector<ChartColumn> ChartColumnsOf(const ThreadChart& chart);

std::vector<std::string> ChartTitles();
std::vector<std::string> ChartCells(const ChartRow& row);

// The cells as a person reads them on screen and on paper: the ratios,
// leads and errors to 6 significant digits, the deviations in ppm to 0,1,
// all as plain decimals; a fraction of a few digits stays a fraction.
std::vector<std::string> ChartShownCells(const ChartRow& row);
// The same from the row's cells already made.
std::vector<std::string> ChartShownCells(const ChartRow& row, std::vector<std::string> cells);

// A train written short: "40/56·55/45", "30/50".
std::string TrainText(const SearchResult& train, Method method);
// The same of a layout: "40/56·55/45·30/60", "48/24 через 24".
std::string TrainText(const LayoutTrain& train);

// The job as the chart names it: "1,25 мм", "11 ниток на дюйм", "4 нитки на дюйм", "модуль 2", "DP 10".
std::string JobTitle(const ThreadJob& job);

// The lead screw, constant and starts as a heading says them:
// "Ходовой винт 6 мм, постоянная 1, заходов 1".
std::string MachineTitle(const Machine& machine, const std::string& starts);

// The patterns of the jobs' and machine's titles, for the windows to
// translate; the inch thread's in the three Russian forms of "нитка".
inline constexpr const char* kChartTextPatterns[] = {
    TRANSLATABLE("Message", "Ходовой винт %1, постоянная %2, заходов %3"),
    TRANSLATABLE("Message", "%1 нитка на дюйм"),
    TRANSLATABLE("Message", "%1 нитки на дюйм"),
    TRANSLATABLE("Message", "%1 ниток на дюйм"),
    TRANSLATABLE("Message", "модуль %1"),
    TRANSLATABLE("Message", "%1 мм"),
    TRANSLATABLE("Message", "%1 через %2"),
};

// The chart as RFC 4180 CSV: a header line, then one record per job, the
// machine model in the first column, the chart's columns (ChartColumnsOf).
std::string ChartCsv(const ThreadChart& chart, const std::string& model);
// The same of `rows` and `columns` in the order given (as the window shows
// them), fields separated by `separator` (',' or ';').
std::string ChartCsv(const std::vector<const ChartRow*>& rows, const std::vector<ChartColumn>& columns,
                     const std::string& model, char separator);

}  // namespace shesteran
