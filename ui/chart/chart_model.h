#pragma once
// The rows of a thread chart for a table view: the chart's texts, the marks
// in colour (the mark column keeps them as text), and numbers to sort by.

#include <QAbstractTableModel>
#include <QColor>

#include "core/chart/thread_chart.h"

namespace shesteran {

class ChartModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The role that sorts: the series order for the job, numbers for the rest.
  static constexpr int kSortRole = Qt::UserRole;
  static QColor MarkColour(ChartMark mark);

  using QAbstractTableModel::QAbstractTableModel;

  void SetChart(const ThreadChart& chart);
  void Clear();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QVariant SortKey(int row, int column) const;

  std::vector<ChartRow> rows_;
  std::vector<QStringList> cells_;
};

}  // namespace shesteran
