#include "ui/common/save_choice.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "ui/common/user_settings.h"

namespace shesteran {
namespace {

// Cyrillic takes two bytes a character in UTF-8, and names of 255 bytes are
// the limit of the common file systems; the suffix still has to fit.
constexpr qsizetype kLongestName = 100;

QString FolderKey(const QString& kind) { return QStringLiteral("files/") + kind + QStringLiteral("/folder"); }

}  // namespace

QString FilterSuffix(const QString& filter) {
  static const QRegularExpression pattern(QStringLiteral("\\*\\.([^\\s;()*?]+)"));
  return pattern.match(filter).captured(1);
}

QString WithFilterSuffix(const QString& fileName, const QString& filter) {
  const QString suffix = FilterSuffix(filter);
  if (fileName.isEmpty() || suffix.isEmpty() || !QFileInfo(fileName).suffix().isEmpty()) return fileName;
  return fileName + QLatin1Char('.') + suffix;
}

QString ProposedFileName(const QStringList& parts, const QString& fallback) {
  QStringList kept;
  for (const QString& part : parts)
    if (!part.trimmed().isEmpty()) kept << part.simplified();
  QString name = kept.join(QLatin1Char(' '));
  for (QChar& c : name)
    if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c)) c = QLatin1Char('_');
  // A leading dot would hide the file, trailing dots and spaces are dropped
  // by some desktops.
  while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
  name = name.left(kLongestName);
  while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' '))) name.chop(1);
  return name.isEmpty() ? fallback : name;
}

QString LastFolder(const UserSettings& settings, const QString& kind) {
  const QString folder = settings.Value(FolderKey(kind)).toString();
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::currentPath();
}

void KeepFolder(UserSettings& settings, const QString& kind, const QString& fileName) {
  settings.SetValue(FolderKey(kind), QFileInfo(fileName).absolutePath());
}

ChosenFile AskSaveFile(Dialogs& dialogs, QWidget* parent, const QString& kind, const QString& title,
                       const QString& filter, const QString& proposedName) {
  // The proposal carries the suffix of the first entry always: a model such as
  // "16К20.01" would otherwise pass for a name with a suffix of its own.
  const QString suffix = FilterSuffix(filter.section(QLatin1Char('|'), 0, 1));
  const QString name = suffix.isEmpty() ? proposedName : proposedName + QLatin1Char('.') + suffix;
  const QString start = QDir(LastFolder(UserSettings(dialogs, parent), kind)).filePath(name);
  ChosenFile chosen = dialogs.SaveFileAs(parent, title, filter, start);
  if (chosen.fileName.isEmpty()) return {};
  chosen.fileName = WithFilterSuffix(chosen.fileName, chosen.filter);
  UserSettings settings(dialogs, parent);
  KeepFolder(settings, kind, chosen.fileName);
  return chosen;
}

}  // namespace shesteran
