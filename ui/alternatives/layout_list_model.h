#pragma once
// The table of the "Варианты" window for a layout of its own choice (an
// idler, three pairs, any): one row per train, each gear in a column of its
// own, so that a column sorts gears of one place in the train; the idler has
// its column rather than sharing C with the second pair as the command line's
// lines do.

#include <QList>
#include <QString>
#include <vector>

#include "core/alternatives/layout_alternatives.h"
#include "ui/alternatives/train_list_model.h"

namespace shesteran {

class LayoutListModel : public TrainListModel {
  Q_OBJECT

 public:
  enum Column { kRank, kA, kB, kC, kD, kE, kF, kIdler, kLayout, kRatio, kExact, kError, kDeviation, kPpm, kColumns };

  explicit LayoutListModel(QObject* parent = nullptr) : TrainListModel(parent) {}

  void SetList(LayoutList list);
  void Clear() { SetList({}); }
  const LayoutList& List() const { return list_; }
  const LayoutTrain& TrainAt(int row) const { return list_.trains.at(static_cast<std::size_t>(row)); }
  const LayoutRowTexts& TextsAt(int row) const { return texts_.at(static_cast<std::size_t>(row)); }
  // The columns a list of `choice` leaves empty.
  static std::vector<int> UnusedColumns(LayoutChoice choice);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;

 private:
  QStringList Headers() const override;
  QString ShownHeader(int section) const override;
  QStringList RowTexts(int row) const override;
  QString ShownText(int row, int column) const override;
  QVariant SortValue(int row, int column) const override;

  LayoutList list_;
  std::vector<LayoutRowTexts> texts_;
  std::vector<ReadableTexts> readable_;
};

}  // namespace shesteran
