// The menu launcher's notice: shown once over the main window after it is
// open, then gone from the environment; without a notice nothing is shown.

#include <QtTest>

#include "support/ui/main_fixture.h"
#include "ui/common/start_notice.h"

namespace shesteran::testing {

class StartNoticeTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheNoticeOnceTheWindowIsOpen_data() {
    QTest::addColumn<bool>("set");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<int>("shown");
    QTest::newRow("a notice") << true << QStringLiteral("Шестеран запущен в домашней папке «/home/u»") << 1;
    QTest::newRow("empty") << true << QString() << 0;
    QTest::newRow("none") << false << QString() << 0;
  }
  void showsTheNoticeOnceTheWindowIsOpen() {
    QFETCH(bool, set);
    QFETCH(QString, notice);
    QFETCH(int, shown);
    if (set) {
      qputenv(kStartNoticeVariable, notice.toUtf8());
    } else {
      qunsetenv(kStartNoticeVariable);
    }
    MainFixture f;
    TForm1& form = f.Start();

    ShowStartNotice(f.dialogs, form);
    QVERIFY(!qEnvironmentVariableIsSet(kStartNoticeVariable));
    QCOMPARE(f.dialogs.Count("plain"), 0);  // not before the event loop has shown the window
    QCoreApplication::processEvents();
    QTRY_COMPARE(f.dialogs.Count("plain"), shown);
    if (shown) QCOMPARE(f.dialogs.shown.last().text, notice);
  }
};

}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::StartNoticeTest)
#include "start_notice_test.moc"
