#pragma once
// The table of the "Варианты" window: one row per train of a ranked list, the
// numbers rounded to be read in its cells, the full texts of core's list in
// their tooltips and copies, and numbers to sort each column by.

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <vector>

#include "core/alternatives/alternatives.h"
#include "core/alternatives/readable_texts.h"

namespace shesteran {

class AlternativesModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The role that gives the number a column sorts by.
  static constexpr int kSortRole = Qt::UserRole;

  explicit AlternativesModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  void SetList(Alternatives list);
  void Clear() { SetList({}); }
  const Alternatives& List() const { return list_; }
  // The full texts of a row of the list.
  const AlternativeTexts& TextsAt(int row) const { return texts_.at(static_cast<std::size_t>(row)); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The header line and the given rows, their cells separated by tabs, each
  // line ending in a line feed.
  QString TabText(const QList<int>& rows) const;

 private:
  QStringList RowTexts(int row) const;
  QString ShownText(int row, int column) const;
  QVariant SortValue(int row, int column) const;

  Alternatives list_;
  std::vector<AlternativeTexts> texts_;
  std::vector<ReadableTexts> readable_;
};

}  // namespace shesteran
