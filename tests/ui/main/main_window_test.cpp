// The main window itself: its start, the focus-driven Enter and Esc, the gear
// list commands, the method switch, the Tab order and F10.

#include <QButtonGroup>
#include <QListView>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include "core/calc/calc_run.h"
#include "data/gear_set/gear_list.h"
#include "data/recent_files/recent_files.h"
#include "support/ui/main_fixture.h"
#include "ui/common/program_icon.h"

namespace shesteran::testing {

// Tests the main window by keys, clicks and focus rather than by calling its methods. Each test
// starts a window of its own from a new fixture, brings fields, gear list and focus into a known
// state, sends one input or a short row of them, and reads the widgets back. What Enter and Esc do
// depends on the focused widget, so the focus is set just before the key. The data-driven tests
// share one starting state, in which the number of gears, gear A and the text of the ratio box
// together tell which command ran.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // Made by init and dropped by cleanup, which also run around each data row, so rows cannot
  // influence one another.
  std::unique_ptr<MainFixture> f;

  // Reads the view's model instead of the form's gear list, so the checks cover what is displayed
  // and in which order.
  QStringList ListItems() const {
    QStringList items;
    const QAbstractItemModel* model = f->Find<QListView>("lbxListKol")->model();
    for (int row = 0; row < model->rowCount(); ++row) items << model->index(row, 0).data().toString();
    return items;
  }
  // Gives an empty string when no item is current, as an invalid index has no data.
  QString CurrentItem() const { return f->Find<QListView>("lbxListKol")->currentIndex().data().toString(); }
  // Gears 020 050 060, Edit1 "30", Edit2 "80", Edit5 "0.5", results "-".
  TForm1& StartWithTypedFields() const {
    // Enter in the ratio field must find a pair here: 20 and 60 are the only gears that add up to
    // the meshing sum 80.
    TForm1& form = f->Start();
    f->AddGears({"20", "50", "60"});
    f->Type("Edit1", "30");
    f->Type("Edit2", "80");
    f->Type("Edit5", "0.5");
    return form;
  }
  // 0 is the method for one pair of gears. Other numbers give the method for two pairs.
  QRadioButton* MethodItem(int item) const {
    return f->Find<QRadioButton>(item == 0 ? "RGMetodItem0" : "RGMetodItem1");
  }

 private slots:
  void init() { f = std::make_unique<MainFixture>(); }
  void cleanup() { f.reset(); }

  void startsWithANewGearSet() {
    TForm1& form = f->Start();
    QCOMPARE(form.windowTitle(), QStringLiteral("Шестеран - [new]"));
    QCOMPARE(ApplicationTitle(), QStringLiteral("Шестеран - [new]"));
    QCOMPARE(form.SavedCaption(), QStringLiteral("Шестеран - [new]"));
    QCOMPARE(f->Edit("Edit3")->text(), QStringLiteral("неизвестно"));
    QCOMPARE(f->Edit("Edit4")->text(), QStringLiteral("неизвестно"));
    QCOMPARE(f->Results(), QStringList(6, QStringLiteral("-")));
    QCOMPARE(QApplication::focusWidget(), f->Edit("Edit3"));
    QVERIFY(MethodItem(0)->isChecked());
    // The smallest and the largest size are both the actual size, so the user cannot resize the
    // window.
    QCOMPARE(form.size(), form.minimumSize());
    QCOMPARE(form.size(), form.maximumSize());
    QCOMPARE(form.centralWidget()->size(), QSize(606, 431));
    // The File menu ends with Exit: the recent-file items are hidden.
    for (const char* name : {"mifi0", "mifi1", "mifi2", "mifi3"}) QVERIFY(!f->Action(name)->isVisible());
    QCOMPARE(f->Action("miExit")->shortcut(), QKeySequence(Qt::Key_F10));
  }

