#include "ui/chart/fitted_table.h"

#include <QFontMetricsF>
#include <QHeaderView>

#include <algorithm>
#include <map>

namespace shesteran {

int FittedTable::sizeHintForColumn(int column) const {
  if (!model()) return -1;
  ensurePolished();
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QFontMetricsF metrics(option.font);
  // A text on one line takes the width of its advance, so one cell per
  // advance is measured whole; a text's advance and the delegate's laid-out
  // width can part by a fraction of a pixel, so every advance within a pixel
  // of the widest is. A text of several lines is always measured whole.
  std::map<qreal, int> advances;  // the first row of each advance, -1 for several lines
  std::vector<int> lines;
  for (int row = 0; row < model()->rowCount(rootIndex()); ++row) {
    if (verticalHeader()->isSectionHidden(row)) continue;
    const QString text = model()->index(row, column, rootIndex()).data().toString();
    if (text.contains(QLatin1Char('\n')) || text.contains(QChar::LineSeparator)) lines.push_back(row);
    else advances.emplace(metrics.horizontalAdvance(text), row);
  }
  std::vector<int> measured = lines;
  if (!advances.empty()) {
    const qreal widest = advances.rbegin()->first;
    for (auto a = advances.lower_bound(widest - 1); a != advances.end(); ++a) measured.push_back(a->second);
  }
  int hint = 0;
  for (int row : measured) {
    const QModelIndex index = model()->index(row, column, rootIndex());
    hint = std::max(hint, itemDelegateForIndex(index)->sizeHint(option, index).width());
  }
  return showGrid() ? hint + 1 : hint;
}

}  // namespace shesteran
