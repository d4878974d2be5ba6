// "Третья пара": the menu item, the limits kept in the user's settings under
// calc/pair3 as --pair3 reads them, and a field that is no number refused
// with the central error report, keeping what was kept before.

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QtTest>

#include "support/ui/accessible_names.h"
#include "support/ui/user_config_fixture.h"
#include "ui/common/program_language.h"
#include "ui/layouts/third_pair_dialog.h"

namespace shesteran::testing {

// Works the dialog through the main window: the menu item opens it, Dialog, Field and Fill reach
// it and its line edits, and Kept looks up what was stored in the settings file rather than in the
// dialog. Tests call Start and trigger the menu item before they touch a field. Each test gets a
// new fixture, so its first opening finds nothing stored.
class ThirdPairDialogTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<UserConfigFixture> fixture;
  // Borrowed from fixture, which owns it: set in init and not to be used once cleanup has reset
  // the fixture.
  MainFixture* f = nullptr;

  ThirdPairDialog* Dialog() const { return f->form->findChild<ThirdPairDialog*>(); }
  QLineEdit* Field(const char* name) const { return Control<QLineEdit>(Dialog(), name); }
  // A missing key gives a null string, which compares equal to QString(); the tests use that for
  // "nothing kept".
  QString Kept() const {
    return QSettings(fixture->ConfigPath("shesteran/shesteran.ini"), QSettings::IniFormat)
        .value("calc/pair3")
        .toString();
  }
  // Needs six values in the order of names, as the loop reads values[0] to values[5]; an empty
  // string clears its field.
  void Fill(const QStringList& values) {
    const char* names[] = {"EditSumMin", "EditSumMax", "EditRatioMin", "EditRatioMax", "EditK3", "EditK4"};
    for (int i = 0; i < 6; ++i) Field(names[i])->setText(values[i]);
  }

 private slots:
  void init() {
    fixture = std::make_unique<UserConfigFixture>();
    f = fixture->main.get();
  }
  void cleanup() {
    fixture.reset();
    // Puts Russian back after theDialogInEnglish, so tests that compare Russian text do not depend
    // on the order they run in.
    InstallLanguage(Language::Russian);
  }

  void keepsTheLimitsAndShowsThemAgain() {
    f->Start();
    QCOMPARE(f->Action("miThirdPair")->text(), QStringLiteral("Третья &пара..."));
    f->Action("miThirdPair")->trigger();
    QVERIFY(Dialog() && Dialog()->isVisible());
    // Nothing kept yet: every field empty, for its default.
    QCOMPARE(Dialog()->LimitsText(), QStringLiteral(";;;;;"));
    Fill({"60", "200", "0,5", "2", "", "35"});
    Control<QPushButton>(Dialog(), "ButtonOK")->click();
    QVERIFY(!Dialog()->isVisible());
    // The empty fifth field keeps its place between the semicolons, and the decimal comma stays as
    // typed.
    QCOMPARE(Kept(), QStringLiteral("60;200;0,5;2;;35"));
    QVERIFY(f->dialogs.shown.isEmpty());

    f->Action("miThirdPair")->trigger();
    QCOMPARE(Field("EditRatioMin")->text(), QStringLiteral("0,5"));
    QCOMPARE(Dialog()->LimitsText(), QStringLiteral("60;200;0,5;2;;35"));
  }

  void refusesAFieldThatIsNoNumber() {
    f->Start();
    f->Action("miThirdPair")->trigger();
    Fill({"60", "x", "", "", "", ""});
    Control<QPushButton>(Dialog(), "ButtonOK")->click();
    QVERIFY(Dialog()->isVisible());
    QCOMPARE(f->dialogs.shown.size(), 1);
    QCOMPARE(f->dialogs.shown.front().kind, QStringLiteral("error"));
    QVERIFY(f->dialogs.shown.front().text.contains("SUMMAX"));
    // The valid 60 is not stored either: one bad field holds back the whole set.
    QCOMPARE(Kept(), QString());
  }

  void theDialogInEnglish() {
    InstallLanguage(Language::English);
    f->Start();
    QCOMPARE(f->Action("miThirdPair")->text(), QStringLiteral("Third &pair..."));
    f->Action("miThirdPair")->trigger();
    QCOMPARE(Dialog()->windowTitle(), QStringLiteral("Third pair"));
    QCOMPARE(Control<QPushButton>(Dialog(), "ButtonCancel")->text(), QStringLiteral("&Cancel"));
    QCOMPARE(Field("EditK3")->placeholderText(), QStringLiteral("equal to K1"));
    QStringList labels;
    for (const QLabel* label : Dialog()->findChildren<QLabel*>()) labels << label->text();
    QVERIFY2(labels.contains(QStringLiteral("Clearance K&4:")), qPrintable(labels.join('|')));
    Fill({"60", "x", "", "", "", ""});
    Control<QPushButton>(Dialog(), "ButtonOK")->click();
    QVERIFY(f->dialogs.shown.front().text.contains("SUMMAX"));
  }

  void namesAccessKeysAndEscape() {
    f->Start();
    f->Action("miThirdPair")->trigger();
    QCOMPARE(UnnamedControls(Dialog()).join("; "), QString());
    QCOMPARE(AccessKeyFaults(Dialog()).join("; "), QString());
    // The window system may activate the dialog late, so this waits before the tab order and key
    // checks.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Dialog()));
    // Seven steps from the first field give eight names, the starting field included.
    QCOMPARE(TabChain(Field("EditSumMin"), 7),
             QStringLiteral("EditSumMin EditSumMax EditRatioMin EditRatioMax EditK3 EditK4 "
                            "ButtonOK ButtonCancel"));
    Field("EditSumMin")->setText(QStringLiteral("60"));
    QTest::keyClick(Field("EditSumMin"), Qt::Key_Escape);
    QVERIFY(!Dialog()->isVisible());
    QCOMPARE(Kept(), QString());  // Escape keeps nothing
  }
};

}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::ThirdPairDialogTest)
#include "third_pair_dialog_test.moc"
