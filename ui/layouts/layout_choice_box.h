#pragma once
// The choice of layout that the windows of the menu "Расчет" share: the main
// window's own method, a train through an idler, three pairs, or the best of
// every layout. The choice is remembered in the user's settings (calc/layout),
// so every window that offers it opens on the last one chosen.

#include <optional>

#include "core/layouts/layout_calc.h"

class QComboBox;
class QWidget;

namespace shesteran {

class Dialogs;

// The four choices, in that order, on the stored one.
QComboBox* MakeLayoutChoiceBox(Dialogs& dialogs, QWidget* parent);

// Nothing for "как в главном окне".
std::optional<LayoutChoice> ChosenLayout(const QComboBox& box);
void ShowLayout(QComboBox& box, std::optional<LayoutChoice> layout);

}  // namespace shesteran
