// The File and Help menus: Open, Save as, New, the recent files, start-up
// and shut-down, the settings dialog and the About box.

#include <QClipboard>
#include <QDialog>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "data/config/config_file.h"
#include "data/gear_set/gear_set.h"
#include "data/recent_files/recent_files.h"
#include "support/ui/main_fixture.h"
#include "ui/about/about_box.h"
#include "ui/common/qt_dialogs.h"
#include "ui/settings/settings_dialog.h"

namespace shesteran::testing {

// Drives the main window through its menu actions and checks both what the user sees and what is
// left on disk. A typical test writes the files it needs, starts the window, queues answers for
// the file or question dialog in f->dialogs and then triggers an action. The dialogs asked for are
// recorded in f->dialogs.shown, from which the checks read kind, title and text. Order matters:
// files read at start-up must exist before Start, and an answer must be queued before the action
// that uses it. Where a real modal dialog opens, a zero timer set beforehand acts inside its event
// loop and closes it again.
class MainFilesTest : public QObject {
  Q_OBJECT

 private:
  // Rebuilt for each test and each data row, so no window, queued answer or recorded dialog
  // carries over. f->form is usable only after Start.
  std::unique_ptr<MainFixture> f;

  // Joins the entries in the order the form holds them, without sorting here, so a comparison also
  // checks the order: a file with 100 and then 020 must give "020 100". An empty list gives an
  // empty string.
  QString Gears() const {
    QStringList entries;
    for (const std::string& e : f->form->Gears().Entries()) entries << QString::fromStdString(e);
    return entries.join(' ');
  }
  // Hidden items are skipped, so the length of the result is the number of recent files on show,
  // and the position in it is the position in the menu.
  QStringList RecentMenu() const {
    QStringList captions;
    for (const char* name : {"mifi1", "mifi2", "mifi3"}) {
      if (f->Action(name)->isVisible()) captions << f->Action(name)->text();
    }
    return captions;
  }
  // The name is queued first because trigger() runs the whole command, the file dialog included,
  // before it returns. Callers can therefore check the outcome on the next line.
  void Open(const QString& fileName) const {
    f->dialogs.nextFileNames = {fileName};
    f->Action("miOpen")->trigger();
  }

 private slots:
  void init() { f = std::make_unique<MainFixture>(); }
  void cleanup() { f.reset(); }

