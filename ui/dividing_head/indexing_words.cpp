#include "ui/dividing_head/indexing_words.h"

#include <QCoreApplication>

#include "core/dividing_head/division_table.h"
#include "core/dividing_head/indexing_text.h"
#include "ui/common/program_language.h"

namespace shesteran {
namespace {

// The words' translation context, for lupdate to find them as tr().
struct IndexingWordsContext {
  Q_DECLARE_TR_FUNCTIONS(IndexingWords)
 public:
  static QString Holes(long long n) { return tr("%n отверстие(й)", nullptr, static_cast<int>(n < 0 ? -n : n)); }
  static QString Turns(long long n) { return tr("%n оборот(ов)", nullptr, static_cast<int>(n)); }
  static QString Idlers(int n) { return tr("%n паразитное колесо(а)", nullptr, n); }
};
using W = IndexingWordsContext;

// "18 holes on the 27-hole circle", "back" when the holes go backwards.
QString OnCircle(long long holes, int circle) {
  const char* text = holes < 0 ? "%1 назад на окружности %2" : "%1 на окружности %2";
  return W::tr(text).arg(W::Holes(holes)).arg(circle);
}

QString WithTurns(long long turns, const QString& holes) {
  if (turns == 0) return holes;
  return W::tr("%1 и %2").arg(W::Turns(turns), holes);
}

QString CrankWords(const CrankMove& m) {
  return W::tr("%1, пластина %2").arg(WithTurns(m.turns, OnCircle(m.holes, m.circle))).arg(m.plate);
}

QString CompoundWords(const CompoundMove& m) {
  return W::tr("рукоятка: %1, затем пластина: %2, пластина %3")
      .arg(WithTurns(m.turns, OnCircle(m.holes, m.circle)), OnCircle(m.holes2, m.circle2))
      .arg(m.plate);
}

QString DifferentialWords(const DifferentialMove& m) {
  QString train = QStringLiteral("%1/%2").arg(m.train.a).arg(m.train.b);
  if (m.train.TwoPairs()) train += QStringLiteral(" · %1/%2").arg(m.train.c).arg(m.train.d);
  const QString idlers = m.idlers == 0 ? W::tr("без паразитных колес") : W::Idlers(m.idlers);
  const QString plate =
      m.same ? W::tr("пластина вращается вместе с рукояткой") : W::tr("пластина вращается против рукоятки");
  const QString ratio =
      QString::fromStdString(m.ratio.Numerator().ToDecimal() + "/" + m.ratio.Denominator().ToDecimal());
  return W::tr("по числу %1: %2; колеса %3 (i = %4), %5, %6")
      .arg(QString::number(m.approx), CrankWords(m.crank), train, ratio, idlers, plate);
}

QString NoneWords(const Indexing& x) {
  const QString divisions = QString::fromStdString(DivisionsText(x.divisions));
  QStringList nearest;
  for (long long a : {x.nearestBelow, x.nearestAbove})
    if (a != 0) nearest << QString::number(a);
  if (nearest.isEmpty()) return W::tr("Для %1 делений не подходит ни одна окружность.").arg(divisions);
  return W::tr("Для %1 делений не подходит ни одна окружность; ближайшие числа: %2.")
      .arg(divisions, nearest.join(W::tr(" и ")));
}

}  // namespace

QString IndexingWords(const Indexing& x, std::size_t index) {
  if (InstalledLanguage() == Language::Russian) return QString::fromStdString(DivisionCells({}, x, index).back());
  switch (x.kind) {
    case IndexingKind::Simple: return CrankWords(x.simple[index]);
    case IndexingKind::Compound: return CompoundWords(x.compound[index]);
    case IndexingKind::Differential: return DifferentialWords(x.differential[index]);
    case IndexingKind::None: return NoneWords(x);
  }
  return {};
}

}  // namespace shesteran
