// What a screen reader reads of the program's own windows: every control
// that takes the focus has a name of its own in its window (the label
// beside it, completed where one label serves two controls, or its hint),
// and the captions shown stay as they are; the windows of the menu "Расчет"
// keep their access keys apart in English too.

#include <QtTest>

#include "support/ui/accessible_names.h"
#include "support/ui/main_fixture.h"
#include "ui/about/about_box.h"
#include "ui/common/program_language.h"
#include "ui/progress/progress_window.h"
#include "ui/settings/settings_dialog.h"

namespace shesteran::testing {

// The window `name` of a started main window.
QWidget* WindowNamed(MainFixture& f, const QString& name) {
  TForm1& form = f.Start();
  if (name == QLatin1String("settings dialog")) return new TForm2(f.settings, f.dialogs, &form);
  if (name == QLatin1String("progress window")) return new TForm3(&form);
  if (name == QLatin1String("About box")) return new TAboutBox(f.dialogs, &form);
  return &form;
}

class AccessibleNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { InstallLanguage(Language::Russian); }

  void everyControlHasANameOfItsOwn_data() {
    QTest::addColumn<QString>("window");
    for (const char* window : {"main window", "settings dialog", "progress window", "About box"})
      QTest::newRow(window) << QString::fromLatin1(window);
  }
  void everyControlHasANameOfItsOwn() {
    QFETCH(QString, window);
    MainFixture f;
    const QStringList faults = UnnamedControls(WindowNamed(f, window));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
  }

  // Each window's access keys as its English captions give them; a
  // translation chooses its own letters, so two captions can meet on one.
  void accessKeysApartInEnglish_data() {
    QTest::addColumn<QString>("item");
    for (const char* item :
         {"miThreads", "miChart", "miAlternatives", "miHobbing", "miThirdPair", "miDividingHead", "miCheckTrain"})
      QTest::newRow(item) << QString::fromLatin1(item);
  }
  void accessKeysApartInEnglish() {
    QFETCH(QString, item);
    InstallLanguage(Language::English);
    MainFixture f;
    TForm1& form = f.Start();
    f.AddGears({"20", "30", "40", "50", "60", "70", "80"});
    f.Type("Edit5", "0,5");
    const QWidgetList before = QApplication::topLevelWidgets();
    f.Action(qPrintable(item))->trigger();
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != &form && w->isVisible() && !before.contains(w)) window = w;
    QVERIFY2(window, qPrintable(f.dialogs.shown.isEmpty() ? item : f.dialogs.shown.last().text));
    const QStringList faults = AccessKeyFaults(window);
    QVERIFY2(faults.isEmpty(), qPrintable(window->objectName() + ": " + faults.join(QStringLiteral("\n"))));
  }

  // The names that once were the group's, not the label's.
  void mainWindowFieldsAreNamedAfterTheirLabels() {
    MainFixture f;
    f.Start();
    QCOMPARE(AccessibleName(f.Edit("Edit3")), QStringLiteral("Модель станка"));
    QCOMPARE(AccessibleName(f.Edit("Edit4")), QStringLiteral("Тип гитары"));
    QCOMPARE(AccessibleName(f.Edit("Edit1")), QStringLiteral("Новая шестерня"));
  }
};

}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::AccessibleNamesTest)
#include "accessible_names_test.moc"