  void openShowsTheGearSetAndKeepsTheMethod() {
    // The lines of a gear-set file are the machine model, the train type, the meshing sum and then
    // one gear per line. The gears are out of order here to show that loading sorts them.
    const QString lathe = f->WriteLines("LATHE.PMZ", {"M1", "T2", "77", "100", "020"});
    TForm1& form = f->Start();
    // The second method is chosen before the file is opened, so that the later checks can tell a
    // kept method from the default one.
    QTest::mouseClick(f->Find<QRadioButton>("RGMetodItem1"), Qt::LeftButton);
    f->AddGears({"30"});
    f->Type("Edit1", "45");
    f->Type("Edit5", "1,5");
    f->Edit("Edit5")->setText("1,5");
    // Puts a fake result in place, since no calculation has run. Without it the check for six "-"
    // would pass even if opening a file left old results standing.
    f->Find<QLabel>("Label8")->setText("40");
    Open(lathe);

    QCOMPARE(f->dialogs.shown.first().kind, QStringLiteral("open"));
    QCOMPARE(f->dialogs.shown.first().title, QStringLiteral("Открытие файла с  набором шестерен"));
    QCOMPARE(f->dialogs.shown.first().text, QStringLiteral("Наборы шестерен (*.pmz)|*.pmz"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Шестеран - [LATHE]"));
    QCOMPARE(ApplicationTitle(), QStringLiteral("Шестеран - [LATHE]"));
    QCOMPARE(form.SavedCaption(), QStringLiteral("Шестеран - [LATHE]"));
    QCOMPARE(f->Edit("Edit3")->text(), QStringLiteral("M1"));
    QCOMPARE(f->Edit("Edit4")->text(), QStringLiteral("T2"));
    QCOMPARE(f->Edit("Edit2")->text(), QStringLiteral("77"));
    QCOMPARE(Gears(), QStringLiteral("020 100"));
    QCOMPARE(f->Edit("Edit1")->text(), QString());
    QCOMPARE(f->Edit("Edit5")->text(), QString());
    QCOMPARE(f->Results(), QStringList(6, QStringLiteral("-")));
    QVERIFY(f->Find<QRadioButton>("RGMetodItem1")->isChecked());
    // The meshing sum is loaded as "77" although its field is disabled: the method kept from
    // before the opening does not use it.
    QVERIFY(!f->Edit("Edit2")->isEnabled());
    QCOMPARE(RecentMenu(), QStringList{"LATHE.PMZ"});
    QVERIFY(f->Action("mifi0")->isVisible());
  }

  void aMissingFileIsReportedAndChangesNothing() {
    TForm1& form = f->Start();
    f->AddGears({"30"});
    Open(f->Path("gone.pmz"));
    QCOMPARE(f->dialogs.Count("error"), 1);
    // The error box carries the window's caption as its title, and that caption must still be the
    // one from before the failed opening.
    QCOMPARE(f->dialogs.shown.last().title, QStringLiteral("Шестеран - [new]"));
    QCOMPARE(f->dialogs.shown.last().text, QStringLiteral("File not found."));
    QCOMPARE(form.windowTitle(), QStringLiteral("Шестеран - [new]"));
    QCOMPARE(Gears(), QStringLiteral("030"));
    QCOMPARE(RecentMenu(), QStringList());

    // An empty queue is how the fixture plays a cancelled file dialog. The error count must stay
    // at 1, so a cancel is not taken for a missing file.
    f->dialogs.nextFileNames.clear();  // the user cancels
    f->Action("miOpen")->trigger();
    QCOMPARE(f->dialogs.Count("error"), 1);
  }

  void theRecentMenuKeepsTheLastThree() {
    f->Start();
    const QString a = f->WriteLines("a.pmz", {"A"}), b = f->WriteLines("b.pmz", {"B"});
    const QString c = f->WriteLines("c.pmz", {"C"}), d = f->WriteLines("d.txt", {"D"});
    // Four files go through three places. Each new one enters at the top, so a, the oldest, drops
    // out and d, c, b remain.
    for (const QString& name : {a, b, c, d}) Open(name);
    // A caption is the base name with ".PMZ" added, whatever the real extension: d.txt shows as
    // "d.PMZ".
    QCOMPARE(RecentMenu(), (QStringList{"d.PMZ", "c.PMZ", "b.PMZ"}));

    // Choosing an entry moves it to the top instead of adding it twice: d, c, b becomes b, d, c.
    f->Action("mifi3")->trigger();  // b
    QCOMPARE(f->Edit("Edit3")->text(), QStringLiteral("B"));
    QCOMPARE(f->form->windowTitle(), QStringLiteral("Шестеран - [b]"));
    QCOMPARE(RecentMenu(), (QStringList{"b.PMZ", "d.PMZ", "c.PMZ"}));

    // After the move c holds the third place. Its file is deleted while the menu still lists it,
    // so the next trigger must fail, leaving the menu order and the loaded set as they were.
    QFile::remove(c);
    f->Action("mifi3")->trigger();
    QCOMPARE(f->dialogs.shown.last().text, QStringLiteral("File not found."));
    QCOMPARE(RecentMenu(), (QStringList{"b.PMZ", "d.PMZ", "c.PMZ"}));
    QCOMPARE(f->Edit("Edit3")->text(), QStringLiteral("B"));
  }

  void anAmpersandInANameIsShownAsItStands() {
    f->Start();
    Open(f->WriteLines("R&D.pmz", {"R"}));
    QCOMPARE(RecentMenu(), QStringList{"R&&D.PMZ"});  // Qt shows "&&" as one "&", no access key
    // Opening from the menu has to go by the remembered path. The caption, with its doubled
    // ampersand and changed extension, names no existing file.
    f->Action("mifi1")->trigger();
    QCOMPARE(f->Edit("Edit3")->text(), QStringLiteral("R"));
  }

  void saveAsWritesTheFieldsAndNamesTheWindow() {
    TForm1& form = f->Start();
    f->Edit("Edit3")->setText("Токарный 1К62");
    f->Type("Edit2", "120");
    f->AddGears({"25", "100", "20"});
    // The name is given without an extension, and the same name is used below to read the file
    // back. Only the menu caption gains ".PMZ".
    f->dialogs.nextFileNames = {f->Path("lathe")};
    f->Action("miSave")->trigger();

    QCOMPARE(f->dialogs.shown.last().kind, QStringLiteral("save"));
    QCOMPARE(f->dialogs.shown.last().title, QStringLiteral("Сохранение файла с  набором шестерен"));
    QCOMPARE(f->dialogs.shown.last().text, QStringLiteral("Наборы шестерен (*.pmz)|*.pmz"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Шестеран - [lathe]"));
    QCOMPARE(RecentMenu(), QStringList{"lathe.PMZ"});
    // A null override cursor means that a cursor set during the save has been taken off again. The
    // cancelled save below must leave the same state.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    GearSet saved;
    LoadGearSet(f->Path("lathe").toStdString(), saved);
    QCOMPARE(QString::fromStdString(saved.machineModel), QStringLiteral("Токарный 1К62"));
    // Edit4 was never touched, so the text a new gear set starts with is what gets saved.
    QCOMPARE(QString::fromStdString(saved.trainType), QStringLiteral("неизвестно"));
    QCOMPARE(QString::fromStdString(saved.meshingSum), QStringLiteral("120"));
    // The gears were entered as 25, 100, 20. They are stored with three digits and in ascending
    // order.
    QCOMPARE(saved.gears.Entries(), (std::vector<std::string>{"020", "025", "100"}));

    // The name queued for the first save must not serve the second one as well, so the queue is
    // emptied.
    f->dialogs.nextFileNames.clear();  // cancelled: nothing happens
    f->Action("miSave")->trigger();
    QCOMPARE(form.windowTitle(), QStringLiteral("Шестеран - [lathe]"));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  // The file is Windows-1251: a character without a byte there would be
  // saved as "?", and the model would then no longer find what was
  // remembered for it.
  void aSaveThatCannotKeepEveryCharacterAsksFirst() {
    TForm1& form = f->Start();
    // The two fields hold one unsuitable character each, so the question has to gather them from
    // both: ü from the model first, then ä from the train type.
    f->Edit("Edit3")->setText("Drehbank Müller");
    f->Edit("Edit4")->setText("Wechselräder");
    const QString file = f->Path("lathe.pmz");
    f->dialogs.nextFileNames = {file};
    // The answer to the question box: false is "&No", true is "&Yes".
    f->dialogs.nextAnswers = {false};
    f->Action("miSave")->trigger();
    QCOMPARE(f->dialogs.shown.last().kind, QStringLiteral("question"));
    QCOMPARE(f->dialogs.shown.last().title, QStringLiteral("Warning"));
    QVERIFY2(f->dialogs.shown.last().text.contains(QStringLiteral("знаки: «ü» (U+00FC), «ä» (U+00E4).")),
             qPrintable(f->dialogs.shown.last().text));
    QVERIFY(!QFile::exists(file));  // "&No": nothing saved, nothing renamed
    QCOMPARE(form.windowTitle(), QStringLiteral("Шестеран - [new]"));
    QCOMPARE(RecentMenu(), QStringList());
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    // The refused attempt went through the file dialog too, so both the name and the answer are
    // queued again for the second one.
    f->dialogs.nextFileNames = {file};
    f->dialogs.nextAnswers = {true};
    f->Action("miSave")->trigger();
    GearSet saved;
    LoadGearSet(file.toStdString(), saved);
    // Each character the code page lacks becomes exactly one "?", and the rest of the text is
    // kept.
    QCOMPARE(QString::fromStdString(saved.machineModel), QStringLiteral("Drehbank M?ller"));
    QCOMPARE(QString::fromStdString(saved.trainType), QStringLiteral("Wechselr?der"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Шестеран - [lathe]"));
    QCOMPARE(RecentMenu(), QStringList{"lathe.PMZ"});
    QCOMPARE(f->Edit("Edit3")->text(), QStringLiteral("Drehbank Müller"));  // saving changes no field

    // What the file can keep is saved without a question, "?" included.
    f->Edit("Edit3")->setText("Токарный 1К62 № «?»");
    f->Edit("Edit4")->setText("неизвестно");
    f->dialogs.nextFileNames = {file};
    f->Action("miSave")->trigger();
    // The count is still 2, one question for each of the two saves before. The Cyrillic letters,
    // "№" and the quotation marks all have a byte in Windows-1251.
    QCOMPARE(f->dialogs.Count("question"), 2);
    LoadGearSet(file.toStdString(), saved);
    // A "?" typed by the user comes back as it was.
    QCOMPARE(QString::fromStdString(saved.machineModel), QStringLiteral("Токарный 1К62 № «?»"));
  }

  // The list file is Windows-1251 too: a name it cannot hold stays in the
  // menu for the run, and is left out of the file rather than written as a
  // name with "?" that may be another file's.
  void aRecentNameOutsideTheCodePageStaysForTheRun() {
    const QString lathe = f->WriteLines("LATHE.PMZ", {"L"});
    const QString mueller = f->WriteLines("Müller.pmz", {"M"});
    // The name that "Müller.pmz" would turn into if written with a replacement character. As this
    // file exists, such an entry would look valid at the next start and open the wrong gear set.
    f->WriteLines("M?ller.pmz", {"another gear set"});
    TForm1& form = f->Start();
    Open(lathe);
    Open(mueller);
    QCOMPARE(RecentMenu(), (QStringList{"Müller.PMZ", "LATHE.PMZ"}));
    // The entry is the full path with its "ü" intact, not the caption shown in the menu.
    QCOMPARE(QString::fromStdString(form.Recent().Entry(0)), mueller);
    // Moves LATHE to the top and Müller to the second place, so that mifi2 opens Müller from the
    // remembered path rather than from the file dialog.
    Open(lathe);
    f->Action("mifi2")->trigger();
    QCOMPARE(f->Edit("Edit3")->text(), QStringLiteral("M"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Шестеран - [Müller]"));
    QVERIFY(form.close());
    // In memory Müller is first and LATHE second. In the file LATHE moves up to the first line,
    // and the two free places are written as empty lines.
    QCOMPARE(f->Read(kRecentFileName), (lathe + "\r\n\r\n\r\n").toUtf8());
  }

  // A pasted line break or Ctrl-Z would end the line (or the whole text) in
  // the saved file; the fields hold blanks in their place.
  void pastedControlCharactersDoNotBreakTheSavedFile_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("model");
    // One blank for each character: CR LF is two characters and gives two blanks, while the LF
    // alone in the next row gives one.
    QTest::newRow("CR LF") << "1К62\r\nцех 2"
                           << "1К62  цех 2";
    QTest::newRow("LF") << "1К62\nцех 2"
                        << "1К62 цех 2";
    // QChar(26) is Ctrl-Z, which some text readers take for the end of the file.
    QTest::newRow("Ctrl-Z") << QString("1К62") + QChar(26) + "цех 2"
                            << "1К62 цех 2";
  }

  void pastedControlCharactersDoNotBreakTheSavedFile() {
    QFETCH(QString, pasted);
    QFETCH(QString, model);
    f->Start();
    f->AddGears({"80", "40"});
    f->Type("Edit2", "120");
    QApplication::clipboard()->setText(pasted);
    for (const char* field : {"Edit3", "Edit4"}) {
      f->Edit(field)->setFocus();
      // Selecting first makes the paste replace the field's starting text. Otherwise the result
      // would be the two texts joined.
      f->Edit(field)->selectAll();
      // The text goes through the clipboard and the paste shortcut, the way a user brings such
      // characters in.
      QTest::keySequence(f->Edit(field), QKeySequence::Paste);
      QCOMPARE(f->Edit(field)->text(), model);
    }
    f->dialogs.nextFileNames = {f->Path("lathe.pmz")};
    f->Action("miSave")->trigger();
    GearSet saved;
    LoadGearSet(f->Path("lathe.pmz").toStdString(), saved);
    QCOMPARE(QString::fromStdString(saved.machineModel), model);
    QCOMPARE(QString::fromStdString(saved.trainType), model);
    // The sum and the gears follow the two pasted lines in the file. Had a line break got through,
    // "цех 2" would have become a line of its own and pushed these values down.
    QCOMPARE(QString::fromStdString(saved.meshingSum), QStringLiteral("120"));
    QCOMPARE(saved.gears.Entries(), (std::vector<std::string>{"040", "080"}));
  }

  void newDropsTheGearSetButNotTheRecentFiles() {
    f->Start();
    // Fills the fields and the recent list first, so that each check below sees a change, or for
    // the recent list the lack of one.
    Open(f->WriteLines("LATHE.PMZ", {"M", "T", "80", "040"}));
    f->Type("Edit1", "55");
    f->Type("Edit5", "3/4");
    f->Action("miNew")->trigger();
    // The two name fields go back to their starting text, while the number fields become empty.
    QCOMPARE(f->Edit("Edit3")->text(), QStringLiteral("неизвестно"));
    QCOMPARE(f->Edit("Edit4")->text(), QStringLiteral("неизвестно"));
    QCOMPARE(f->Edit("Edit2")->text(), QString());
    QCOMPARE(f->Edit("Edit1")->text(), QString());
    QCOMPARE(f->Edit("Edit5")->text(), QString());
    QCOMPARE(Gears(), QString());
    QCOMPARE(f->form->windowTitle(), QStringLiteral("Шестеран - [new]"));
    QCOMPARE(ApplicationTitle(), QStringLiteral("Шестеран - [new]"));
    QCOMPARE(RecentMenu(), QStringList{"LATHE.PMZ"});
  }

  void aFirstStartWritesNoRecentList() {
    TForm1& form = f->Start();
    QCOMPARE(form.windowTitle(), QStringLiteral("Шестеран - [new]"));
    QVERIFY(form.close());
    // With nothing opened the recent list is empty, and closing creates no file for it at all.
    QVERIFY(!QFile::exists(f->Path(kRecentFileName)));
    QCOMPARE(f->dialogs.shown.size(), 0);
  }

  void startUpSkipsRecentFilesThatAreGone() {
    const QString b = f->WriteLines("B.pmz", {"B"}), c = f->WriteLines("C.pmz", {"C"});
    // A.pmz is listed but was never written, so the first entry is the one that is gone. The list
    // must be in place before Start, which reads it.
    f->WriteLines(kRecentFileName, {f->Path("A.pmz"), b, c});
    f->Start();
    QCOMPARE(RecentMenu(), (QStringList{"B.PMZ", "C.PMZ"}));
    QVERIFY(f->Action("mifi0")->isVisible());
    QVERIFY(f->form->close());
    // Closing writes the shortened list: B and C have moved up one line, and the third line is
    // empty.
    QCOMPARE(f->Read(kRecentFileName), (b + "\r\n" + c + "\r\n\r\n").toUtf8());
  }

  void aRecentListThatCannotBeWrittenIsReportedAndTheWindowCloses() {
    const QString lathe = f->WriteLines("LATHE.PMZ", {"M"});
    QVERIFY(QDir(f->Path(".")).mkdir(kRecentFileName));  // a folder where the list should go
    TForm1& form = f->Start();
    // The folder may already cause a message when the list is read at start-up. Counting from here
    // makes the last check concern only the write at closing.
    const int shownAtStart = f->dialogs.Count("error");
    Open(lathe);
    // close() returns true only if the window accepted the close, so the failed write must not
    // hold it open.
    QVERIFY(form.close());
    QVERIFY(!form.isVisible());
    QCOMPARE(f->dialogs.Count("error"), shownAtStart + 1);
  }

  void settingsOpensTheSettingsDialog() {
    TForm1& form = f->Start();
    QDialog settingsDialog;
    // A plain QDialog is enough here, since only the opening is tested. The form gets a pointer to
    // a local object, which stays alive until the test ends.
    form.SetSettingsDialog(&settingsDialog);
    bool shown = false;
    // The trigger below does not return while the modal dialog is open. The timer fires inside the
    // dialog's event loop, notes its state and rejects it, which lets the trigger return.
    QTimer::singleShot(0, &settingsDialog, [&] {
      shown = settingsDialog.isVisible() && settingsDialog.isModal();
      settingsDialog.reject();
    });
    f->Action("N5")->trigger();
    QVERIFY(shown);
    QCOMPARE(form.windowTitle(), QStringLiteral("Шестеран - [new]"));
  }

  void theSettingsLoadedAtStartUpSteerTheCalculation() {
    // SoundOption 0: no beep at the end of a run.
    f->WriteLines(kConfigFileName, {"90", "100", "120", "150", "0,2", "0,2", "2,8", "2,8", "20", "20", "", "0", "0"});
    // Starts only after the configuration file has been written, because the settings are read at
    // this point.
    TForm1& form = f->Start();
    TForm2 settingsDialog(f->settings, f->dialogs);
    form.SetSettingsDialog(&settingsDialog);
    QCOMPARE(f->settings.SoundOption(), 0);
    f->AddGears({"40", "60"});
    f->Type("Edit2", "100");
    f->Type("Edit5", "2/3");
    QTest::mouseClick(f->Button("Button4"), Qt::LeftButton);
    // 40 and 60 add up to the meshing sum 100, and 40/60 is exactly the wanted 2/3, so gear A is
    // 40.
    QCOMPARE(f->Text("Label8"), QStringLiteral("40"));
    QCOMPARE(f->dialogs.Count("beep"), 0);
  }

  void theAboutBoxIsCreatedOnceAndOpensItsLinks() {
    TForm1& form = f->Start();
    TAboutBox* first = nullptr;
    QString caption, focused;
    // The box does not exist until the action creates it, so it is looked up inside the timer. The
    // variables captured by reference are filled before the trigger returns.
    QTimer::singleShot(0, &form, [&] {
      first = form.findChild<TAboutBox*>();
      if (!first) return;
      if (QWidget* widget = first->focusWidget()) focused = widget->objectName();
      caption = first->windowTitle();
      for (const char* link : {"Label1", "Label2"}) {
        QLabel* label = first->findChild<QLabel*>(link);
        // Clicks near the left edge at half height, where the link text begins. The middle of the
        // label could lie beyond a short text, where a click opens nothing.
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, label->height() / 2));
      }
      QTest::mouseClick(first->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
      // If the click on OK failed to close the box, the trigger would never return and the test
      // would hang instead of failing.
      if (first->isVisible()) first->reject();  // never leave the box open
    });
    f->Action("N4")->trigger();
    QVERIFY(first && !first->isVisible());
    QCOMPARE(caption, QStringLiteral("О программе"));
    QCOMPARE(focused, QStringLiteral("OKButton"));
    QCOMPARE(first->result(), int(QDialog::Accepted));
    QCOMPARE(f->dialogs.Count("document"), 2);
    QCOMPARE(f->dialogs.shown.at(0).text, QStringLiteral("rdq_e.url"));
    QCOMPARE(f->dialogs.shown.at(1).text, QStringLiteral("rdq.url"));

    // Opens the box a second time. One child of this type, with the same address as before, shows
    // that it was reused.
    QTimer::singleShot(0, &form, [&] { form.findChild<TAboutBox*>()->reject(); });
    f->Action("N4")->trigger();
    QCOMPARE(form.findChildren<TAboutBox*>().size(), 1);
    QCOMPARE(form.findChild<TAboutBox*>(), first);
    QCOMPARE(form.windowTitle(), QStringLiteral("Шестеран - [new]"));
  }

  void programFiltersBecomeQtFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");
    // The caption already names its pattern, so the pattern is not added a second time. The
    // Windows form is pairs of caption and pattern divided by "|".
    QTest::newRow("gear sets") << "Наборы шестерен (*.pmz)|*.pmz"
                               << "Наборы шестерен (*.pmz)";
    // The caption lacks its pattern, so the pattern is added in brackets with ";" turned into a
    // blank. Qt divides the filters themselves with ";;".
    QTest::newRow("pattern not named") << "Text|*.txt;*.log|All|*"
                                       << "Text (*.txt *.log);;All (*)";
  }

  void programFiltersBecomeQtFilters() {
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(QtFileFilter(filter), qt);
    // The program's messages use a lone carriage return as line break, which is turned into a line
    // feed for display.
    QCOMPARE(DisplayText("one\rtwo"), QStringLiteral("one\ntwo"));
  }

  // The real question box: Enter takes "&Yes", the default; Esc "&No".
  void theQuestionBoxGoesOnOnlyWhenTold_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("goOn");
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
  }

  void theQuestionBoxGoesOnOnlyWhenTold() {
    QFETCH(int, key);
    QFETCH(bool, goOn);
    TForm1& form = f->Start();
    QStringList buttons;
    // Question blocks until the box closes, so the key is sent from a timer inside its event loop.
    // The box is found as the active modal widget because the caller gets no pointer to it.
    QTimer::singleShot(0, &form, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      for (QAbstractButton* button : box->buttons()) buttons << button->text();
      // The title joins the button texts so that one comparison covers both, including the order
      // of the buttons.
      buttons << box->windowTitle();
      QTest::keyClick(box, Qt::Key(key));
    });
    // The real implementation, not the fixture's recording one, so an actual QMessageBox opens.
    QtDialogs dialogs;
    QCOMPARE(dialogs.Question(&form, QStringLiteral("Все равно сохранить?")), goOn);
    QCOMPARE(buttons, (QStringList{"&Yes", "&No", "Warning"}));
  }
};

}  // namespace shesteran::testing

// Provides main() with an application object and runs the slots. The .moc file is included after
// it because a Q_OBJECT class defined in a .cpp file has its generated code compiled along with
// it.
QTEST_MAIN(shesteran::testing::MainFilesTest)
#include "main_files_test.moc"
