#include "ui/common/program_icon.h"

#include <QGuiApplication>

#include "ui/common/window_icon_engine.h"

namespace shesteran {

QPixmap ProgramIcon() { return QPixmap::fromImage(ProgramIconImage(32)); }

// The sizes were rendered from the picture by the build (kWindowIconSizes), so
// the start-up reads small PNG files instead of drawing the SVG seven times,
// and only when a size is asked for.
QIcon ProgramWindowIcon() { return QIcon(new WindowIconEngine); }

QString WindowIconResource(int size) { return QStringLiteral(":/window_icon/%1.png").arg(size); }

// SHESTERAN_APP_ID comes from the build, which names the desktop entry after it.
void NameDesktopEntry() { QGuiApplication::setDesktopFileName(QStringLiteral(SHESTERAN_APP_ID)); }

}  // namespace shesteran
