#pragma once
// The program's own icon: a change gear, 32 x 32 pixels, drawn in a few plain
// colours (the program carries no image files).

#include <QPixmap>

namespace shesteran {

QPixmap ProgramIcon();

}  // namespace shesteran
