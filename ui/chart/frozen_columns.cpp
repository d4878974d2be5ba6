/*
 * Keeps chosen columns of a table in sight while the rest scroll sideways, by laying a second view
 * of the same model over them. Rows scroll in step in both directions, while widths and the sort
 * arrow come from the table. Follow copies the column state and ends in Place, which sets the
 * overlay's position.
 */
#include "ui/chart/frozen_columns.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace shesteran {

FrozenColumns::FrozenColumns(QTableView& table, std::vector<int> columns)
    : QTableView(&table), table_(table), columns_(std::move(columns)) {
  // The table must already have its model here. The selection model is shared too, so a row
  // selected in one view shows in both.
  setModel(table.model());
  setSelectionModel(table.selectionModel());
  setSelectionBehavior(table.selectionBehavior());
  setFocusPolicy(Qt::NoFocus);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(table.verticalHeader()->defaultSectionSize());
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollMode(table.verticalScrollMode());
  setFrameShape(QFrame::NoFrame);
  // Opaque, it covers the table's own copy of the columns, which then is not
  // painted at all.
  setAutoFillBackground(true);
  setSortingEnabled(false);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setSortIndicatorShown(true);
  table.viewport()->stackUnder(this);

  // The two-way link ends by itself, since a scroll bar emits valueChanged only when its value
  // really changes.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, table.verticalScrollBar(), &QScrollBar::setValue);
  connect(table.verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
  connect(table.horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
    if (std::find(columns_.begin(), columns_.end(), column) == columns_.end()) return;
    setColumnWidth(column, size);
    Place();
  });
  connect(table.horizontalHeader(), &QHeaderView::geometriesChanged, this, &FrozenColumns::Place);
  connect(table.verticalHeader(), &QHeaderView::geometriesChanged, this, &FrozenColumns::Place);
  // A click on a frozen column's title sorts the table as its own would.
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    QHeaderView* own = table_.horizontalHeader();
    // The order is read from the table's header: a column already ascending turns descending, any
    // other starts ascending.
    const Qt::SortOrder order = own->sortIndicatorSection() == column && own->sortIndicatorOrder() == Qt::AscendingOrder
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder;
    table_.sortByColumn(column, order);
  });
  connect(table.horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
          [this](int column, Qt::SortOrder order) { horizontalHeader()->setSortIndicator(column, order); });
  Follow();
}

// Hides everything but the frozen columns. The connections carry later widths and sort changes,
// but a new column order needs another call.
void FrozenColumns::Follow() {
  QHeaderView* own = table_.horizontalHeader();
  for (int column = 0; column < model()->columnCount(); ++column) {
    const bool frozen = std::find(columns_.begin(), columns_.end(), column) != columns_.end();
    setColumnHidden(column, !frozen);
    if (frozen) setColumnWidth(column, table_.columnWidth(column));
    horizontalHeader()->moveSection(horizontalHeader()->visualIndex(column), own->visualIndex(column));
  }
  horizontalHeader()->setSortIndicator(own->sortIndicatorSection(), own->sortIndicatorOrder());
  Place();
}

// Over the frozen columns of the table, from its header down to its
// horizontal scroll bar.
void FrozenColumns::Place() {
  int width = 0;
  // With a row header of 30, a frame of 1 and frozen columns of 60 and 80, the overlay starts at x
  // = 31 and is 140 wide.
  for (int column : columns_) width += table_.columnWidth(column);
  const int frame = table_.frameWidth();
  setGeometry(table_.verticalHeader()->width() + frame, frame, width,
              table_.viewport()->height() + table_.horizontalHeader()->height());
  // Equal header heights keep the first rows of both views level.
  horizontalHeader()->setFixedHeight(table_.horizontalHeader()->height());
  verticalScrollBar()->setValue(table_.verticalScrollBar()->value());
  raise();
}

}  // namespace shesteran
