#pragma once
// What the save dialogs of the added windows decide around the dialog itself:
// the format from the chosen filter and its suffix, a name proposed from what
// is saved, and the folder last used for each kind of file (the user
// settings' files/<kind>/folder).

#include <QString>
#include <QStringList>

#include "ui/common/dialogs.h"

class QWidget;

namespace shesteran {

class UserSettings;

// The suffix of a filter entry's first pattern: "svg" for "Рисунок SVG
// (*.svg)", "csv" for "*.csv"; none where the pattern takes any name.
QString FilterSuffix(const QString& filter);
// The typed name, with the filter's suffix where the name has none.
QString WithFilterSuffix(const QString& fileName, const QString& filter);

// A file name made of `parts` (the machine model, the job or train): the
// parts that are not blank, joined by a space, every character that a file
// name cannot hold on the desktops a file may travel to replaced by "_",
// cut to a length every file system takes. `fallback` where nothing is left.
QString ProposedFileName(const QStringList& parts, const QString& fallback);

// The folder last used for files of `kind` while it is still a folder, else
// the current one.
QString LastFolder(const UserSettings& settings, const QString& kind);
void KeepFolder(UserSettings& settings, const QString& kind, const QString& fileName);

// The save dialog, started in the last folder of `kind` at `proposedName`
// (without a suffix: the first entry's is added);
// the folder of a chosen file becomes the last one. No file when the user
// cancelled.
ChosenFile AskSaveFile(Dialogs& dialogs, QWidget* parent, const QString& kind, const QString& title,
                       const QString& filter, const QString& proposedName);

}  // namespace shesteran
