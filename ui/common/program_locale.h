#pragma once
// The locale in which the windows' own widgets (spin boxes, the progress bar)
// write and read numbers: the Russian one that the program's texts assume,
// digits 0 to 9 and the decimal comma, whatever locale the user runs, so that
// they write numbers as the rest of the program does.

#include <QLocale>

class QWidget;

namespace shesteran {

QLocale ProgramLocale();

// The widget and its children take numbers in the program's locale.
void UseProgramLocale(QWidget* widget);

}  // namespace shesteran
