/*
 * Tests the settings dialog and its number fields by sending keys and clicks, then comparing field
 * texts, recorded boxes, the settings object and the file rdq_pm.cfg. The test class gives each
 * run an empty current directory, because the dialog looks for its file there. A test that needs a
 * file writes it first and then builds a Form, whose construction already loads it; Open shows the
 * dialog without blocking, and Type and Click act as the user. The checks keep three places apart:
 * the fields being edited, the settings that OK fills, and the file that the save button writes.
 */
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/settings/calc_settings.h"
#include "support/ui/recording_dialogs.h"
#include "ui/settings/radio_group.h"
#include "ui/settings/settings_dialog.h"
#include "ui/settings/spin_edit.h"

namespace shesteran {
namespace {

using testing::RecordingDialogs;

// The defaults in the order of the file's lines: four sum bounds, four ratio bounds, SpinEdit5,
// SpinEdit6 and the accuracy, then the item indexes of RadioGroup1 and RadioGroup2. Ratios carry a
// decimal comma, and the accuracy is empty.
const char* const kDefaultLines[] = {"90", "100", "120", "150", "0,2", "0,2", "2,8", "2,8", "20", "20", "", "1", "0"};

// The configuration file in the current directory, as lines without their CR LF.
QStringList ConfigLines() {
  QFile file("rdq_pm.cfg");
  // A marker line instead of an empty list, so that a failed comparison tells an absent file from
  // an empty one.
  if (!file.open(QIODevice::ReadOnly)) return {"<no file>"};
  QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n");
  // Splitting text that ends in CR LF yields one empty element too many: "95\r\n" gives "95" and
  // "". Only that one is dropped, so an empty value on the last line still counts as a line.
  if (lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// Ends every line with CR LF, the last one too. The file is closed when the function returns, so
// call this before building the Form that is to read it.
void WriteConfig(const QStringList& lines) {
  QFile file("rdq_pm.cfg");
  QVERIFY(file.open(QIODevice::WriteOnly));
  for (const QString& line : lines) file.write(line.toUtf8() + "\r\n");
}

// The dialog under test with its settings and recorded boxes; the dialog is
// created after the test has prepared the current directory.
struct Form {
  // The dialog works with these two objects for its whole life. Members are destroyed in reverse
  // order, so they must stay declared above `form`.
  CalcSettings settings;
  RecordingDialogs dialogs;
  std::unique_ptr<QWidget> parent;
  std::unique_ptr<TForm2> form;

  // Construction already loads rdq_pm.cfg, so load errors are in `dialogs.shown` before the dialog
  // is first opened. A widget passed as parent must outlive the Form: Qt would delete the dialog
  // along with it, and `form` would then delete it again.
  explicit Form(QWidget* parentWidget = nullptr) : form(new TForm2(settings, dialogs, parentWidget)) {}

  // Searches the whole widget tree, so it also reaches the accuracy field inside RadioGroup2. A
  // wrong name or type ends the program through qFatal, which is why callers use the result
  // without a null check.
  template <typename Control = QWidget>
  Control* Find(const char* name) const {
    auto* control = form->findChild<Control*>(name);
    if (!control) qFatal("no control %s", name);
    return control;
  }
  SpinEdit* Spin(const char* name) const { return Find<SpinEdit>(name); }
  QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(name); }
  RadioGroup* Group(const char* name) const { return Find<RadioGroup>(name); }
  // Tries a number field first and then a plain line edit, so tests can loop over both kinds by
  // name. An unknown name ends in Find's qFatal.
  QString Text(const char* name) const {
    if (auto* spin = form->findChild<SpinEdit*>(name)) return spin->text();
    return Edit(name)->text();
  }

  // Opens the dialog as N5Click does, but without blocking.
  bool Open() {
    form->show();
    form->activateWindow();
    // Focus moves reliably only in an active window, so the result has to be checked before keys
    // are sent. False means that the wait timed out.
    return QTest::qWaitForWindowActive(form.get());
  }
  void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
  // Replaces the text of a field as the user would: focus, select all, type.
  void Type(const char* name, const QString& text) {
    QWidget* field = Find(name);
    // Taking the focus makes the previously typed field lose it, so a number field left this way
    // brings its value into range. The field typed last keeps the focus and its raw text.
    field->setFocus();
    if (auto* spin = qobject_cast<SpinEdit*>(field)) {
      spin->selectAll();
    } else {
      static_cast<QLineEdit*>(field)->selectAll();
    }
    // keyClicks with an empty text sends nothing and would leave the old text selected but in
    // place, so the selection is deleted instead.
    if (text.isEmpty()) {
      QTest::keyClick(field, Qt::Key_Delete);
    } else {
      QTest::keyClicks(field, text);
    }
  }
  // The texts of the recorded boxes of one kind, in the order shown. Comparing the whole list with
  // a single message also proves that no second box followed.
  QStringList Messages(const QString& kind) const {
    QStringList texts;
    for (const auto& shown : dialogs.shown) {
      if (shown.kind == kind) texts.append(shown.text);
    }
    return texts;
  }
};

}  // namespace

// Qt Test runs the private slots as tests, except that init and cleanup surround every run and a
// slot ending in _data supplies the rows for the slot of the same name. A table-driven test thus
// gets a new directory for each row.
class SettingsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void spinEditTyping_data();
  void spinEditTyping();
  void spinEditSteps_data();
  void spinEditSteps();
  void spinEditFocusLoss_data();
  void spinEditFocusLoss();

