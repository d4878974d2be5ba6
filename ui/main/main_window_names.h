#pragma once
// The names screen readers give the main window's fields and buttons: the
// label beside a field or its hint, never the group it stands in. They are
// never shown, so the window's captions stay as they are.

class QWidget;

namespace shesteran {

void NameMainWindowControls(QWidget& form);

}  // namespace shesteran
