#pragma once
// What the two tables of "Варианты" share: one row per train, its texts
// rounded to be read in the cells and whole in the tooltips and the copies,
// and a number to sort each column by. Each list says what its columns hold.

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

namespace shesteran {

class TrainListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The role that gives the number a column sorts by.
  static constexpr int kSortRole = Qt::UserRole;

  using QAbstractTableModel::QAbstractTableModel;

  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The header line and the given rows, their cells separated by tabs, each
  // line ending in a line feed.
  QString TabText(const QList<int>& rows) const;

 protected:
  // The column titles as written in the sources, and as shown.
  virtual QStringList Headers() const = 0;
  virtual QString ShownHeader(int section) const = 0;
  virtual QStringList RowTexts(int row) const = 0;
  virtual QString ShownText(int row, int column) const = 0;
  virtual QVariant SortValue(int row, int column) const = 0;
};

}  // namespace shesteran
