// Writes the program's icon as a PNG file of SIZE x SIZE pixels, so that the
// installed icons come from the same picture, rendered by the same code, as the
// window icon.
//
//   shesteran_render_icon SIZE FILE.png

#include <QImageWriter>
#include <QString>
#include <cstdio>

#include "ui/common/program_picture.h"

int main(int argc, char* argv[]) {
  bool ok = false;
  const int size = argc == 3 ? QString::fromLocal8Bit(argv[1]).toInt(&ok) : 0;
  if (!ok || size < 1) {
    std::fprintf(stderr, "usage: shesteran_render_icon SIZE FILE.png\n");
    return 64;
  }
  QImageWriter writer(QString::fromLocal8Bit(argv[2]), "png");
  if (!writer.write(shesteran::ProgramIconImage(size))) {
    std::fprintf(stderr, "shesteran_render_icon: %s: %s\n", argv[2], qPrintable(writer.errorString()));
    return 1;
  }
  return 0;
}
