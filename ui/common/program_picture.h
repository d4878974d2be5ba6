#pragma once
// The program's one picture, the SVG file that is also installed for the
// desktop (held here as the resource kProgramIconResource), rendered at any
// size. Kept apart from the windows so that the build can render the window
// icon's sizes before the windows exist.

#include <QImage>

namespace shesteran {

inline constexpr const char* kProgramIconResource = ":/shesteran.svg";

// The picture at size x size pixels on a transparent ground.
QImage ProgramIconImage(int size);

}  // namespace shesteran