  void arrangement();
  void tabLandsOnTheSelectedItem();
  void pastedLineBreaksBecomeBlanks();
  void creationWithoutFileShowsDefaults();
  void creationLoadsFileAndReportsItsError();
  void placeAndFocusOfTheShowings();
  void failedOkKeepsDialogOpen_data();
  void failedOkKeepsDialogOpen();
  void passedOkKeepsNormalisedValues();
  void enterTakesTypedValueIntoRange();
  void snapshotKeepsFullValues();
  void saveThenCancel();
  void saveReportsFileError();
  void failedOkThenCancel();
  void accuracyIgnoredInBestResultMode();
  void modeSwitchMovesFocusOnlyForUser();

 private:
  QString home_;
  std::unique_ptr<QTemporaryDir> dir_;
};

void SettingsDialogTest::init() {
  // Must be read before the directory changes, as cleanup returns there.
  home_ = QDir::currentPath();
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  QVERIFY(QDir::setCurrent(dir_->path()));
}

void SettingsDialogTest::cleanup() {
  // Leave the directory before it is deleted: some systems refuse to remove a process's current
  // directory.
  QDir::setCurrent(home_);
  dir_.reset();
}

// The filter judges single characters, not the number they form: "+-1,5" passes whole though it is
// no number. Each refused character costs one beep, so "1a2b" leaves "12" after two.
void SettingsDialogTest::spinEditTyping_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<int>("beeps");
  QTest::newRow("digits") << "123"
                          << "123" << 0;
  QTest::newRow("signs and separator") << "+-1,5"
                                       << "+-1,5" << 0;
  QTest::newRow("letters refused") << "1a2b"
                                   << "12" << 2;
  QTest::newRow("blank, dot and slash refused") << " 1./"
                                                << "1" << 3;
}

void SettingsDialogTest::spinEditTyping() {
  QFETCH(QString, typed);
  QFETCH(QString, shown);
  QFETCH(int, beeps);
  RecordingDialogs dialogs;
  SpinEdit field(dialogs, 10, 500);
  // With the initial text selected, the first accepted character replaces it, and the result holds
  // only what was typed.
  field.selectAll();
  QTest::keyClicks(&field, typed);
  QCOMPARE(field.text(), shown);
  QCOMPARE(dialogs.Count("beep"), beeps);

  QTest::keyClick(&field, Qt::Key_Backspace);  // editing keys pass without a beep
  QCOMPARE(field.text(), shown.chopped(1));
  QCOMPARE(dialogs.Count("beep"), beeps);
}

