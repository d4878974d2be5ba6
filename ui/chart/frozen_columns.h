#pragma once
// The first columns of a table kept in view while the rest scrolls
// sideways: a second view over the same model and selection, laid on the
// table's left edge, that moves up and down with it and takes no focus (the
// table keeps the keyboard and the screen reader).

#include <QTableView>

namespace shesteran {

class FrozenColumns : public QTableView {
  Q_OBJECT

 public:
  // `columns` are logical columns of `table`'s model, the first ones shown
  // there; `table` keeps its model and selection model from now on.
  FrozenColumns(QTableView& table, std::vector<int> columns);

  // Call after the table's model was reset or its columns hidden or shown.
  void Follow();

 private:
  void Place();

  QTableView& table_;
  std::vector<int> columns_;
};

}  // namespace shesteran
