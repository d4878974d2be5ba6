/*
 * Answers the view from the GearList on demand and holds no rows, so whoever changes the list must
 * call Reload, as TForm1::ShowGears does.
 */
#include "ui/main/gear_list_model.h"

#include "data/gear_set/gear_list.h"

namespace shesteran {

GearListModel::GearListModel(const GearList& gears, QObject* parent) : QAbstractListModel(parent), gears_(gears) {}

int GearListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : gears_.Count(); }

QVariant GearListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= gears_.Count()) return {};
  return QString::fromStdString(gears_.EntryAt(index.row()));
}

void GearListModel::Reload() {
  // The reset drops the view's current index; ShowGears sets it again afterwards.
  beginResetModel();
  endResetModel();
}

}  // namespace shesteran
