/*
 * Feeds a table view with the rows of a thread chart, writing texts only as they are needed.
 * SetChart copies the rows and translates the job and mark words; the other cells stay blank until
 * data or SortKey has WriteNumbers fill a row's full and shown texts together. A non-empty list in
 * shown_ is the sign that the row is written. Sorting goes by SortKey, mostly on numbers taken
 * from the rows themselves, so it seldom needs the texts.
 */
#include "ui/chart/chart_model.h"

#include <cmath>
#include <limits>

#include "core/chart/chart_table.h"
#include "ui/chart/chart_texts.h"

namespace shesteran {
namespace {

// The words among the cells; the numbers read the same in both languages.
constexpr int kWordColumns[] = {kJobColumn, kMarkColumn};

// The shown cells share the texts of the full ones where they agree, so each
// text is converted and translated once.
QStringList ShownTexts(const std::vector<std::string>& shown, const std::vector<std::string>& full,
                       const QStringList& fullTexts) {
  // Needs lists of equal length, with fullTexts already translated. The second loop is there
  // because a shortened word has no translated twin to borrow and was only converted by the first.
  QStringList texts;
  for (std::size_t i = 0; i < shown.size(); ++i)
    texts << (shown[i] == full[i] ? fullTexts[static_cast<int>(i)] : QString::fromStdString(shown[i]));
  for (int column : kWordColumns)
    if (shown[column] != full[column]) texts[column] = ChartText(shown[column]);
  return texts;
}

// The words among a row's other cells: "нет" of a gear not mounted, "через"
// of a runner-up through an idler.
constexpr int kGearWordColumns[] = {kCColumn, kDColumn, kEColumn, kFColumn, kIdlerColumn, kRunnerUpColumn};

// A gear of a layout's train; none sorts first.
int Teeth(const std::optional<LayoutTrain>& train, std::uint8_t LayoutTrain::*gear) {
  return train ? (*train).*gear : 0;
}

}  // namespace

// An invalid colour means no mark: data then leaves the view's own colours, and the printed cell
// gets no background.
QColor ChartModel::MarkColour(ChartMark mark) {
  switch (mark) {
    case ChartMark::Within: return {};
    case ChartMark::OutOfTolerance: return QColor(255, 214, 170);
    case ChartMark::NoTrain: return QColor(255, 170, 170);
  }
  return {};
}

void ChartModel::SetChart(const ThreadChart& chart, const QStringList& positions) {
  // The vectors are replaced between begin and end of the reset, so a view does not ask for a row
  // that one of them lacks. Pointers and references to the old rows are dead after this call.
  beginResetModel();
  positions_ = positions;
  rows_ = chart.rows;
  cells_.assign(rows_.size(), QStringList(kChartColumns));
  shown_.assign(rows_.size(), {});
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    cells_[r][kJobColumn] = ChartText(JobTitle(rows_[r].job));
    cells_[r][kMarkColumn] = ChartText(MarkText(rows_[r].mark));
  }
  endResetModel();
}

// Const because data calls it; the caches it fills are mutable. The full cells, gear words
// included, must be finished before ShownTexts, which borrows from them wherever shown and full
// text agree.
void ChartModel::WriteNumbers(std::size_t row) const {
  if (!shown_[row].isEmpty()) return;
  const std::vector<std::string> cells = ChartCells(rows_[row]);
  for (int column = 0; column < kChartColumns; ++column)
    if (column != kJobColumn && column != kMarkColumn) cells_[row][column] = QString::fromStdString(cells[column]);
  for (int column : kGearWordColumns) cells_[row][column] = ChartText(cells[column]);
  shown_[row] = ShownTexts(ChartShownCells(rows_[row], cells), cells, cells_[row]);
}

void ChartModel::Clear() { SetChart({}); }

// A table has no child rows, so a valid parent, which is a cell, has none.
int ChartModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ChartModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kChartColumns; }

