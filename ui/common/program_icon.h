#pragma once
// The program's own icon, rendered from its one picture: the SVG file that is
// also installed for the desktop (held here as the resource kProgramIconResource),
// and the name of its desktop entry.

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace shesteran {

inline constexpr const char* kProgramIconResource = ":/shesteran.svg";

// The picture at size x size pixels on a transparent ground.
QImage ProgramIconImage(int size);

// The About box picture, 32 x 32 pixels.
QPixmap ProgramIcon();

// The window icon at the usual sizes from 16 to 256 pixels.
QIcon ProgramWindowIcon();

// Gives the application the file name of the installed desktop entry (without
// ".desktop"), which Wayland desktops take as the windows' application id to
// tie them to the menu entry and its icon. Called once the application exists.
void NameDesktopEntry();

}  // namespace shesteran
