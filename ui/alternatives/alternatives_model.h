#pragma once
// The table of the "Варианты" window: one row per train of a ranked list, the
// numbers rounded to be read in its cells, the full texts of core's list in
// their tooltips and copies, and numbers to sort each column by.

#include <QList>
#include <QString>
#include <vector>

#include "core/alternatives/alternatives.h"
#include "core/alternatives/readable_texts.h"
#include "ui/alternatives/train_list_model.h"

namespace shesteran {

class AlternativesModel : public TrainListModel {
  Q_OBJECT

 public:
  explicit AlternativesModel(QObject* parent = nullptr) : TrainListModel(parent) {}

  void SetList(Alternatives list);
  void Clear() { SetList({}); }
  const Alternatives& List() const { return list_; }
  // The full texts of a row of the list.
  const AlternativeTexts& TextsAt(int row) const { return texts_.at(static_cast<std::size_t>(row)); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;

 private:
  QStringList Headers() const override;
  QString ShownHeader(int section) const override;
  QStringList RowTexts(int row) const override;
  QString ShownText(int row, int column) const override;
  QVariant SortValue(int row, int column) const override;

  Alternatives list_;
  std::vector<AlternativeTexts> texts_;
  std::vector<ReadableTexts> readable_;
};

}  // namespace shesteran
