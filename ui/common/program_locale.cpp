/*
 * Builds one fixed locale, independent of the system's, and applies it to widgets.
 */
#include "ui/common/program_locale.h"

#include <QWidget>

namespace shesteran {

QLocale ProgramLocale() { return QLocale(QLocale::Russian, QLocale::Russia); }

void UseProgramLocale(QWidget* widget) { widget->setLocale(ProgramLocale()); }

}  // namespace shesteran
