/*
 * Presents a ranked list of trains of mixed gear layouts as one table with a fixed set of columns.
 * SetList prepares the full and the rounded texts of each train in rank order, and the cell
 * methods then look them up by source row, while SortValue reads the train itself. UnusedColumns
 * tells which columns say nothing for a given layout choice; the model still supplies them, so
 * hiding them is left to the view's side.
 */
#include "ui/alternatives/layout_list_model.h"

#include <QCoreApplication>

#include <array>

#include "core/layouts/layout_texts.h"

namespace shesteran {
namespace {

// The entries stand in the order of the texts RowTexts returns, so a heading and its cells meet by
// position alone.
const std::array<const char*, LayoutListModel::kColumns> kHeaders = {
    "№",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    QT_TRANSLATE_NOOP("LayoutListModel", "Паразитное"),
    QT_TRANSLATE_NOOP("LayoutListModel", "Схема"),
    QT_TRANSLATE_NOOP("LayoutListModel", "Передаточное отношение"),
    QT_TRANSLATE_NOOP("LayoutListModel", "Точная дробь"),
    QT_TRANSLATE_NOOP("LayoutListModel", "Погрешность"),
    QT_TRANSLATE_NOOP("LayoutListModel", "Отклонение"),
    "ppm"};

// RowTexts indexes this array with the numeric value of a train's layout, so its order must follow
// that enumeration and a new layout needs a name here.
const char* const kLayoutNames[] = {
    QT_TRANSLATE_NOOP("LayoutListModel", "однопарная"), QT_TRANSLATE_NOOP("LayoutListModel", "через паразитное"),
    QT_TRANSLATE_NOOP("LayoutListModel", "двухпарная"), QT_TRANSLATE_NOOP("LayoutListModel", "трехпарная")};

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// With idlers only, C to F are unused, and with three pairs only, the idler column is. Both also
// drop the layout column, which would repeat one name in every row. A list of any layout needs all
// the columns.
std::vector<int> LayoutListModel::UnusedColumns(LayoutChoice choice) {
  switch (choice) {
    case LayoutChoice::Idler: return {kC, kD, kE, kF, kLayout};
    case LayoutChoice::Three: return {kIdler, kLayout};
    case LayoutChoice::Any: return {};
  }
  return {};
}

void LayoutListModel::SetList(LayoutList list) {
  beginResetModel();
  list_ = std::move(list);
  texts_.clear();
  readable_.clear();
  // Both vectors are filled in the same pass, so index k means the same train in list_, texts_ and
  // readable_.
  for (std::size_t k = 0; k < list_.trains.size(); ++k) {
    texts_.push_back(LayoutRowTextsOf(list_, k));
    readable_.push_back(ReadableLayoutTextsOf(list_, k));
  }
  endResetModel();
}

int LayoutListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(texts_.size());
}

int LayoutListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QStringList LayoutListModel::RowTexts(int row) const {
  const LayoutRowTexts& t = texts_[static_cast<std::size_t>(row)];
  // The name is translated at each call and not stored with the texts, so it follows the
  // translation in force at that moment.
  const QString layout = QCoreApplication::translate(
      "LayoutListModel", kLayoutNames[static_cast<int>(list_.trains[static_cast<std::size_t>(row)].layout)]);
  return {Text(t.rank),  Text(t.a), Text(t.b),     Text(t.c),     Text(t.d),     Text(t.e),         Text(t.f),
          Text(t.idler), layout,    Text(t.ratio), Text(t.exact), Text(t.error), Text(t.deviation), Text(t.ppm)};
}

QString LayoutListModel::ShownText(int row, int column) const {
  const ReadableTexts& t = readable_[static_cast<std::size_t>(row)];
  switch (column) {
    case kRatio: return Text(t.ratio);
    case kError: return Text(t.error);
    case kDeviation: return Text(t.deviation);
    case kPpm: return Text(t.ppm);
    // The other columns have no rounded form, so their cells show the full text.
    default: return RowTexts(row).at(column);
  }
}

// Equal values keep the rank order, since the view sorts stably.
QVariant LayoutListModel::SortValue(int row, int column) const {
  const LayoutTrain& t = TrainAt(row);
  const double ratio = static_cast<double>(LayoutRatio(t));
  switch (column) {
    case kRank: return row;
    case kA: return t.a;
    case kB: return t.b;
    case kC: return t.c;
    case kD: return t.d;
    case kE: return t.e;
    case kF: return t.f;
    case kIdler: return t.idler;
    // Sorted by what GearsOf gives for the layout and not by its name, so the order does not
    // change with the language.
    case kLayout: return GearsOf(t.layout);
    case kRatio:
    case kExact: return ratio;
    case kError: return static_cast<double>(t.error);
    case kDeviation:
    // Deviation and ppm are ordered by the same signed difference, trains below the target first.
    case kPpm: return ratio - static_cast<double>(list_.target);
  }
  return {};
}

QStringList LayoutListModel::Headers() const {
  QStringList headers;
  for (const char* h : kHeaders) headers << QString::fromUtf8(h);
  return headers;
}

QString LayoutListModel::ShownHeader(int section) const {
  // Headings without a translation, such as the single letters, come back from translate()
  // unchanged.
  return QCoreApplication::translate("LayoutListModel", kHeaders[static_cast<std::size_t>(section)]);
}

}  // namespace shesteran