// A step starts from the value of the text, and its result is then brought into 10 to 500: 600
// goes down to 599 and so to 500, -7 goes up to -6 and so to 10. Text that is no integer counts as
// 10, so "1,5" steps down to 9 and ends at 10. A number too large for int is held at INT_MAX.
void SettingsDialogTest::spinEditSteps_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("stepped");
  QTest::addColumn<int>("value");  // of the text before the step
  QTest::newRow("up") << "120" << int(Qt::Key_Up) << "121" << 120;
  QTest::newRow("down") << "120" << int(Qt::Key_Down) << "119" << 120;
  QTest::newRow("up at the upper bound") << "500" << int(Qt::Key_Up) << "500" << 500;
  QTest::newRow("down at the lower bound") << "10" << int(Qt::Key_Down) << "10" << 10;
  QTest::newRow("down from above the range") << "600" << int(Qt::Key_Down) << "500" << 600;
  QTest::newRow("up from below the range") << "-7" << int(Qt::Key_Up) << "10" << -7;
  QTest::newRow("empty counts as 10") << "" << int(Qt::Key_Up) << "11" << 10;
  QTest::newRow("lone sign counts as 10") << "-" << int(Qt::Key_Up) << "11" << 10;
  QTest::newRow("fraction counts as 10") << "1,5" << int(Qt::Key_Down) << "10" << 10;
  QTest::newRow("plus sign") << "+42" << int(Qt::Key_Up) << "43" << 42;
  QTest::newRow("huge") << "99999999999" << int(Qt::Key_Down) << "500" << INT_MAX;
}

void SettingsDialogTest::spinEditSteps() {
  QFETCH(QString, text);
  QFETCH(int, key);
  QFETCH(QString, stepped);
  QFETCH(int, value);
  RecordingDialogs dialogs;
  SpinEdit field(dialogs, 10, 500);
  field.selectAll();
  // Clears the field explicitly, because for the empty row the keyClicks below sends nothing.
  QTest::keyClick(&field, Qt::Key_Delete);
  QTest::keyClicks(&field, text);
  QCOMPARE(field.text(), text);  // not rewritten by the field itself
  // Value() reports the typed number without applying the range: "600" gives 600, not 500.
  QCOMPARE(field.Value(), value);
  QTest::keyClick(&field, Qt::Key(key));
  QCOMPARE(field.text(), stepped);
}

// Only an integer outside the range is rewritten. "+300" keeps its sign because it is in range,
// and text that is no integer stays as typed; it is OK that turns such text into 10.
void SettingsDialogTest::spinEditFocusLoss_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("left");
  QTest::newRow("above") << "600"
                         << "500";
  QTest::newRow("below") << "5"
                         << "10";
  QTest::newRow("negative") << "-7"
                            << "10";
  QTest::newRow("huge") << "99999999999"
                        << "500";
  QTest::newRow("in range") << "+300"
                            << "+300";
  QTest::newRow("empty stays") << ""
                               << "";
  QTest::newRow("fraction stays") << "1,5"
                                  << "1,5";
}

// Leaving a field brings a typed integer into range, and nothing else.
void SettingsDialogTest::spinEditFocusLoss() {
  QFETCH(QString, text);
  QFETCH(QString, left);
  Form f;
  QVERIFY(f.Open());
  f.Type("SpinEdit3", text);
  QCOMPARE(f.Text("SpinEdit3"), text);
  QTest::keyClick(f.Find("SpinEdit3"), Qt::Key_Tab);
  QVERIFY(!f.Spin("SpinEdit3")->hasFocus());
  QCOMPARE(f.Text("SpinEdit3"), left);
}

// Tab into a radio group lands on its selected item, so that Space there
// changes nothing.
void SettingsDialogTest::tabLandsOnTheSelectedItem() {
  Form f;
  QVERIFY(f.Open());
  QCOMPARE(f.Group("RadioGroup1")->ItemIndex(), 1);
  // SpinEdit6 comes just before RadioGroup1 in the tab order, so one Tab enters the group.
  f.Find("SpinEdit6")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(f.Find("SpinEdit6"), Qt::Key_Tab);
  // Space selects the radio button that has the focus. Had Tab landed on item 0, the Space below
  // would have changed the choice from 1 to 0.
  QCOMPARE(QApplication::focusWidget(), f.Group("RadioGroup1")->Item(1));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  QCOMPARE(f.Group("RadioGroup1")->ItemIndex(), 1);
}

