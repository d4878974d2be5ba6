// The windows in English, and the menu "Язык / Language" switching the open
// windows over. Each English check reads a few captions and a message.

#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "support/example_runs.h"
#include "support/ui/main_fixture.h"
#include "support/ui/screenshot.h"
#include "support/ui/user_config_fixture.h"
#include "ui/about/about_box.h"
#include "ui/common/program_language.h"
#include "ui/progress/progress_window.h"
#include "ui/settings/settings_dialog.h"

namespace shesteran::testing {

// Checks the captions, messages and results of the windows in English, and that the language menu
// changes windows that are already open. Most tests install a language first and then start the
// form, so the windows are built with its texts; the switching tests then trigger miRussian or
// miEnglish and wait for the captions to follow. The settings dialog is created here and lent to
// the form, and it uses the settings and dialogs of the fixture. It must therefore be destroyed
// before the fixture. The installed language outlives a test, so cleanup puts Russian back.
class MainLanguageTest : public QObject {
  Q_OBJECT

 private:
  // Owns the main fixture that f points to.
  std::unique_ptr<UserConfigFixture> fixture;  // the language chosen goes to a folder of its own
  // Not owned: it points into the fixture, is set anew by init and must not be used after cleanup.
  MainFixture* f = nullptr;
  // Declared last, so that even without cleanup it would be destroyed first, while the settings
  // and dialogs it refers to still exist.
  std::unique_ptr<TForm2> settingsDialog;

  // The language has to be installed before this call. The form receives only a pointer to the
  // dialog, and this class keeps the ownership.
  TForm1& StartWithSettings() {
    TForm1& form = f->Start();
    settingsDialog = std::make_unique<TForm2>(f->settings, f->dialogs);
    form.SetSettingsDialog(settingsDialog.get());
    return form;
  }
  // Gives nullptr if the settings dialog has no child of that name and type. It is needed because
  // names such as Edit5 and BitBtn1 occur in other windows too.
  template <typename T = QWidget>
  T* InSettings(const char* name) const {
    return settingsDialog->findChild<T*>(QLatin1String(name));
  }
  // With no dialog recorded this gives an empty string. Calling last() on an empty list would stop
  // the test program instead of failing one comparison.
  QString LastText() const { return f->dialogs.shown.isEmpty() ? QString() : f->dialogs.shown.last().text; }

 private slots:
  void init() {
    fixture = std::make_unique<UserConfigFixture>();
    f = fixture->main.get();
  }
  // The dialog goes first because it holds references into the fixture. Russian is installed last,
  // when no window is left to react to the change.
  void cleanup() {
    settingsDialog.reset();
    fixture.reset();
    InstallLanguage(Language::Russian);
  }

  void theMainWindowInEnglish() {
    InstallLanguage(Language::English);
    TForm1& form = f->Start();
    QCOMPARE(form.windowTitle(), QStringLiteral("Shesteran - [new]"));
    QCOMPARE(f->Find<QGroupBox>("IshData")->title(), QStringLiteral("Input"));
    QCOMPARE(f->Find<QRadioButton>("RGMetodItem1")->text(), QStringLiteral("for compound trains (two pairs)"));
    QCOMPARE(f->Button("Button4")->text(), QStringLiteral("Calculate"));
    QCOMPARE(f->Find<QMenu>("miCalc")->title(), QStringLiteral("&Calculate"));
    // What a gear-set file stores stays as it is.
    QCOMPARE(f->Edit("Edit3")->text(), QStringLiteral("неизвестно"));

    // 5 lies below the lower limit of 10, so the gear is refused with the message checked next.
    f->AddGears({"5"});
    QCOMPARE(LastText(),
             QStringLiteral("Input error!\rThe number of teeth of a gear must be a whole number from 10 to 250."));
    // No file name is queued, so the dialog counts as cancelled. Only the title and the filter it
    // was asked to show matter here.
    f->Action("miOpen")->trigger();
    QCOMPARE(f->dialogs.shown.last().title, QStringLiteral("Open a gear set file"));
    QCOMPARE(LastText(), QStringLiteral("Gear sets (*.pmz)|*.pmz"));
  }

  // The README's quick start in English; SHESTERAN_SCREENSHOT=<file.png>
  // keeps its picture (scripts/screenshot.sh renews docs/quick-start-en.png).
  void theQuickStartInEnglish() {
    InstallLanguage(Language::English);
    TForm1& form = f->Start();
    f->dialogs.nextFileNames = {QString::fromStdString(ExamplePath("feed-single-pair.pmz"))};
    f->Action("miOpen")->trigger();
    QCOMPARE(form.windowTitle(), QStringLiteral("Shesteran - [feed-single-pair]"));
    // A single pair 44/56 gives 0,785714285714286, which misses the wanted 0,8 by
    // 0,0142857142857143. The two unused gears of the second pair show as "none".
    f->Type("Edit5", "0,8");
    QTest::keyClick(f->Edit("Edit5"), Qt::Key_Return);
    QCOMPARE(f->Results(), (QStringList{"44", "56", "none", "none", "0,785714285714286", "0,0142857142857143"}));
    // Without a file name for the picture the test ends here, so an ordinary run does not depend
    // on the window becoming active.
    if (!ScreenshotFile().isEmpty()) {
      QTRY_VERIFY(form.isActiveWindow());
      QVERIFY(KeepScreenshot(form));
    }
  }

