#pragma once
// The rows of a thread chart for a table view: the chart's texts as a person
// reads them, the full texts in the tooltip and for copying, the marks in
// colour with a text colour of their own (the mark column keeps them as
// text), and numbers to sort by.

#include <QAbstractTableModel>
#include <QColor>

#include "core/chart/thread_chart.h"

namespace shesteran {

class ChartModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The role that sorts: the series order for the job, numbers for the rest.
  static constexpr int kSortRole = Qt::UserRole;
  // The cell's full text, as the CSV has it.
  static constexpr int kFullTextRole = Qt::UserRole + 1;
  static QColor MarkColour(ChartMark mark);

  using QAbstractTableModel::QAbstractTableModel;

  // `positions`: per row, the gearbox position its tooltip names; none without a gearbox.
  void SetChart(const ThreadChart& chart, const QStringList& positions = {});
  void Clear();
  const ChartRow& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QVariant SortKey(int row, int column) const;
  // A row's numbers are written when first asked for: a new chart writes
  // those of the rows in sight. Its words are translated with the chart.
  void WriteNumbers(std::size_t row) const;

  std::vector<ChartRow> rows_;
  mutable std::vector<QStringList> cells_, shown_;  // shown_: empty until written
  QStringList positions_;
};

}  // namespace shesteran
