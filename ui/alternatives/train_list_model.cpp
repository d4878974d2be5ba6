/*
 * Answers a view's requests by choosing, for each role, which of the subclass's texts or sort
 * values to return, and joins whole rows into tab-separated text for copying.
 */
#include "ui/alternatives/train_list_model.h"

namespace shesteran {

QVariant TrainListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::DisplayRole) return ShownText(index.row(), index.column());
  // The cell is picked out of the whole row, so RowTexts must hold an entry for each column, empty
  // ones included.
  if (role == Qt::ToolTipRole) return RowTexts(index.row()).at(index.column());
  if (role == kSortRole) return SortValue(index.row(), index.column());
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant TrainListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount()) return {};
  return ShownHeader(section);
}

QString TrainListModel::TabText(const QList<int>& rows) const {
  QString text = Headers().join(QLatin1Char('\t')) + QLatin1Char('\n');
  for (int row : rows) text += RowTexts(row).join(QLatin1Char('\t')) + QLatin1Char('\n');
  return text;
}

}  // namespace shesteran