  void enterAndEscapeDependOnTheFocusedField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("gears");
    QTest::addColumn<QString>("gearA");
    QTest::addColumn<QString>("ratioBox");
    // Before the key: gears 020 050 060, Edit1 "30", Edit2 "80", Edit5 "0.5",
    // results "-".
    QTest::newRow("Enter in Edit1 adds") << "Edit1" << int(Qt::Key_Return) << 4 << "-"
                                         << "0.5";
    // The keypad key has its own key code, Key_Enter as against Key_Return, so it needs a row of
    // its own.
    QTest::newRow("keypad Enter in Edit1 adds") << "Edit1" << int(Qt::Key_Enter) << 4 << "-"
                                                << "0.5";
    // 20 + 60 = 80 is the only pair that meshes, and 20/60 is nearer to 0.5 than 60/20, so gear A
    // becomes 20. The run also rewrites the ratio with a decimal comma, which shows that it took
    // place.
    QTest::newRow("Enter in Edit5 calculates") << "Edit5" << int(Qt::Key_Return) << 3 << "20"
                                               << "0,5";
    // Both the results and the typed ratio go, while the gears stay.
    QTest::newRow("Esc in Edit5 clears") << "Edit5" << int(Qt::Key_Escape) << 3 << "-"
                                         << "";
    // In this and the following rows nothing may change: the key has no command in these fields.
    QTest::newRow("Enter in Edit3") << "Edit3" << int(Qt::Key_Return) << 3 << "-"
                                    << "0.5";
    QTest::newRow("Enter in Edit4") << "Edit4" << int(Qt::Key_Return) << 3 << "-"
                                    << "0.5";
    QTest::newRow("Enter in Edit2") << "Edit2" << int(Qt::Key_Return) << 3 << "-"
                                    << "0.5";
    QTest::newRow("Esc in Edit1") << "Edit1" << int(Qt::Key_Escape) << 3 << "-"
                                  << "0.5";
    QTest::newRow("Esc in Edit2") << "Edit2" << int(Qt::Key_Escape) << 3 << "-"
                                  << "0.5";
  }

  void enterAndEscapeDependOnTheFocusedField() {
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(int, gears);
    QFETCH(QString, gearA);
    QFETCH(QString, ratioBox);
    TForm1& form = StartWithTypedFields();
    // Without a run first, the results would already be "-", and the Esc row could not show that
    // they are cleared.
    if (field == "Edit5" && key == Qt::Key_Escape) {
      QTest::keyClick(f->Edit("Edit5"), Qt::Key_Return);
      QTRY_COMPARE(QApplication::focusWidget(), f->Edit("Edit5"));  // the focus comes back after the run
    }

    QLineEdit* edit = f->Edit(field.toLatin1().constData());
    edit->setFocus();
    // A real keypad Enter arrives with the keypad modifier, so it is sent with it to match.
    QTest::keyClick(edit, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    QCOMPARE(form.Gears().Count(), gears);
    QCOMPARE(f->Text("Label8"), gearA);
    QCOMPARE(f->Edit("Edit5")->text(), ratioBox);
    // A key without a command must not end in a warning either, which the three values above would
    // not reveal.
    QCOMPARE(f->dialogs.Count("warning"), 0);
  }

  void enterOnAFocusedButtonClicksIt_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("gears");
    QTest::addColumn<QString>("gearA");
    QTest::addColumn<QString>("ratioBox");
    // Before the key: gears 020 050 060, Edit1 "30", Edit2 "80", Edit5 "0.5".
    QTest::newRow("Добавить") << "Button1" << 4 << "-"
                              << "0.5";
    // 3 gears become 2: with no entry clicked, the current one is removed.
    QTest::newRow("Удалить") << "Button2" << 2 << "-"
                             << "0.5";
    QTest::newRow("Очистить the list") << "Button3" << 0 << "-"
                                       << "0.5";
    // Gear A 20 and the rewritten "0,5" are the same signs of a finished run as for Enter in the
    // ratio field.
    QTest::newRow("Вычислить") << "Button4" << 3 << "20"
                               << "0,5";
    // The results are "-" already, so the emptied ratio box is what shows that this button was
    // pressed.
    QTest::newRow("Очистить the results") << "Button5" << 3 << "-"
                                          << "";
  }

  void enterOnAFocusedButtonClicksIt() {
    QFETCH(QString, button);
    QFETCH(int, gears);
    QFETCH(QString, gearA);
    QFETCH(QString, ratioBox);
    TForm1& form = StartWithTypedFields();
    QPushButton* focused = f->Button(button.toLatin1().constData());
    // The focus is given as if by Tab, and no mouse click follows. The command can therefore come
    // only from the Enter key.
    focused->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focused, Qt::Key_Return);
    QCOMPARE(form.Gears().Count(), gears);
    QCOMPARE(f->Text("Label8"), gearA);
    QCOMPARE(f->Edit("Edit5")->text(), ratioBox);
  }

  void tabLandsOnTheSelectedMethod() {
    f->Start();
    QTest::mouseClick(MethodItem(1), Qt::LeftButton);
    f->Button("Button3")->setFocus(Qt::TabFocusReason);
    // Tab must stop at the checked button of the group, here the second, not at the first one in
    // the layout.
    QTest::keyClick(f->Button("Button3"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), MethodItem(1));
    QTest::keyClick(MethodItem(1), Qt::Key_Left);  // arrows move between the items
    QCOMPARE(QApplication::focusWidget(), MethodItem(0));
    QVERIFY(MethodItem(0)->isChecked());

    // Selects the second item again, so that the next command has something to reset.
    QTest::mouseClick(MethodItem(1), Qt::LeftButton);
    f->Action("miNew")->trigger();  // item 0 selected in code, the focus elsewhere
    f->Button("Button3")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f->Button("Button3"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), MethodItem(0));
  }

  void addAndDeleteKeepTheListSortedAndSelectTheFirstEntry() {
    TForm1& form = f->Start();
    // Entries are padded to three digits, which makes their order as text the same as by number:
    // "020" comes before "100", whereas "20" would come after it.
    f->AddGears({"100", "20", "250", "10"});
    QCOMPARE(ListItems(), (QStringList{"010", "020", "100", "250"}));
    QCOMPARE(CurrentItem(), QStringLiteral("010"));
    QCOMPARE(QApplication::focusWidget(), f->Edit("Edit1"));

    // One above the upper limit of 250. The field is emptied and keeps the focus, so the next gear
    // can be typed at once.
    f->AddGears({"251"});
    QCOMPARE(f->dialogs.Count("warning"), 1);
    QCOMPARE(f->dialogs.shown.last().text, QString::fromUtf8(kBadGearMessage));
    QCOMPARE(f->Edit("Edit1")->text(), QString());
    QCOMPARE(QApplication::focusWidget(), f->Edit("Edit1"));
    QCOMPARE(form.Gears().Count(), 4);

    // A click selects; delete removes the selected entry, then the first.
    QListView* list = f->Find<QListView>("lbxListKol");
    const QRect third = list->visualRect(list->model()->index(2, 0));
    // The rectangle of an item is given in coordinates of the viewport, so the click must go there
    // and not to the list widget.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
    QCOMPARE(CurrentItem(), QStringLiteral("100"));
    f->Edit("Edit1")->setText("77");
    // Removes the clicked 100. The selection then returns to the first entry, which is why the
    // next delete takes 010.
    QTest::mouseClick(f->Button("Button2"), Qt::LeftButton);
    QCOMPARE(ListItems(), (QStringList{"010", "020", "250"}));
    QTest::mouseClick(f->Button("Button2"), Qt::LeftButton);
    QCOMPARE(ListItems(), (QStringList{"020", "250"}));
    QCOMPARE(CurrentItem(), QStringLiteral("020"));
    QCOMPARE(f->Edit("Edit1")->text(), QStringLiteral("77"));

    QTest::mouseClick(f->Button("Button3"), Qt::LeftButton);
    QCOMPARE(ListItems(), QStringList());
    QCOMPARE(f->Edit("Edit1")->text(), QStringLiteral("77"));  // clear keeps the typed gear
    QTest::mouseClick(f->Button("Button2"), Qt::LeftButton);   // nothing left to delete
    // The one dialog is the warning about 251. Deleting from an empty list is silent.
    QCOMPARE(f->dialogs.shown.size(), 1);
  }

  void theListFlowsIntoColumnsOneEighthWide() {
    // The first three lines are the model, the train type and an empty meshing sum. The gears
    // begin after them.
    QStringList lines{"M", "T", ""};
    // i % 241 runs from 0 to 240, so the values go from 010 to 250 and start again. Gears may
    // repeat: the list must keep all 100000 entries.
    for (int i = 0; i < 100000; ++i) lines << QStringLiteral("%1").arg(10 + i % 241, 3, 10, QLatin1Char('0'));
    const QString big = f->WriteLines("big.pmz", lines);
    f->dialogs.nextFileNames = {big};
    f->Start();
    f->Action("miOpen")->trigger();

    QListView* list = f->Find<QListView>("lbxListKol");
    QCOMPARE(list->model()->rowCount(), 100000);
    // The grid is worked out from the width of the viewport by whole-number division, with a fixed
    // row height of 16.
    QCOMPARE(list->gridSize(), QSize(list->viewport()->width() / 8, 16));
    QCOMPARE(list->flow(), QListView::TopToBottom);
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    // Whatever does not fit continues to the right, so a list this long needs horizontal
    // scrolling.
    QVERIFY(list->horizontalScrollBar()->maximum() > 0);
    // Column by column: the second item is below the first, the next column
    // starts one eighth further right.
    const QRect first = list->visualRect(list->model()->index(0, 0));
    // Compared with the first item: the same left edge and 16 lower means that the items run down
    // a column first.
    const QRect second = list->visualRect(list->model()->index(1, 0));
    QCOMPARE(second.left(), first.left());
    QCOMPARE(second.top(), first.top() + 16);
    QCOMPARE(CurrentItem(), QStringLiteral("010"));
  }

  void theMethodSwitchGreysTheMeshingSum() {
    f->Start();
    f->Type("Edit2", "80");
    QTest::mouseClick(MethodItem(1), Qt::LeftButton);
    QVERIFY(!f->Find<QLabel>("Label3")->isEnabled());
    QVERIFY(!f->Edit("Edit2")->isEnabled());
    // Disabling the field keeps its text, so the sum is there again when the user switches back.
    QCOMPARE(f->Edit("Edit2")->text(), QStringLiteral("80"));
    QTest::mouseClick(MethodItem(0), Qt::LeftButton);
    QVERIFY(f->Find<QLabel>("Label3")->isEnabled());
    QVERIFY(f->Edit("Edit2")->isEnabled());

    QTest::mouseClick(MethodItem(1), Qt::LeftButton);
    // New selects the first method in code, not by a click. The meshing sum and its label must be
    // enabled on this path as well.
    f->Action("miNew")->trigger();
    QVERIFY(MethodItem(0)->isChecked());
    QVERIFY(f->Edit("Edit2")->isEnabled());
    QVERIFY(f->Find<QLabel>("Label3")->isEnabled());
  }

  void tabVisitsTheControlsInOrder() {
    f->Start();
    f->AddGears({"40"});
    f->Edit("Edit3")->setFocus();
    // The method group is a single stop, at its checked item, so the second item is missing here.
    // The last entry is the field the round began with, which shows that Tab wraps around.
    const QStringList order = {"Edit4",        "lbxListKol", "Edit1", "Button1", "Button2", "Button3",
                               "RGMetodItem0", "Edit2",      "Edit5", "Button4", "Button5", "Edit3"};
    for (const QString& next : order) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
  }

  // The window icon and the About box picture come from the program's one SVG
  // picture: a gear with a bore on a transparent ground, at every size.
  void theIconsAreTheProgramPicture() {
    TForm1& form = f->Start();
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
      // Converted to a format with an alpha channel so that transparent and solid pixels can be
      // told apart.
      const QImage image = form.windowIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
      QCOMPARE(image.size(), QSize(size, size));
      QCOMPARE(image.pixelColor(0, 0).alpha(), 0);                                  // the ground
      QCOMPARE(image.pixelColor(size / 2, size / 2).alpha(), 0);                    // the bore
      // A point five sixteenths of the size left of the centre, so it scales with the picture: x =
      // 3 at size 16 and x = 48 at size 256, the same pixel whose colour is checked below.
      QCOMPARE(image.pixelColor(size / 2 - size * 5 / 16, size / 2).alpha(), 255);  // the gear's body
    }
    QCOMPARE(ProgramIconImage(256).pixelColor(48, 128), QColor(0x00, 0x80, 0x80));
    // Called without arguments, the icon function gives the 32 pixel picture.
    QCOMPARE(ProgramIcon().size(), QSize(32, 32));
    QCOMPARE(ProgramIcon().toImage(), ProgramIconImage(32));
  }

  // The name the program gives the desktop is a desktop entry's file name: a
  // reverse-DNS name of at least three parts, without ".desktop".
  void theProgramNamesItsDesktopEntry() {
    // Emptied first, so that the name checked below can come only from the call that follows.
    QGuiApplication::setDesktopFileName(QString());
    NameDesktopEntry();
    const QString name = QGuiApplication::desktopFileName();
    // The first part must be followed by at least two more, each after a dot. No part may be empty
    // or begin with a digit.
    QVERIFY2(QRegularExpression(QStringLiteral("^[A-Za-z_][A-Za-z0-9_-]*(\\.[A-Za-z_][A-Za-z0-9_-]*){2,}$"))
                 .match(name)
                 .hasMatch(),
             qPrintable(name));
    // Needed as well, because the pattern would accept "desktop" as an ordinary last part.
    QVERIFY(!name.endsWith(QLatin1String(".desktop")));
  }

  void f10ClosesAndWritesTheRecentList() {
    // The empty third line is a set saved without a meshing sum. It has to stay, or 040 would be
    // read as the sum.
    const QString lathe = f->WriteLines("LATHE.PMZ", {"M", "T", "", "040"});
    f->dialogs.nextFileNames = {lathe};
    TForm1& form = f->Start();
    f->Action("miOpen")->trigger();
    // F10 is the shortcut of the Exit item. The key goes to the form itself, so it does not depend
    // on a particular field.
    QTest::keyClick(&form, Qt::Key_F10);
    QVERIFY(!form.isVisible());
    // The one path comes first, and the two free places follow as empty lines, so the file keeps
    // three lines.
    QCOMPARE(f->Read(kRecentFileName), lathe.toUtf8() + "\r\n\r\n\r\n");
  }
};

}  // namespace shesteran::testing

// Creates the application object before the first slot runs, as widgets and icons need one.
QTEST_MAIN(shesteran::testing::MainWindowTest)
#include "main_window_test.moc"
