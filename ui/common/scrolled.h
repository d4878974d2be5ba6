#pragma once
// A window's controls in a frameless scroll area, so that the window fits a
// screen smaller than the controls' least size and nothing is out of reach.

class QLayout;
class QScrollArea;
class QWidget;

namespace shesteran {

// A scroll area in `parent` showing `content`; it takes no focus of its own.
QScrollArea* Scrolled(QLayout* content, QWidget* parent);

}  // namespace shesteran