void SettingsDialogTest::pastedLineBreaksBecomeBlanks() {
  Form f;
  QVERIFY(f.Open());
  f.Group("RadioGroup2")->SetItemIndex(1);  // the accuracy field takes input
  QApplication::clipboard()->setText(QString("0,5\r\n") + QChar(26));
  for (const char* name : {"Edit5", "Edit6", "Edit7", "Edit8", "Edtochnost"}) {
    f.Edit(name)->setFocus();
    f.Edit(name)->selectAll();
    QTest::keySequence(f.Edit(name), QKeySequence::Paste);
    // Three characters follow "0,5" on the clipboard, CR, LF and character 26, and each becomes a
    // blank of its own; CR LF is not merged into one.
    QCOMPARE(f.Edit(name)->text(), QString("0,5   "));
  }
}

void SettingsDialogTest::arrangement() {
  Form f;
  QCOMPARE(f.form->windowTitle(), QString("Настройки"));
  QCOMPARE(f.form->size(), QSize(511, 283));
  // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
  QCOMPARE(f.form->minimumSize(), f.form->maximumSize());
  const Qt::WindowFlags flags = f.form->windowFlags();
  QVERIFY(flags & Qt::CustomizeWindowHint);
  QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));

  // The two rows read as chains of conditions from left to right.
  const char* const rows[2][5] = {{"SpinEdit1", "SpinEdit3", "Edit5", "Edit7", "SpinEdit5"},
                                  {"SpinEdit2", "SpinEdit4", "Edit6", "Edit8", "SpinEdit6"}};
  for (const auto& row : rows) {
    for (int i = 1; i < 5; ++i) {
      const QRect before = f.Find(row[i - 1])->geometry(), after = f.Find(row[i])->geometry();
      // geometry() is relative to the parent widget, so these comparisons hold only among
      // siblings. Tops may differ by two pixels, as the controls in a row are of different kinds.
      QVERIFY2(before.right() < after.left() && qAbs(before.top() - after.top()) <= 2, row[i]);
    }
    QVERIFY(f.Find(rows[0][0])->geometry().bottom() < f.Find(rows[1][0])->geometry().top());
  }

  RadioGroup* mode = f.Group("RadioGroup2");
  QLineEdit* accuracy = f.Edit("Edtochnost");
  // Checked first, because the comparisons below need the field and the radio items in the same
  // coordinates, those of the group.
  QCOMPARE(accuracy->parentWidget(), mode);
  QVERIFY(mode->rect().contains(accuracy->geometry()));
  QVERIFY(mode->Item(1)->geometry().right() < accuracy->geometry().left());
  QVERIFY(qAbs(mode->Item(1)->geometry().center().y() - accuracy->geometry().center().y()) <= 4);
  QCOMPARE(mode->Item(1)->text(), QString("первый удовлетворяющий точности"));

  auto* ok = f.Find<QPushButton>("BitBtn1");
  // The default button is what Enter in a field presses; enterTakesTypedValueIntoRange relies on
  // it.
  QVERIFY(ok->isDefault());
  QCOMPARE(ok->text(), QString("OK"));
  QCOMPARE(f.Find<QPushButton>("BitBtn2")->text(), QString("Cancel"));
  QCOMPARE(f.Find<QPushButton>("btSave")->text(), QString("Сохранить"));
}

void SettingsDialogTest::creationWithoutFileShowsDefaults() {
  Form f;
  QCOMPARE(f.settings, CalcSettings());
  QCOMPARE(f.form->Settings(), CalcSettings());
  // A missing file is no error: the defaults are used and no box appears.
  QVERIFY(f.dialogs.shown.isEmpty());
  const char* const fields[] = {"SpinEdit1", "SpinEdit2", "SpinEdit3", "SpinEdit4", "Edit5",     "Edit6",
                                "Edit7",     "Edit8",     "SpinEdit5", "SpinEdit6", "Edtochnost"};
  // Covers the first 11 of the 13 default lines; the other two are the group indexes 1 and 0,
  // checked below.
  for (int i = 0; i < 11; ++i) QCOMPARE(f.Text(fields[i]), QString(kDefaultLines[i]));
  QCOMPARE(f.Group("RadioGroup1")->ItemIndex(), 1);
  QCOMPARE(f.Group("RadioGroup2")->ItemIndex(), 0);
  QVERIFY(!f.Edit("Edtochnost")->isEnabled());
}

