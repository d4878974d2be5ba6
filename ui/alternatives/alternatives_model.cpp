/*
 * Turns a ranked list of gear trains into table cells, keeping for each train a full text, a
 * rounded text and a number to sort by. SetList builds both sets of texts at once, so RowTexts and
 * ShownText only look them up, while SortValue works from the numbers in list_. The list and the
 * two text vectors must therefore stay equal in length and order. Row numbers are not checked in
 * these methods and mean rows of this model, not of a sorted view over it.
 */
#include "ui/alternatives/alternatives_model.h"

#include <QCoreApplication>

#include <array>

namespace shesteran {
namespace {

// The order is shared by kHeaders and by the list RowTexts returns. ShownText picks a column from
// that list by position, so a new column has to go into all three places.
enum Column { kRank, kA, kB, kC, kD, kRatio, kExact, kError, kDeviation, kPpm, kColumns };

const std::array<const char*, kColumns> kHeaders = {"№",
                                                    "A",
                                                    "B",
                                                    "C",
                                                    "D",
                                                    QT_TRANSLATE_NOOP("AlternativesModel", "Передаточное отношение"),
                                                    QT_TRANSLATE_NOOP("AlternativesModel", "Точная дробь"),
                                                    QT_TRANSLATE_NOOP("AlternativesModel", "Погрешность"),
                                                    QT_TRANSLATE_NOOP("AlternativesModel", "Отклонение"),
                                                    "ppm"};

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void AlternativesModel::SetList(Alternatives list) {
  beginResetModel();
  list_ = std::move(list);
  texts_.clear();
  readable_.clear();
  texts_.reserve(list_.trains.size());
  readable_.reserve(list_.trains.size());
  for (std::size_t k = 0; k < list_.trains.size(); ++k) {
    texts_.push_back(TextsOf(list_, k));
    readable_.push_back(ReadableTextsOf(list_, k));
  }
  endResetModel();
}

int AlternativesModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and the cells of a flat table have no rows under them.
  return parent.isValid() ? 0 : static_cast<int>(texts_.size());
}

int AlternativesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QStringList AlternativesModel::RowTexts(int row) const {
  const AlternativeTexts& t = texts_[static_cast<std::size_t>(row)];
  return {Text(t.rank),         Text(t.fields.a), Text(t.fields.b),     Text(t.fields.c),  Text(t.fields.d),
          Text(t.fields.ratio), Text(t.exact),    Text(t.fields.error), Text(t.deviation), Text(t.ppm)};
}

QString AlternativesModel::ShownText(int row, int column) const {
  const ReadableTexts& t = readable_[static_cast<std::size_t>(row)];
  switch (column) {
    case kRatio: return Text(t.ratio);
    case kError: return Text(t.error);
    case kDeviation: return Text(t.deviation);
    case kPpm: return Text(t.ppm);
    default: return RowTexts(row).at(column);
  }
}

// Equal values keep the rank order, since the view sorts stably.
QVariant AlternativesModel::SortValue(int row, int column) const {
  const RankedTrain& t = list_.trains[static_cast<std::size_t>(row)];
  const SearchResult result{t.a, t.b, t.c, t.d, list_.target};
  const long double ratio = RatioObtained(result, list_.method);
  switch (column) {
    // The list comes ranked, so the row itself serves as the key of the rank column.
    case kRank: return row;
    case kA: return t.a;
    case kB: return t.b;
    case kC: return t.c;
    case kD: return t.d;
    case kRatio:
    case kExact: return static_cast<double>(ratio);
    case kError: return static_cast<double>(t.error);
    case kDeviation:
    // The difference keeps its sign, so trains below the target sort before those above it: for a
    // target of 2, ratios of 1.999 and 2.001 give about -0.001 and 0.001. Both columns share this
    // key.
    case kPpm: return static_cast<double>(ratio - list_.target);
  }
  return {};
}

QStringList AlternativesModel::Headers() const {
  QStringList headers;
  for (const char* h : kHeaders) headers << QString::fromUtf8(h);
  return headers;
}

QString AlternativesModel::ShownHeader(int section) const {
  return QCoreApplication::translate("AlternativesModel", kHeaders[static_cast<std::size_t>(section)]);
}

}  // namespace shesteran
