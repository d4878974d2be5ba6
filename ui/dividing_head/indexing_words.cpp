/*
 * Puts one answer of an Indexing into words. For Russian the core's own text is taken; for another
 * language the kind picks the HeadWords method that builds the sentence from translated pieces.
 * The pieces nest: Differential contains a Crank, and Crank and Compound are both made from
 * WithTurns, OnCircle and Holes.
 */
#include "ui/dividing_head/indexing_words.h"

#include <QCoreApplication>

#include "core/dividing_head/division_table.h"
#include "core/dividing_head/indexing_text.h"
#include "ui/common/program_language.h"

namespace shesteran {
namespace {

// The words' translation context: lupdate finds tr() in its members.
class HeadWords {
  Q_DECLARE_TR_FUNCTIONS(HeadWords)

 public:
  static QString Crank(const CrankMove& m) {
    return tr("%1, пластина %2").arg(WithTurns(m.turns, OnCircle(m.holes, m.circle))).arg(m.plate);
  }

  static QString Compound(const CompoundMove& m) {
    // The first arg() fills %1 and %2 together, and the plate's number then goes to %3, the only
    // marker left.
    return tr("рукоятка: %1, затем пластина: %2, пластина %3")
        .arg(WithTurns(m.turns, OnCircle(m.holes, m.circle)), OnCircle(m.holes2, m.circle2))
        .arg(m.plate);
  }

  static QString Differential(const DifferentialMove& m) {
    QString train = QStringLiteral("%1/%2").arg(m.train.a).arg(m.train.b);
    // The second pair is read only when the train has one: 24, 40, 32, 48 gives "24/40 · 32/48", a
    // single pair just "24/40".
    if (m.train.TwoPairs()) train += QStringLiteral(" · %1/%2").arg(m.train.c).arg(m.train.d);
    const QString idlers =
        m.idlers == 0 ? tr("без паразитных колес") : tr("%n паразитное колесо(а)", nullptr, m.idlers);
    const QString plate =
        m.same ? tr("пластина вращается вместе с рукояткой") : tr("пластина вращается против рукоятки");
    const QString ratio =
        QString::fromStdString(m.ratio.Numerator().ToDecimal() + "/" + m.ratio.Denominator().ToDecimal());
    return tr("по числу %1: %2; колеса %3 (i = %4), %5, %6")
        .arg(QString::number(m.approx), Crank(m.crank), train, ratio, idlers, plate);
  }

  static QString None(const Indexing& x) {
    const QString divisions = QString::fromStdString(DivisionsText(x.divisions));
    QStringList nearest;
    // Zero stands for no neighbour on that side. With 120 below and 0 above the list holds 120
    // alone, and the joining word is not used.
    for (long long a : {x.nearestBelow, x.nearestAbove})
      if (a != 0) nearest << QString::number(a);
    if (nearest.isEmpty()) return tr("Для %1 делений не подходит ни одна окружность.").arg(divisions);
    return tr("Для %1 делений не подходит ни одна окружность; ближайшие числа: %2.")
        .arg(divisions, nearest.join(tr(" и ")));
  }

 private:
  // The count loses its sign, -5 becoming 5, because OnCircle tells the direction in words. The
  // plural form of tr() takes an int, hence the cast.
  static QString Holes(long long n) { return tr("%n отверстие(й)", nullptr, static_cast<int>(n < 0 ? -n : n)); }

  // "18 holes on the 27-hole circle"; "back" where the holes go backwards.
  static QString OnCircle(long long holes, int circle) {
    if (holes < 0) return tr("%1 назад на окружности %2").arg(Holes(holes)).arg(circle);
    return tr("%1 на окружности %2").arg(Holes(holes)).arg(circle);
  }

  static QString WithTurns(long long turns, const QString& holes) {
    // Without whole turns the holes stand alone, so no "0 turns" is written.
    if (turns == 0) return holes;
    return tr("%1 и %2").arg(tr("%n оборот(ов)", nullptr, static_cast<int>(turns)), holes);
  }
};

}  // namespace

// The index is not checked against the answers: for the three kinds that have them it must lie
// inside that kind's vector. None reads no vector, so 0 will do there.
QString IndexingWords(const Indexing& x, std::size_t index) {
  // The text is the last of the cells, and the others are dropped, so an empty job is enough.
  if (InstalledLanguage() == Language::Russian) return QString::fromStdString(DivisionCells({}, x, index).back());
  switch (x.kind) {
    case IndexingKind::Simple: return HeadWords::Crank(x.simple[index]);
    case IndexingKind::Compound: return HeadWords::Compound(x.compound[index]);
    case IndexingKind::Differential: return HeadWords::Differential(x.differential[index]);
    case IndexingKind::None: return HeadWords::None(x);
  }
  return {};
}

}  // namespace shesteran
