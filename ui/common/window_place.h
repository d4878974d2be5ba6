#pragma once
// Where the added windows open and how their splitters and columns stand: what
// the user left them at, kept in the user's settings (windows/<key>/...) and
// used again only as far as it fits the screen the window opens on, so that
// no button ends up off a smaller or more strongly scaled screen.

#include <QRect>
#include <QSize>
#include <QString>

class QHeaderView;
class QSplitter;
class QWidget;

namespace shesteran {

class Dialogs;

// Gives `window` its remembered geometry (windows/<key>/geometry) cut to the
// available geometry of its screen and moved onto it; without one, the
// `preferred` size cut to that geometry, centred. Call it before the window
// is shown. What goes wrong with the settings file is told through `dialogs`.
void RestorePlace(Dialogs& dialogs, QWidget& window, const QString& key, QSize preferred);
// Remembers the window's geometry; call it when the window closes or hides.
void KeepPlace(Dialogs& dialogs, const QWidget& window, const QString& key);

// The splitter's sizes (windows/<key>/splitter), used only where they fit
// the splitter's panes.
void RestoreSplitter(Dialogs& dialogs, QSplitter& splitter, const QString& key);
void KeepSplitter(Dialogs& dialogs, const QSplitter& splitter, const QString& key);

// The widths of the header's sections (windows/<key>/columns); a column the
// list does not have, or a width of nothing, is left as it is.
void RestoreColumns(Dialogs& dialogs, QHeaderView& header, const QString& key);
void KeepColumns(Dialogs& dialogs, const QHeaderView& header, const QString& key);

// The part of `wanted` that fits `available`: cut to its size, moved inside it.
QRect FitInto(QRect wanted, const QRect& available);

}  // namespace shesteran
