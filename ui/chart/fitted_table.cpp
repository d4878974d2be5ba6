#include "ui/chart/fitted_table.h"

#include <QFontMetricsF>
#include <QHeaderView>

#include <algorithm>
#include <vector>

namespace shesteran {

int FittedTable::sizeHintForColumn(int column) const {
  if (!model()) return -1;
  ensurePolished();
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QFontMetricsF metrics(option.font);
  // A text's advance and the delegate's laid-out width can part by a fraction
  // of a pixel: every cell within a pixel of the widest is measured whole.
  std::vector<std::pair<qreal, int>> advances;
  qreal widest = 0;
  for (int row = 0; row < model()->rowCount(rootIndex()); ++row) {
    if (verticalHeader()->isSectionHidden(row)) continue;
    const qreal advance = metrics.horizontalAdvance(model()->index(row, column, rootIndex()).data().toString());
    advances.emplace_back(advance, row);
    widest = std::max(widest, advance);
  }
  int hint = 0;
  for (const auto& [advance, row] : advances) {
    if (advance < widest - 1) continue;
    const QModelIndex index = model()->index(row, column, rootIndex());
    hint = std::max(hint, itemDelegateForIndex(index)->sizeHint(option, index).width());
  }
  return showGrid() ? hint + 1 : hint;
}

}  // namespace shesteran