void SettingsDialogTest::creationLoadsFileAndReportsItsError() {
  {
    WriteConfig({"95", "100", "300", "150", "0,3", "0,2", "2,8", "2,8", "20", "25", "0,01", "-3", "1"});
    Form f;
    QVERIFY(f.dialogs.shown.isEmpty());
    QCOMPARE(f.Text("SpinEdit1"), QString("95"));
    QCOMPARE(f.Text("SpinEdit3"), QString("300"));
    QCOMPARE(f.Text("Edit5"), QString("0,3"));
    QCOMPARE(f.Text("SpinEdit6"), QString("25"));
    // The file's -3 names no item, so the group shows no selection, and this raises no error
    // either.
    QCOMPARE(f.Group("RadioGroup1")->ItemIndex(), -1);
    QCOMPARE(f.Group("RadioGroup2")->ItemIndex(), 1);
    QVERIFY(f.Edit("Edtochnost")->isEnabled());
    QCOMPARE(f.Text("Edtochnost"), QString("0,01"));
    QCOMPARE(f.settings.SumABMax(), 300);

    QVERIFY(f.Open());
    QCOMPARE(QApplication::focusWidget(), f.Find("SpinEdit1"));  // the load moved no focus
  }
  {
    WriteConfig({"95", "100", "x"});
    Form f;
    // Loading goes line by line and stops at the first bad one. The values 95 and 100 before it
    // are kept, in the fields and in the settings, while SpinEdit3 stays at its default of 120.
    QCOMPARE(f.Messages("error"), QStringList{"'x' is not a valid integer value."});
    QCOMPARE(f.Text("SpinEdit1"), QString("95"));
    QCOMPARE(f.Text("SpinEdit2"), QString("100"));
    QCOMPARE(f.Text("SpinEdit3"), QString("120"));
    QCOMPARE(f.settings.SumABMin(), 95);
    // The error path, too, must leave no wait cursor behind; overrideCursor() is null when none is
    // set.
    QVERIFY(!QApplication::overrideCursor());
  }
}

void SettingsDialogTest::placeAndFocusOfTheShowings() {
  // An off-centre parent: the dialog still comes up in the middle of the screen.
  auto parent = std::make_unique<QWidget>();
  parent->setGeometry(10, 10, 200, 150);
  parent->show();
  Form f(parent.get());
  QVERIFY(f.Open());
  QCOMPARE(QApplication::focusWidget(), f.Find("SpinEdit1"));
  // Measured with the window frame. The tolerance of two pixels, both axes added, allows for
  // rounding when sizes are halved.
  const QPoint offCentre = f.form->frameGeometry().center() - f.form->screen()->geometry().center();
  QVERIFY2(offCentre.manhattanLength() <= 2, qPrintable(QString("%1, %2").arg(offCentre.x()).arg(offCentre.y())));

  f.Find("Edit7")->setFocus();
  f.form->move(40, 30);  // as the user drags it by its caption
  QTest::keyClick(f.Find("Edit7"), Qt::Key_Escape);
  QVERIFY(!f.form->isVisible());
  QVERIFY(f.Open());
  // Centring and focusing the first field belong to the first showing only. Later ones keep the
  // place the user chose and the field last used.
  QCOMPARE(f.form->pos(), QPoint(40, 30));
  QCOMPARE(QApplication::focusWidget(), f.Find("Edit7"));
  // The dialog has to go before its parent, which would otherwise delete it as a child while
  // `form` still points to it.
  f.form.reset();
}

