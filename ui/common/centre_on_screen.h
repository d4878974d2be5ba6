#pragma once
// Windows of the program open at the centre of their screen.

#include <QScreen>
#include <QWidget>

namespace shesteran {

inline void CentreOnScreen(QWidget& window) {
  if (const QScreen* screen = window.screen()) {
    window.move(screen->availableGeometry().center() - window.rect().center());
  }
}

}  // namespace shesteran
