// The window icon's sizes, rendered by the build into resources, are exactly
// what the picture gives when drawn at run time: a stale or lossy render, or a
// size the build left out, shows here.

#include <QtTest>

#include "ui/common/program_icon.h"

namespace shesteran::testing {

class ProgramIconTest : public QObject {
  Q_OBJECT

 private slots:
  void theBuildsRendersAreThePicture() {
    const QIcon icon = ProgramWindowIcon();
    QCOMPARE(icon.availableSizes().size(), std::size(kWindowIconSizes));
    for (int size : kWindowIconSizes) {
      const QImage drawn = ProgramIconImage(size).convertToFormat(QImage::Format_ARGB32);
      QCOMPARE(QImage(WindowIconResource(size)).convertToFormat(QImage::Format_ARGB32), drawn);
      QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32), drawn);
    }
  }
};

}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::ProgramIconTest)
#include "program_icon_test.moc"
