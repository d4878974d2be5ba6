// The layout choice of the Расчет windows: it opens on the layout kept under
// calc/layout, keeps each choice at once, and takes a kept name it does not
// know for the main window's own method.

#include <QComboBox>
#include <QSettings>
#include <QtTest>

#include "support/ui/user_config_fixture.h"
#include "ui/layouts/layout_choice_box.h"

namespace shesteran::testing {

class LayoutChoiceBoxTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<UserConfigFixture> fixture;
  std::unique_ptr<QWidget> window;

  QSettings Kept() const { return {fixture->ConfigPath("shesteran/shesteran.ini"), QSettings::IniFormat}; }
  QComboBox* Box() { return MakeLayoutChoiceBox(fixture->main->dialogs, window.get()); }

 private slots:
  void init() {
    fixture = std::make_unique<UserConfigFixture>();
    window = std::make_unique<QWidget>();
  }
  void cleanup() {
    window.reset();
    fixture.reset();
  }

  void opensOnTheKeptLayout_data() {
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("index");
    QTest::newRow("nothing kept") << QString() << 0;
    QTest::newRow("idler") << "idler" << 1;
    QTest::newRow("three") << "three" << 2;
    QTest::newRow("any") << "any" << 3;
    QTest::newRow("unknown") << "six" << 0;
  }
  void opensOnTheKeptLayout() {
    QFETCH(QString, kept);
    QFETCH(int, index);
    if (!kept.isEmpty()) Kept().setValue("calc/layout", kept);
    QComboBox* box = Box();
    QCOMPARE(box->count(), 4);
    QCOMPARE(box->currentIndex(), index);
    QCOMPARE(ChosenLayout(*box), index == 0 ? std::nullopt : std::optional(static_cast<LayoutChoice>(index - 1)));
  }

  void keepsEveryChoiceAtOnce() {
    QComboBox* box = Box();
    QCOMPARE(box->itemText(1), QStringLiteral("через паразитное колесо"));
    box->setCurrentIndex(2);
    QCOMPARE(Kept().value("calc/layout").toString(), QStringLiteral("three"));
    box->setCurrentIndex(0);
    QVERIFY(!Kept().contains("calc/layout"));
    // Shown from the program, a layout is not a choice of the user's.
    ShowLayout(*box, LayoutChoice::Any);
    QCOMPARE(box->currentIndex(), 3);
    QVERIFY(!Kept().contains("calc/layout"));
  }
};

}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::LayoutChoiceBoxTest)
#include "layout_choice_box_test.moc"
