#pragma once
// The application-wide busy cursor for the time of a command; restored when
// the command ends, also when it ends with an error.

#include <QApplication>

namespace shesteran {

class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace shesteran
