#pragma once
// The gear list as the list box `lbxListKol` shows it: one row per entry,
// exactly as stored, read straight from the GearList (no copy per row, so
// that a list of 100 000 gears stays fast).

#include <QAbstractListModel>

namespace shesteran {

class GearList;

class GearListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit GearListModel(const GearList& gears, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // The list changed as a whole (add, delete, clear, load, New).
  void Reload();

 private:
  const GearList& gears_;
};

}  // namespace shesteran