// Each row expects exactly one box, so checking stops at the first failure: with 130 over 120 and
// 160 over 150, only the A+B message appears. Number fields are not rewritten on failure, and an
// empty one stays empty though it counts as 10. Well-formed ratios do get their comma: "0.5"
// becomes "0,5", while "1.2.3" is left alone.
void SettingsDialogTest::failedOkKeepsDialogOpen_data() {
  QTest::addColumn<bool>("firstWithinAccuracy");
  QTest::addColumn<QStringList>("typed");  // field, text, field, text, ...
  QTest::addColumn<QString>("message");
  QTest::addColumn<QStringList>("shown");  // field, text afterwards
  QTest::newRow("both sums reversed") << false << QStringList{"SpinEdit1", "130", "SpinEdit2", "160"}
                                      << "Перекрывается поле для условия: <=A+B<=."
                                      << QStringList{"SpinEdit1", "130", "SpinEdit2", "160"};
  QTest::newRow("empty upper sum counts as 10")
      << false << QStringList{"SpinEdit3", ""} << "Перекрывается поле для условия: <=A+B<=."
      << QStringList{"SpinEdit3", ""};
  QTest::newRow("malformed upper ratio") << false << QStringList{"Edit5", "0.5", "Edit7", "1.2.3"}
                                         << "Верхняя граница условия: <=A/B<= - введена некорректно."
                                         << QStringList{"Edit5", "0,5", "Edit7", "1.2.3"};
  QTest::newRow("empty lower ratio") << false << QStringList{"Edit6", ""}
                                     << "Нижняя граница условия: <=C/D<= - введена некорректно."
                                     << QStringList{"Edit6", ""};
  QTest::newRow("empty accuracy") << true << QStringList{"Edit8", "3.5"} << "Точность расчета введена некорректно."
                                  << QStringList{"Edit8", "3,5"};
}

void SettingsDialogTest::failedOkKeepsDialogOpen() {
  QFETCH(bool, firstWithinAccuracy);
  QFETCH(QStringList, typed);
  QFETCH(QString, message);
  QFETCH(QStringList, shown);
  Form f;
  QVERIFY(f.Open());
  // The accuracy is checked only in this mode. The field is empty by default, so switching is
  // enough to make OK fail.
  if (firstWithinAccuracy) f.Group("RadioGroup2")->Item(1)->click();
  for (int i = 0; i < typed.size(); i += 2) f.Type(qPrintable(typed[i]), typed[i + 1]);
  f.Click("BitBtn1");
  QCOMPARE(f.Messages("plain"), QStringList{message});
  QVERIFY(f.form->isVisible());
  for (int i = 0; i < shown.size(); i += 2) QCOMPARE(f.Text(qPrintable(shown[i])), shown[i + 1]);
  // A failed OK hands nothing over, not even the fields that were valid.
  QCOMPARE(f.settings, CalcSettings());
}

void SettingsDialogTest::passedOkKeepsNormalisedValues() {
  Form f;
  QVERIFY(f.Open());
  // The upper bound is 120 by default, so this makes the range 120 to 120.
  f.Type("SpinEdit1", "120");  // equal bounds pass
  f.Type("Edit5", "0.5");
  // A lone comma passes the check and is stored as it is.
  f.Type("Edit6", ",");
  f.Type("SpinEdit5", "1,5");  // not an integer: counts as 10
  f.Click("BitBtn1");
  QVERIFY(f.dialogs.shown.isEmpty());
  QVERIFY(!f.form->isVisible());
  QCOMPARE(f.form->result(), int(QDialog::Accepted));
  QCOMPARE(f.Text("Edit5"), QString("0,5"));
  QCOMPARE(f.Text("SpinEdit5"), QString("10"));  // closing writes the value back
  QCOMPARE(f.settings.SumABMin(), 120);
  QCOMPARE(f.settings.RatioABMin(), std::string("0,5"));
  QCOMPARE(f.settings.RatioCDMin(), std::string(","));
  QCOMPARE(f.settings.K1(), 10);
  QVERIFY(!QFile::exists("rdq_pm.cfg"));  // OK does not write the file
}

