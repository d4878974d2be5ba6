#pragma once
// What the layouts keep in the user's settings file: the layout the windows of
// the menu "Расчет" search with (calc/layout) and the third pair's limits
// (calc/pair3, as the text --pair3 takes), never in the program's own files.

#include <QString>

#include <optional>

#include "core/layouts/layout_calc.h"

class QWidget;

namespace shesteran {

class Dialogs;

// The layout of the windows: nothing for the main window's own method.
std::optional<LayoutChoice> StoredLayout(Dialogs& dialogs, QWidget* parent);
void StoreLayout(Dialogs& dialogs, QWidget* parent, std::optional<LayoutChoice> layout);

// SUMMIN;SUMMAX;RATIOMIN;RATIOMAX;K3;K4, empty fields for the defaults; a
// stored text that does not read as that gives the defaults.
QString StoredThirdPair(Dialogs& dialogs, QWidget* parent);
void StoreThirdPair(Dialogs& dialogs, QWidget* parent, const QString& text);

}  // namespace shesteran