QVariant ChartModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const std::size_t row = static_cast<std::size_t>(index.row());
  // Colours, alignment and most sort keys do without the texts, so sorting a long chart by a
  // number does not format its rows.
  if (role == Qt::DisplayRole || role == kFullTextRole || role == Qt::ToolTipRole) WriteNumbers(row);
  switch (role) {
    case Qt::DisplayRole: return shown_[row][index.column()];
    case kFullTextRole: return cells_[row][index.column()];
    case Qt::ToolTipRole:
      // Without a gearbox positions_ is empty, and the job cell falls through to the ordinary
      // rule: a tooltip only where the shown text differs from the full one.
      if (index.column() == kJobColumn && index.row() < positions_.size())
        return tr("Положение коробки передач: %1").arg(positions_[index.row()]);
      return cells_[row][index.column()] != shown_[row][index.column()] ? QVariant(cells_[row][index.column()])
                                                                        : QVariant();
    case Qt::BackgroundRole: {
      const QColor colour = MarkColour(rows_[row].mark);
      return colour.isValid() ? QVariant(colour) : QVariant();
    }
    // A dark desktop writes light text, which a light mark would hide.
    case Qt::ForegroundRole: return MarkColour(rows_[row].mark).isValid() ? QVariant(QColor(Qt::black)) : QVariant();
    case Qt::TextAlignmentRole:
      return index.column() == kJobColumn || index.column() == kMarkColumn
                 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                 : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case kSortRole: return SortKey(index.row(), index.column());
  }
  return {};
}

// Works in two steps: first the columns that can be read from a row without an outcome, then those
// that need one. A column keeps one type of key for its rows, with 0, an empty string or infinity
// for what is missing, so that the comparison stays meaningful.
QVariant ChartModel::SortKey(int r, int column) const {
  const ChartRow& row = rows_[static_cast<std::size_t>(r)];
  const auto number = [&](long double v) { return QVariant(static_cast<double>(v)); };
  switch (column) {
    case kJobColumn: return r;
    case kRatioTextColumn: return number(row.ratio.value);
    case kAColumn: return row.layoutTrain ? row.layoutTrain->a : row.train.a;
    case kBColumn: return row.layoutTrain ? row.layoutTrain->b : row.train.b;
    case kCColumn: return row.layoutTrain ? row.layoutTrain->c : row.train.c;
    case kDColumn: return row.layoutTrain ? row.layoutTrain->d : row.train.d;
    case kMarkColumn: return static_cast<int>(row.mark);
    case kRunnerUpColumn:
      if (!row.runnerUp) return QString();
      WriteNumbers(static_cast<std::size_t>(r));
      return cells_[static_cast<std::size_t>(r)][kRunnerUpColumn];
    case kRunnerUpPpmColumn:
      return row.runnerUpOutcome ? number(row.runnerUpOutcome->ppm) : QVariant(std::numeric_limits<double>::infinity());
    case kEColumn: return Teeth(row.layoutTrain, &LayoutTrain::e);
    case kFColumn: return Teeth(row.layoutTrain, &LayoutTrain::f);
    case kIdlerColumn: return Teeth(row.layoutTrain, &LayoutTrain::idler);
    case kPositionColumn: return QString::fromStdString(row.position);
    default: break;
  }
  // Infinity puts jobs without a result after the others in ascending order.
  if (!row.outcome) return QVariant(std::numeric_limits<double>::infinity());
  const long double obtained = ObtainedRatio(row);
  switch (column) {
    case kObtainedColumn: return number(obtained);
    // The size of the error counts, not its sign: -0.002 and 0.002 rank alike.
    case kErrorColumn: return number(std::fabs(obtained - row.ratio.value));
    case kLeadColumn: return number(row.outcome->lead);
    case kPpmColumn: return number(row.outcome->ppm);
    case kMm100Column: return number(row.outcome->mmPer100);
  }
  return {};
}

QVariant ChartModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  const std::vector<std::string> titles = ChartTitles();
  if (section < 0 || static_cast<std::size_t>(section) >= titles.size()) return {};
  return ChartText(titles[static_cast<std::size_t>(section)]);
}

}  // namespace shesteran
