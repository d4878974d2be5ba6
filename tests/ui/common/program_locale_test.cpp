// Under a user's locale whose numbers differ from the program's (ps_AF: the
// two-byte Arabic decimal separator, Eastern Arabic digits), for the C library
// and for Qt alike, the windows show every number as under the C locale:
// the results of a calculation, the progress bar, the threads dialog, the
// list of Варианты and the module of its picture.

#include <QDoubleSpinBox>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

#include <clocale>
#include <cstdlib>

#include "support/ui/user_config_fixture.h"
#include "ui/alternatives/alternatives_window.h"
#include "ui/threads/thread_dialog.h"

namespace shesteran::testing {

class ProgramLocaleTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<UserConfigFixture> fixture;
  MainFixture* f = nullptr;

  // The text of a spin box's text box.
  static QString Shown(QAbstractSpinBox* box) { return box->findChild<QLineEdit*>()->text(); }

 private slots:
  // The locales of tests/support/make_locales.sh, which ctest makes first.
  void initTestCase() {
    const char* folder = std::getenv("SHESTERAN_TEST_LOCALES");
    QVERIFY2(folder, "SHESTERAN_TEST_LOCALES names no folder");
    setenv("LOCPATH", folder, 1);
    QVERIFY(std::setlocale(LC_ALL, "ps_AF.UTF-8"));
    QLocale::setDefault(QLocale(QStringLiteral("ps_AF")));
    QVERIFY(QLocale().toString(12) != QStringLiteral("12"));
  }
  void cleanupTestCase() {
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, "C");
  }
  void init() {
    fixture = std::make_unique<UserConfigFixture>();
    f = fixture->main.get();
  }
  void cleanup() { fixture.reset(); }

  void numbersAreWrittenAsUnderTheCLocale() {
    f->Start();
    f->AddGears({"24", "32", "40", "45", "55", "56", "65", "96"});
    QTest::mouseClick(f->Find<QRadioButton>("RGMetodItem1"), Qt::LeftButton);
    f->Type("Edit5", "0.875");
    QTest::mouseClick(f->Button("Button4"), Qt::LeftButton);
    QCOMPARE(f->Results(), QStringList({"40", "56", "55", "45", "0,873015873015873", "0,00198412698412698"}));
    auto* bar = f->form->findChild<QProgressBar*>("Gauge1");
    QVERIFY(bar);
    QProgressBar plain;
    plain.setLocale(QLocale::c());
    plain.setRange(bar->minimum(), bar->maximum());
    plain.setValue(bar->value());
    QCOMPARE(bar->text(), plain.text());

    f->Action("miThreads")->trigger();
    auto* threads = f->form->findChild<ThreadDialog*>();
    threads->findChild<QSpinBox*>("SpinStarts")->setValue(12);
    QCOMPARE(Shown(threads->findChild<QSpinBox*>("SpinStarts")), QStringLiteral("12"));
    QCOMPARE(threads->findChild<QLabel*>("LabelDecimal")->text(), QStringLiteral("2"));  // 1 mm × 12 on 6 mm
    threads->reject();

    f->Action("miAlternatives")->trigger();
    auto* alternatives = f->form->findChild<AlternativesWindow*>();
    QCOMPARE(Shown(alternatives->findChild<QSpinBox*>("EditCount")), QStringLiteral("50"));
    auto* table = alternatives->findChild<QTableView*>("TableTrains");
    QCOMPARE(table->model()->index(0, 5).data().toString(), QStringLiteral("0,873016"));
    QCOMPARE(Shown(alternatives->findChild<QDoubleSpinBox*>("EditModule")), QStringLiteral("2,00"));
  }
};

}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::ProgramLocaleTest)
#include "program_locale_test.moc"