// The modal way of N5Click: the typed value still has the focus when Enter
// confirms it.
void SettingsDialogTest::enterTakesTypedValueIntoRange() {
  Form f;
  // Must be queued before exec(), which blocks until the dialog closes; the timer fires inside
  // exec()'s own event loop.
  QTimer::singleShot(0, f.form.get(), [&f] {
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    f.Type("SpinEdit3", "600");
    QTest::keyClick(f.Find("SpinEdit3"), Qt::Key_Return);
    if (f.form->isVisible()) f.form->done(-1);  // never leave exec() hanging
  });
  QCOMPARE(f.form->exec(), int(QDialog::Accepted));
  // The field never lost the focus, so OK itself has to bring 600 down to 500 before the settings
  // take it.
  QCOMPARE(f.settings.SumABMax(), 500);
  QCOMPARE(f.Text("SpinEdit3"), QString("500"));
}

void SettingsDialogTest::snapshotKeepsFullValues() {
  Form f;
  QVERIFY(f.Open());
  f.Type("SpinEdit3", "300");
  f.Click("BitBtn1");
  QCOMPARE(f.settings.SumABMax(), 300);
  QVERIFY(f.Open());
  // Closing with Escape goes back to the values of the last accepted OK, here 300, and not to the
  // default of 120.
  f.Type("SpinEdit3", "200");
  QTest::keyClick(f.Find("SpinEdit3"), Qt::Key_Escape);
  QVERIFY(!f.form->isVisible());
  QCOMPARE(f.Text("SpinEdit3"), QString("300"));
  QCOMPARE(f.settings.SumABMax(), 300);
}

void SettingsDialogTest::saveThenCancel() {
  Form f;
  QVERIFY(f.Open());
  f.Type("SpinEdit1", "95");
  f.Type("SpinEdit4", "700");
  f.Type("Edit7", "3.5");
  f.Click("btSave");
  QVERIFY(f.dialogs.shown.isEmpty());
  QVERIFY(f.form->isVisible());
  QVERIFY(!QApplication::overrideCursor());
  // Saving validates and normalises like OK: 700 is cut to 500 and "3.5" becomes "3,5", in the
  // file and in the fields.
  QCOMPARE(ConfigLines(),
           QStringList({"95", "100", "120", "500", "0,2", "0,2", "3,5", "2,8", "20", "20", "", "1", "0"}));
  QCOMPARE(f.Text("SpinEdit4"), QString("500"));
  QCOMPARE(f.settings, CalcSettings());  // the calculation never sees values being edited

  f.Click("BitBtn2");
  QCOMPARE(f.settings, CalcSettings());
  // Cancel returns the fields to the settings but leaves the file alone: SpinEdit1 shows 90 again
  // while the first line still says 95.
  QCOMPARE(f.Text("SpinEdit1"), QString("90"));
  QCOMPARE(f.Text("Edit7"), QString("2,8"));
  QCOMPARE(ConfigLines()[0], QString("95"));
}

void SettingsDialogTest::saveReportsFileError() {
  Form f;
  // Made after the Form, so that creation has already looked for the file and the one error
  // counted below comes from saving.
  QVERIFY(QDir().mkdir("rdq_pm.cfg"));  // a folder in the file's place cannot be written
  QVERIFY(f.Open());
  f.Type("Edit5", "0.5");
  f.Click("btSave");
  QCOMPARE(f.Messages("error").size(), 1);
  QVERIFY(f.Messages("error")[0].endsWith('.'));
  QVERIFY(f.form->isVisible());
  QVERIFY(!QApplication::overrideCursor());

  f.Type("Edit7", "x");  // a failed validation writes nothing
  // With the folder gone a write could succeed, so the absence of the file afterwards shows that
  // validation stopped the save.
  QDir().rmdir("rdq_pm.cfg");
  f.Click("btSave");
  QCOMPARE(f.Messages("plain"), QStringList{"Верхняя граница условия: <=A/B<= - введена некорректно."});
  QVERIFY(!QFile::exists("rdq_pm.cfg"));
  QVERIFY(!QApplication::overrideCursor());
}

