#pragma once
// The program's own icon, rendered from its one picture (program_picture.h),
// and the name of its desktop entry.

#include <QIcon>
#include <QPixmap>
#include <QString>

#include "ui/common/program_picture.h"

namespace shesteran {

// The window icon's sizes, which the build renders into PNG resources.
inline constexpr int kWindowIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The About box picture, 32 x 32 pixels.
QPixmap ProgramIcon();

// The window icon at the usual sizes from 16 to 256 pixels.
QIcon ProgramWindowIcon();

// The resource that holds the window icon at one of kWindowIconSizes.
QString WindowIconResource(int size);

// Gives the application the file name of the installed desktop entry (without
// ".desktop"), which Wayland desktops take as the windows' application id to
// tie them to the menu entry and its icon. Called once the application exists.
void NameDesktopEntry();

}  // namespace shesteran