  void aCalculationInEnglish() {
    InstallLanguage(Language::English);
    TForm1& form = f->Start();
    // Numbers keep the program's decimal comma.
    f->AddGears({"24", "32"});
    // 24 + 32 = 56, so this one pair meshes. Its ratio 24/32 is 0,75, and the distance to the
    // wanted 0.5 is the 0,25 checked below, shown with a comma although a point was typed.
    f->Type("Edit2", "56");
    f->Type("Edit5", "0.5");
    QTest::mouseClick(f->Button("Button4"), Qt::LeftButton);
    QCOMPARE(f->Text("Label16"), QStringLiteral("0,25"));

    // These join the 24 and 32 already in the list. Eight gears and the two-pair method give a
    // search that opens the progress window.
    f->AddGears({"40", "45", "55", "56", "65", "96"});
    QTest::mouseClick(f->Find<QRadioButton>("RGMetodItem1"), Qt::LeftButton);
    f->Type("Edit5", "0,875");
    // Read inside the search's first processing of pending events, then cancelled.
    QString caption, progressTitle, progressLabel;
    // Set before the click, because the click returns only when the run has ended. The progress
    // window can be read only while the search is going on.
    QTimer::singleShot(0, &form, [&] {
      caption = form.windowTitle();
      auto* progress = form.findChild<TForm3*>();
      progressTitle = progress->windowTitle();
      progressLabel = progress->findChild<QLabel*>("Label1")->text();
      // Cancels the search, so the outcome below does not depend on which trains it would have
      // found.
      progress->findChild<QPushButton*>("BitBtn1")->click();
    });
    QTest::mouseClick(f->Button("Button4"), Qt::LeftButton);
    // Taken before any progress was made, hence 0 %. After the run the caption must lose this
    // addition, as the last check shows.
    QCOMPARE(caption, QStringLiteral("Shesteran - [new] (Calculating 0 %)"));
    QCOMPARE(progressTitle, QStringLiteral("Calculating. Please wait..."));
    QCOMPARE(progressLabel, QStringLiteral("Elapsed time:"));
    // A run cancelled before it found anything shows the same text as one that found no gears.
    QCOMPARE(f->Text("Label15"), QStringLiteral("No such gears"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Shesteran - [new]"));
  }

  void theSettingsDialogAndTheAboutBoxInEnglish() {
    InstallLanguage(Language::English);
    TForm1& form = StartWithSettings();
    QCOMPARE(settingsDialog->windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(InSettings<QGroupBox>("RadioGroup2")->title(), QStringLiteral("Search mode"));
    QCOMPARE(InSettings<QPushButton>("btSave")->text(), QStringLiteral("Save"));
    // The second radio button of the group. value(1) gives nullptr if there are fewer, where an
    // index past the end would be invalid.
    auto* item = InSettings<QGroupBox>("RadioGroup2")->findChildren<QRadioButton*>().value(1);
    QCOMPARE(item->text(), QStringLiteral("first within accuracy"));
    // A widget narrower than its size hint would cut its caption off.
    QVERIFY(item->width() >= item->sizeHint().width());
    QCOMPARE(InSettings<QPushButton>("BitBtn1")->text(), QStringLiteral("OK"));
    QCOMPARE(InSettings<QPushButton>("BitBtn2")->text(), QStringLiteral("Cancel"));
    // Runs inside the modal loop of the trigger below. "x" is not a number, so OK leads to the
    // message, and reject() then closes the dialog so that the trigger can return.
    QTimer::singleShot(0, settingsDialog.get(), [&] {
      InSettings<QLineEdit>("Edit5")->setText(QStringLiteral("x"));
      InSettings<QPushButton>("BitBtn1")->click();
      settingsDialog->reject();
    });
    f->Action("N5")->trigger();
    QCOMPARE(LastText(), QStringLiteral("The lower bound of the limit <=A/B<= is entered incorrectly."));

    QString aboutTitle, link, ok;
    // The About box exists only once its action has run, so its texts are read from inside its own
    // event loop, and it is closed there.
    QTimer::singleShot(0, &form, [&] {
      auto* about = form.findChild<TAboutBox*>();
      aboutTitle = about->windowTitle();
      link = about->findChild<QLabel*>("Label1")->text();
      ok = about->findChild<QPushButton*>("OKButton")->text();
      about->reject();
    });
    f->Action("N4")->trigger();
    QCOMPARE(aboutTitle, QStringLiteral("About"));
    // The label holds a link with its markup. Checking for the words between the brackets leaves
    // the target of the link out of the comparison.
    QVERIFY2(link.contains(QStringLiteral(">Write to the author<")), qPrintable(link));
    QCOMPARE(ok, QStringLiteral("OK"));
  }

  // Captions placed by hand were sized for the shorter English texts.
  void switchingToRussianShowsTheLongerCaptionsWhole() {
    InstallLanguage(Language::English);
    StartWithSettings();
    // The windows are already open with the English widths, so the widths have to be worked out
    // again during the switch, not only when a window is built.
    f->Action("miRussian")->trigger();
    // The captions may change only once the event loop has run, so the first check after a switch
    // waits. The ones after it can compare at once.
    QTRY_COMPARE(f->Text("Label14"), QStringLiteral("Передаточное отношение:"));
    // The casts give the list one element type, as a QLabel and a QRadioButton pointer have none
    // in common by themselves.
    for (QWidget* caption : {static_cast<QWidget*>(f->Find<QLabel>("Label14")),
                             static_cast<QWidget*>(f->Find<QRadioButton>("RGMetodItem0"))})
      QVERIFY2(caption->width() >= caption->sizeHint().width(), caption->objectName().toUtf8());
    QTRY_COMPARE(settingsDialog->windowTitle(), QStringLiteral("Настройки"));
    for (QRadioButton* item : InSettings<QGroupBox>("RadioGroup2")->findChildren<QRadioButton*>())
      QVERIFY2(item->width() >= item->sizeHint().width(), item->text().toUtf8());
  }

  void theMenuSwitchesTheOpenWindows() {
    InstallLanguage(Language::Russian);
    TForm1& form = StartWithSettings();
    f->AddGears({"20", "30"});
    // The only pair is 20 and 30 with the sum 50, so 49 leaves nothing to find and the result
    // field holds a text that can be translated.
    f->Type("Edit2", "49");  // no pair meshes
    f->Type("Edit5", "7");
    QTest::mouseClick(f->Button("Button4"), Qt::LeftButton);
    QCOMPARE(f->Text("Label15"), QStringLiteral("Таких колес нет"));
    QVERIFY(f->Action("miRussian")->isChecked());

    f->Action("miEnglish")->trigger();
    QTRY_COMPARE(form.windowTitle(), QStringLiteral("Shesteran - [new]"));
    QCOMPARE(ApplicationTitle(), QStringLiteral("Shesteran - [new]"));
    QCOMPARE(f->Find<QMenu>("N1")->title(), QStringLiteral("&File"));
    QCOMPARE(f->Find<QGroupBox>("GroupBox3")->title(), QStringLiteral("Results"));
    // The result of the earlier run is translated as well, without a new calculation. Results that
    // are texts must be treated like captions when the language changes.
    QCOMPARE(f->Text("Label15"), QStringLiteral("No such gears"));
    QTRY_COMPARE(settingsDialog->windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(InSettings<QGroupBox>("RadioGroup2")->title(), QStringLiteral("Search mode"));
    QCOMPARE(f->dialogs.shown.last().kind, QStringLiteral("plain"));
    QVERIFY2(LastText().startsWith(QStringLiteral("The language of the windows has been changed.")),
             qPrintable(LastText()));
    // Asks for the remembered choice, not the language of the windows, to show that the menu also
    // stored it.
    QCOMPARE(ChosenLanguage(f->dialogs, nullptr), Language::English);

    // Back to Russian: the program's texts again, byte for byte.
    f->Action("miRussian")->trigger();
    QTRY_COMPARE(form.windowTitle(), QStringLiteral("Шестеран - [new]"));
    // The saved caption is what the title goes back to after a run, so it has to follow the
    // language together with the title itself.
    QCOMPARE(form.SavedCaption(), QStringLiteral("Шестеран - [new]"));
    QCOMPARE(f->Find<QMenu>("miCalc")->title(), QStringLiteral("&Расчет"));
    QCOMPARE(f->Text("Label15"), QStringLiteral("Таких колес нет"));
    QTRY_COMPARE(settingsDialog->windowTitle(), QStringLiteral("Настройки"));
    // This button reads "Cancel" in Russian too, so switching back must not leave it with a
    // translated text.
    QCOMPARE(InSettings<QPushButton>("BitBtn2")->text(), QStringLiteral("Cancel"));
    QVERIFY(f->Action("miRussian")->isChecked());
    QCOMPARE(ChosenLanguage(f->dialogs, nullptr), Language::Russian);
  }
};

}  // namespace shesteran::testing

// Supplies main() and the application object that the windows need before the first slot runs.
QTEST_MAIN(shesteran::testing::MainLanguageTest)
#include "main_language_test.moc"