void SettingsDialogTest::failedOkThenCancel() {
  Form f;
  QVERIFY(f.Open());
  f.Type("Edit5", "0.1");
  f.Type("Edit8", "abc");
  f.Click("BitBtn1");
  QCOMPARE(f.Messages("plain").size(), 1);
  // The failed OK has already changed the point to a comma in the field. Cancel must undo this as
  // well and bring back "0,2".
  QCOMPARE(f.Text("Edit5"), QString("0,1"));
  f.Click("BitBtn2");
  QVERIFY(!f.form->isVisible());
  QCOMPARE(f.Text("Edit5"), QString("0,2"));
  QCOMPARE(f.Text("Edit8"), QString("2,8"));
  QCOMPARE(f.settings, CalcSettings());
}

void SettingsDialogTest::accuracyIgnoredInBestResultMode() {
  Form f;
  QVERIFY(f.Open());
  RadioGroup* mode = f.Group("RadioGroup2");
  // The accuracy field accepts keys only in this mode, so the mode is switched for the typing and
  // then back.
  QTest::mouseClick(mode->Item(1), Qt::LeftButton);
  QTest::keyClicks(f.Find("Edtochnost"), "abc");
  QTest::mouseClick(mode->Item(0), Qt::LeftButton);
  QVERIFY(!f.Edit("Edtochnost")->isEnabled());
  QCOMPARE(f.Text("Edtochnost"), QString("abc"));
  f.Click("btSave");
  f.Click("BitBtn1");
  QVERIFY(f.dialogs.shown.isEmpty());
  // The accuracy is the eleventh line, index 10. value() gives an empty string for a missing
  // index, so a short file fails the comparison instead of ending the program.
  QCOMPARE(ConfigLines().value(10), QString("abc"));
  QCOMPARE(f.settings.Accuracy(), std::string("abc"));
}

void SettingsDialogTest::modeSwitchMovesFocusOnlyForUser() {
  Form f;
  QVERIFY(f.Open());
  RadioGroup* mode = f.Group("RadioGroup2");
  QLineEdit* accuracy = f.Edit("Edtochnost");
  QTest::mouseClick(mode->Item(1), Qt::LeftButton);
  QVERIFY(accuracy->isEnabled());
  // The focus may move only after further events have run, so this retries for a while instead of
  // checking once.
  QTRY_COMPARE(QApplication::focusWidget(), accuracy);
  QTest::keyClicks(accuracy, "0.01");
  f.Click("BitBtn1");
  QCOMPARE(f.settings.SearchMode(), 1);
  QCOMPARE(f.settings.Accuracy(), std::string("0,01"));

  // Back to the best result by keyboard, then Cancel restores mode and field.
  QVERIFY(f.Open());
  mode->Item(1)->setFocus();
  QTest::keyClick(mode->Item(1), Qt::Key_Up);
  // An arrow key selects as well as moves the focus. Returning to item 0 disables the accuracy
  // field but keeps its text.
  QCOMPARE(mode->ItemIndex(), 0);
  QVERIFY(!accuracy->isEnabled());
  QCOMPARE(accuracy->text(), QString("0,01"));
  QTest::keyClick(mode->Item(0), Qt::Key_Down);
  QTRY_COMPARE(QApplication::focusWidget(), accuracy);
  mode->Item(1)->setFocus();
  QTest::keyClick(mode->Item(1), Qt::Key_Up);
  QCOMPARE(mode->ItemIndex(), 0);
  f.Click("BitBtn2");
  // OK above accepted mode 1, so that is what Cancel restores, together with the enabled accuracy
  // field.
  QCOMPARE(mode->ItemIndex(), 1);
  QVERIFY(accuracy->isEnabled());
  QCOMPARE(f.settings.SearchMode(), 1);
  QVERIFY(f.Open());
  // Runs pending events first, so that a delayed focus move caused by the restore would show up in
  // the next check.
  QCoreApplication::processEvents();
  QCOMPARE(QApplication::focusWidget(), f.Find("BitBtn2"));  // the restore moved no focus
}

}  // namespace shesteran

// Supplies main() with a QApplication, which widgets need. The class is declared in this source
// file, so its generated .moc has to be included below.
QTEST_MAIN(shesteran::SettingsDialogTest)
#include "settings_dialog_test.moc"
