/*
 * Keeps a machine's dividing head as separate settings and puts it together again. Remember writes
 * the fields under the names that Recall reads, so both sides must change together. The ratio's
 * key marks that a head was kept: without it nothing else is read. A head that raises an
 * InputError comes back as nullopt, just like one never kept.
 */
#include "ui/dividing_head/head_memory.h"

#include "core/dividing_head/head_text.h"
#include "core/errors.h"
#include "ui/common/user_settings.h"
#include "ui/threads/machine_memory.h"

namespace shesteran {
namespace {

// No separator is added after the group, so MachineGroup has to end in its own "/".
QString Key(const QString& model, const char* name) {
  return MachineGroup(model) + QStringLiteral("head/") + QLatin1String(name);
}

// These words live in the user's file: if one is changed, MethodNamed reads the entries already
// stored as Any.
const char* MethodName(HeadMethod method) {
  switch (method) {
    case HeadMethod::Idler: return "idler";
    case HeadMethod::TwoPairs: return "two";
    case HeadMethod::Any: return "any";
  }
  return "any";
}

HeadMethod MethodNamed(const QString& name) {
  if (name == QLatin1String("idler")) return HeadMethod::Idler;
  if (name == QLatin1String("two")) return HeadMethod::TwoPairs;
  return HeadMethod::Any;
}

// The whole text, however long: a list of circles cut short would still read
// as circles. A list typed by hand without quotes reads as a list.
std::string ListText(const UserSettings& settings, const QString& key) {
  const QVariant value = settings.Value(key);
  // toString() of a list with several entries is empty, so 24, 25, 28 read as three entries are
  // joined back to "24,25,28" for the parsers.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QLatin1Char(',')).toStdString();
  return value.toString().toStdString();
}

}  // namespace

std::optional<DividingHead> HeadMemory::Recall(const QString& model, Dialogs& dialogs, QWidget* parent) {
  const UserSettings settings(dialogs, parent);
  if (!settings.Contains(Key(model, "ratio"))) return std::nullopt;
  // Settings edited by hand may hold anything: a head that does not read is
  // no head, and the built-in one stands.
  try {
    DividingHead head;
    head.ratio = ParseHeadRatio(settings.Text(Key(model, "ratio")).toStdString());
    head.plates = ParsePlates(ListText(settings, Key(model, "plates")));
    head.gears = ParseHeadGears(ListText(settings, Key(model, "gears")));
    head.method = MethodNamed(settings.Text(Key(model, "method")));
    head.oneIdlerTurnsWithCrank = settings.Value(Key(model, "oneIdlerTurnsWithCrank"), true).toBool();
    // toInt() gives 0 for text that is not a number and throws nothing, so a garbled sum reads the
    // same as an absent one.
    head.limits = {settings.Value(Key(model, "pairSumMin"), 0).toInt(),
                   settings.Value(Key(model, "pairSumMax"), 0).toInt()};
    // The parsers see one field each; this check sees the head as a whole, after every field is
    // set.
    CheckHead(head);
    return head;
  } catch (const InputError&) {
    return std::nullopt;
  }
}

void HeadMemory::Remember(const QString& model, const DividingHead& head, Dialogs& dialogs, QWidget* parent) {
  UserSettings settings(dialogs, parent);
  settings.SetValue(Key(model, "ratio"), head.ratio);
  settings.SetValue(Key(model, "plates"), QString::fromStdString(PlatesText(head.plates)));
  settings.SetValue(Key(model, "gears"), QString::fromStdString(GearsText(head.gears)));
  settings.SetValue(Key(model, "method"), QLatin1String(MethodName(head.method)));
  settings.SetValue(Key(model, "oneIdlerTurnsWithCrank"), head.oneIdlerTurnsWithCrank);
  settings.SetValue(Key(model, "pairSumMin"), head.limits.pairSumMin);
  settings.SetValue(Key(model, "pairSumMax"), head.limits.pairSumMax);
}

}  // namespace shesteran
