/*
 * Derives the grid from the viewport's width, once at construction and again after each resize, so
 * that the columns keep their share of the box.
 */
#include "ui/main/gear_list_view.h"

#include <QResizeEvent>

namespace shesteran {

GearListView::GearListView(QWidget* parent) : QListView(parent) {
  setViewMode(QListView::ListMode);
  setFlow(QListView::TopToBottom);
  setWrapping(true);
  setResizeMode(QListView::Adjust);
  setMovement(QListView::Static);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  FitColumns();
}

void GearListView::resizeEvent(QResizeEvent* event) {
  QListView::resizeEvent(event);
  FitColumns();
}

void GearListView::FitColumns() {
  // Whole-number division: 805 / 8 gives 100 and leaves 5 pixels over; under 8 pixels qMax keeps
  // the width at 1.
  const QSize grid(qMax(1, viewport()->width() / kColumns), kItemHeight);
  if (gridSize() != grid) setGridSize(grid);
}

}  // namespace shesteran
