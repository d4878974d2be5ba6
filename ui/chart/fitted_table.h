#pragma once
// A table view whose columns fit their contents from their widest texts: the
// item delegate measures only the cells that may be the widest instead of
// every cell, so fitting a column costs one text measure per cell. The widths
// are those of a plain table view (every row counts, the grid included).

#include <QTableView>

namespace shesteran {

class FittedTable : public QTableView {
  Q_OBJECT

 public:
  using QTableView::QTableView;

  int sizeHintForColumn(int column) const override;
};

}  // namespace shesteran
