// A long random session in the real main window: random but plausible user
// actions (typing and pasting into every field, every button and menu item,
// calculations in both methods and modes, cancelled or not, the settings
// dialog, the About box and the windows of the "Расчет" menu opened and
// driven, gear sets opened and saved in a temporary folder, the program
// closed and started again), the message
// boxes and file dialogs answered by recording dialogs. After every step no
// dialog is left open, no busy cursor is left, no calculation is running and
// the caption is the document's; every saved file loads again as it was
// saved. A step that takes longer than --step-seconds ends the run.
//
//   monkey_test [--seed S] [--actions N] [--step-seconds T] [--trace]
//
// The same seed gives the same actions again: a failing run prints how to
// replay it; --trace prints every step.

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/calc/calc_run.h"
#include "core/common/text_limit.h"
#include "core/errors.h"
#include "core/settings/calc_settings.h"
#include "data/files/cp1251.h"
#include "data/gear_set/gear_set.h"
#include "data/recent_files/recent_files.h"
#include "monkey_watchdog.h"
#include "support/recording_view.h"
#include "support/ui/recording_dialogs.h"
#include "ui/about/about_box.h"
#include "ui/common/dialogs.h"
#include "ui/main/main_window.h"
#include "ui/progress/progress_window.h"
#include "ui/settings/radio_group.h"
#include "ui/settings/settings_dialog.h"
#include "ui/settings/spin_edit.h"

namespace shesteran::testing {
namespace {

// Drives the main window with weighted random actions and checks its state after each one. main()
// asks Monkey::Act for a step, then Monkey::Check for a problem, and leaves the loop at the first
// one. The actions share members: detail_ describes the step for the log, problem_ carries a
// finding to Check, and dialogs_ holds prepared answers and the messages shown. A file name must
// be prepared before the action that asks for it, and the driver of a blocking dialog must be
// queued before that dialog opens. Saved sets stay in saved_ for a last comparison after closing.
struct Args {
  // Drawn anew when --seed is absent; main() prints it at the start, so such a run can be repeated
  // too.
  unsigned long seed = std::random_device{}();
  long actions = 2000;
  int stepSeconds = 5;
  bool trace = false;
};

// Reads name and value pairs, hence the step of two. An unknown name is passed over together with
// its value, and a number that cannot be read becomes 0, so "--actions x" performs no actions.
Args ReadArgs(int argc, char** argv) {
  Args a;
  for (int i = 1; i < argc; i += 2) {
    const std::string name = argv[i];
    if (name == "--trace") {
      a.trace = true;
      // --trace has no value, so the step of two is shortened to one: in "--trace --seed 7" i goes
      // from 1 to 0 and then to 2, where --seed stands.
      --i;
      continue;
    }
    // A last name without its value ends the reading and leaves that default in place.
    if (i + 1 == argc) break;
    if (name == "--seed") a.seed = std::strtoul(argv[i + 1], nullptr, 10);
    else if (name == "--actions") a.actions = std::atol(argv[i + 1]);
    else if (name == "--step-seconds") a.stepSeconds = std::atoi(argv[i + 1]);
  }
  return a;
}

// A text as a save stores it and a load gives it back: cut to 255
// characters, characters outside Windows-1251 as "?".
std::string AsStored(const QString& text) { return DecodeCp1251(EncodeCp1251(CutText(text.toStdString()))); }

// Types `text` key by key; a character without a key of its own on the test
// keyboard (Cyrillic) comes as the text of an unnamed key, as an input method
// sends it.
void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    // Printable ASCII, from the space to "~", goes as real key clicks; the rest, control
    // characters included, takes the other branch.
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f) QTest::keyClick(widget, static_cast<char>(c.unicode()));
    else QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

class Monkey {
 public:
  // The fixtures already draw from random_ (the garbage file), so the generator must be seeded
  // first. Adding or removing a draw in MakeFixtures shifts all later actions of a given seed.
  Monkey(const Args& args, const QString& folder) : random_(args.seed), folder_(folder) { MakeFixtures(); }
  ~Monkey() { Stop(); }

  // Builds what a program start needs: both forms work over the same settings object and the same
  // recording dialogs, and the main form is given the settings form before it is shown. Check
  // calls this again after the window has closed, so it must not rely on anything left from the
  // earlier windows.
  void Start() {
    settings_ = std::make_unique<CalcSettings>();
    form1_ = std::make_unique<TForm1>(*settings_, dialogs_);
    form2_ = std::make_unique<TForm2>(*settings_, dialogs_);
    form1_->SetSettingsDialog(form2_.get());
    form1_->show();
    form1_->activateWindow();
    // Key clicks and focus depend on an active window. The failure is only noted here; Check
    // returns it after a step.
    if (!QTest::qWaitForWindowActive(form1_.get())) problem_ = "the main window does not become active";
  }

  // Closes the main window as the user would (the recent-file list is written).
  void Finish() {
    // form1_ can be null here: Check stops the windows before it reads the recent-file list and
    // returns without a restart when that list does not load.
    if (form1_) form1_->close();
    Stop();
  }

  // The program ends once its main window has closed: a new run starts in the same folder.
  void Stop() {
    // The settings go last because both forms were built over a reference to them. dialogs_,
    // saved_ and counts_ are left alone, so what was learnt about the files outlives a restart.
    form2_.reset();
    form1_.reset();
    settings_.reset();
  }

  // One random action, announced by its name before it is done; its name
  // and details for the log.
  std::string Act(const std::function<void(const std::string&)>& announce) {
    struct Action {
      int weight;
      const char* name;
      void (Monkey::*act)();
    };
    // The first number is a relative weight, not a percentage: the weights add up to 110 now, so
    // "type" comes in 20 of 110 steps. A new action needs only a row here, but it changes what an
    // old seed does.
    static const Action actions[] = {
        {20, "type", &Monkey::Type},
        {5, "paste", &Monkey::Paste},
        {10, "key", &Monkey::Key},
        {8, "add gears", &Monkey::AddGears},
        {10, "button", &Monkey::Button},
        {10, "calculate", &Monkey::Calculate},
        {4, "method", &Monkey::Method},
        {5, "list", &Monkey::List},
        {2, "new", &Monkey::New},
        {6, "open", &Monkey::Open},
        {6, "save", &Monkey::Save},
        {4, "recent", &Monkey::Recent},
        {6, "settings", &Monkey::Settings},
        {2, "about", &Monkey::About},
        {1, "exit", &Monkey::Exit},
        {4, "threads", &Monkey::Threads},
        {4, "alternatives", &Monkey::Alternatives},
        {3, "chart", &Monkey::Chart},
    };
    int total = 0;
    for (const Action& a : actions) total += a.weight;
    int pick = Pick(total);
    for (const Action& a : actions) {
      // Takes weights off the draw until it turns negative. A draw of 22 leaves 2 after "type"
      // (20) and -3 after "paste" (5), so "paste" is done.
      if ((pick -= a.weight) >= 0) continue;
      detail_.clear();
      // The name goes out before the action runs, so that a step that hangs or throws can still be
      // named. The details are known only once the action has filled detail_.
      announce(a.name);
      (this->*a.act)();
      // Lets queued work finish inside the step that caused it, such as a disturbance timer that
      // found no calculation to disturb.
      QCoreApplication::processEvents();
      ++counts_[a.name];
      return std::string(a.name) + detail_;
    }
    return {};
  }

  // What is wrong after a step; empty when nothing is.
  std::string Check() {
    // problem_ is never cleared: once an action has set it, the run is over.
    if (!problem_.empty()) return problem_;
    // A hidden main window means that the program has ended, by Exit or by a close during a
    // calculation. The closed form object still exists until Stop destroys it. The list is checked
    // between the two runs, before new windows can touch it.
    if (!form1_->isVisible()) {
      Stop();
      ++counts_["restart"];
      if (std::string p = CheckRecentList(); !p.empty()) return p;
      Start();
    }
    // Blocking dialogs are closed by their own drivers, so a modal widget found here is one that
    // its driver did not reach or could not close.
    if (QWidget* modal = QApplication::activeModalWidget())
      return "a dialog stayed open: " + modal->objectName().toStdString();
    // With no window manager, nothing gives the main window back the focus
    // after a dialog that has no parent: the user clicks on it.
    if (QApplication::activeWindow() != form1_.get()) {
      form1_->activateWindow();
      if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == form1_.get(); }))
        return "the main window does not become active";
    }
    if (QApplication::overrideCursor()) return "the busy cursor stayed";
    if (form1_->Running()) return "a calculation is still running";
    if (form1_->windowTitle() != form1_->SavedCaption()) return "the caption is not the document's";
    if (ApplicationTitle() != form1_->windowTitle()) return "the application title is not the caption";
    if (Find<QListView>("lbxListKol")->model()->rowCount() != form1_->Gears().Count())
      return "the list shows other gears than the gear set holds";
    // The messages are counted by kind and then dropped, so dialogs_.shown holds only those since
    // the last completed check. Within a step nothing is removed, which Save and
    // CalculateAndCompare rely on when they look at what was added.
    for (const RecordingDialogs::Shown& s : dialogs_.shown) {
      ++counts_["shown " + s.kind.toStdString()];
      if (s.kind == "error" && !s.text.endsWith('.')) return "an error report without its full stop";
    }
    dialogs_.shown.clear();
    return {};
  }

  // Every file saved during the run loads again as it was last saved.
  std::string CheckSavedFiles() const {
    // saved_ keeps one set for a path, the latest, so a file saved several times is compared with
    // its last contents. The first difference ends the check.
    for (const auto& [name, saved] : saved_) {
      GearSet loaded;
      try {
        LoadGearSet(name, loaded);
      } catch (const ProgramError& e) {
        return name + " no longer loads: " + e.what();
      }
      if (!SameSet(loaded, saved)) return name + " no longer holds what was saved";
    }
    return {};
  }

  // Tests only that the list can be read, not which files it names. The windows should be closed
  // by then, since closing the main window writes it.
  std::string CheckRecentList() const {
    RecentFiles recent;
    try {
      LoadRecentFiles(recent);
    } catch (const ProgramError& e) {
      return std::string("the recent-file list does not load: ") + e.what();
    }
    return {};
  }

  const std::map<std::string, long>& Counts() const { return counts_; }
  std::size_t SavedFiles() const { return saved_.size(); }

 private:
  // Gives 0 to n - 1, so n must be at least 1: an empty list or a view without width may not be
  // passed. The standard leaves the distribution's algorithm to the library, so a seed repeats its
  // actions only with the same standard library.
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  template <std::size_t N>
  const char* PickOf(const char* const (&texts)[N]) {
    // N is taken from the array itself, so texts can be added to a list without changing a count
    // elsewhere.
    return texts[Pick(static_cast<int>(N))];
  }

  // Searches the main form's children at any depth by object name and gives null when there is
  // none of that type. Most callers use the result at once, so a renamed widget must be renamed
  // here too.
  template <typename T>
  T* Find(const char* name) const {
    return form1_->findChild<T*>(QLatin1String(name));
  }
  QString Path(const QString& name) const { return QDir(folder_).filePath(name); }

  void MakeFixtures() {
    // A folder with the name of a gear file: it can be chosen in Open and Save but not read or
    // written as a file.
    QDir(folder_).mkdir("folder.pmz");
    WriteFile("lathe.pmz",
              "1К62\r\nвинторезный\r\n120\r\n020\r\n024\r\n030\r\n036\r\n040\r\n045\r\n050\r\n060\r\n075\r\n100\r\n");
    std::string big = "M\r\nT\r\n\r\n";
    // The gears run from 10 to 250 and start over: i = 240 gives 250 and i = 241 gives 10 again. A
    // thousand lines therefore hold each value at least four times.
    for (int i = 0; i < 1000; ++i) big += std::to_string(10 + i % 241) + "\r\n";
    WriteFile("big.pmz", big);
    std::string garbage;
    // Between 0 and 2999 bytes of any value, zero bytes included, so the file may also be empty.
    // The length is drawn once, when the loop starts.
    for (int i = Pick(3000); i > 0; --i) garbage += static_cast<char>(Pick(256));
    WriteFile("garbage.pmz", garbage);
    WriteFile("readonly.pmz", "RO\r\nT\r\n\r\n");
    // The write permission is taken away only after the file has been written. Save counts on this
    // file being refused.
    QFile::setPermissions(Path("readonly.pmz"), QFile::ReadOwner | QFile::ReadGroup);
  }

  void WriteFile(const QString& name, const std::string& bytes) const {
    QFile file(Path(name));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

  // Texts a user may type: gears, ratios, decimals, words, now and then a
  // longer one (long texts come by pasting).
  QString RandomText() {
    static const char* const texts[] = {"",    "7/8",    "0,875", "0.875", "1,5", "3/",     "/3", "5/0",
                                        "0/0", "abc",    ",",     "1E5",   "-1",  "250",    "10", "9",
                                        "251", "020",    "1/2/3", " 45",   "45 ", "0,0001", "99", "1234567890123",
                                        "120", "станок", "Ж",     "12,5",  "+7",  "$7F",    "0",  "1,25/2"};
    // Half of the draws (3, 4 and 5) take a text from the list. The others make a whole number
    // from 0 to 299, a ratio of two numbers from 1 to 999, or 10 to 39 equal letters, Latin or
    // Cyrillic.
    switch (Pick(6)) {
      case 0: return QString::number(Pick(300));
      case 1: return QString::number(1 + Pick(999)) + "/" + QString::number(1 + Pick(999));
      case 2: return QString(10 + Pick(30), QChar(Pick(2) ? 'x' : 0x436));
      default: return QString::fromUtf8(PickOf(texts));
    }
  }

  QLineEdit* RandomField() {
    static const char* const fields[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
    return Find<QLineEdit>(PickOf(fields));
  }

  void Type() {
    QLineEdit* edit = RandomField();
    const QString text = RandomText();
    detail_ = " " + edit->objectName().toStdString() + " '" + text.left(20).toStdString() + "'";
    // A disabled field makes this an empty step. Its name and text are already in detail_, so the
    // log still shows what was tried.
    if (!edit->isEnabled()) return;
    edit->setFocus();
    // Half of the time the text replaces the old one; otherwise it goes in at the cursor, so the
    // field can hold a mixture of several steps.
    if (Pick(2)) edit->selectAll();
    TypeText(edit, text);
  }

  // Pasted texts: line breaks, Ctrl-Z and other control characters, long texts.
  void Paste() {
    static const char* const texts[] = {"a\r\nb", "\x1a", "line\nbreak", "\t7/8", "1,5\r", "ж\x01ж", "250\r\n251"};
    QLineEdit* edit = RandomField();
    // The two kinds beyond the list are the long texts: with seven texts, kind 7 gives 300 times
    // "x" and kind 8 gives 300 Cyrillic letters. Both are longer than the 255 characters a save
    // keeps, which AsStored allows for.
    const int kind = Pick(static_cast<int>(std::size(texts)) + 2);
    const QString text = kind < static_cast<int>(std::size(texts)) ? QString::fromUtf8(texts[kind])
                                                                   : QString(300, QChar(kind % 2 ? 'x' : 0x436));
    detail_ = " " + edit->objectName().toStdString();
    if (!edit->isEnabled()) return;
    QGuiApplication::clipboard()->setText(text);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  }

  void Key() {
    static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,  Qt::Key_Tab,    Qt::Key_Backtab,
                                   Qt::Key_Up,     Qt::Key_Down,  Qt::Key_Space,   Qt::Key_Delete, Qt::Key_Backspace,
                                   Qt::Key_Home,   Qt::Key_End,   Qt::Key_PageDown};
    const Qt::Key key = keys[Pick(static_cast<int>(std::size(keys)))];
    // The key goes where the focus happens to be, or to the main window when nothing has it.
    // Return in Edit5 can start a calculation here as well; that one is not compared, though Check
    // still looks at its messages.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form1_.get();
    detail_ = " " + std::to_string(key) + " to " + target->objectName().toStdString();
    QTest::keyClick(target, key);
  }

  void AddGears() {
    QLineEdit* edit = Find<QLineEdit>("Edit1");
    for (int i = 1 + Pick(6); i > 0; --i) {
      edit->setFocus();
      edit->clear();
      // Nine gears in ten lie between 10 and 250; the tenth is any number from 0 to 299, so
      // refused values and duplicates come up too. Return enters the gear.
      TypeText(edit, QString::number(Pick(10) == 0 ? Pick(300) : 10 + Pick(241)));
      QTest::keyClick(edit, Qt::Key_Return);
    }
  }

  void Button() {
    static const char* const buttons[] = {"Button1", "Button2", "Button3", "Button4", "Button5"};
    const char* name = PickOf(buttons);
    detail_ = std::string(" ") + name;
    // Button4 starts a calculation, so it is pressed through CalculateAndCompare; the other
    // buttons are just clicked.
    if (std::string(name) != "Button4") return QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton);
    CalculateAndCompare([this] { QTest::mouseClick(Find<QPushButton>("Button4"), Qt::LeftButton); });
  }

  // A calculation as a user sets it up: gears in the list, a meshing sum for
  // the single-pair method, mostly a well-formed ratio.
  void Calculate() {
    static const char* const ratios[] = {"0,875", "7/8", "1,5", "0.3333", "3,14159", "12/7", "0,01", "99", "2"};
    static const char* const sums[] = {"120", "100", "80", "150", "200", "90", "110", "abc", ""};
    // An empty gear list is filled three times in four; the fourth time the calculation is tried
    // without gears.
    if (form1_->Gears().Count() == 0 && Pick(4)) AddGears();
    QLineEdit* sum = Find<QLineEdit>("Edit2");
    // The sum is typed only where the field accepts it, and an existing one is kept two times in
    // three, so sums from opened files are used as well.
    if (sum->isEnabled() && (sum->text().isEmpty() || Pick(3) == 0)) {
      sum->setFocus();
      sum->selectAll();
      TypeText(sum, QString::fromUtf8(PickOf(sums)));
    }
    QLineEdit* edit = Find<QLineEdit>("Edit5");
    const QString ratio = Pick(5) ? QString::fromUtf8(PickOf(ratios)) : RandomText();
    const bool withEnter = Pick(2);
    detail_ = " '" + ratio.left(20).toStdString() + "'";
    edit->setFocus();
    edit->clear();
    TypeText(edit, ratio);
    // The fields must be complete before this call, because the expected result is worked out from
    // what they hold at its start.
    CalculateAndCompare([&] {
      if (withEnter) QTest::keyClick(edit, Qt::Key_Return);
      else QTest::mouseClick(Find<QPushButton>("Button4"), Qt::LeftButton);
    });
  }

  // Starts a calculation, perhaps disturbed while it runs; an undisturbed one
  // shows what the calculate command gives for the same inputs.
  void CalculateAndCompare(const std::function<void()>& start) {
    CalcRequest request;
    // The inputs are taken from the window before the start, as the disturbance may clear or close
    // it during the run.
    request.gears = form1_->Gears().Entries();
    request.ratioText = Find<QLineEdit>("Edit5")->text().toStdString();
    request.sumText = Find<QLineEdit>("Edit2")->text().toStdString();
    // Before "::" the name Method means the type of the calculation, not this class's member
    // function, because a function is not considered there.
    request.method = Find<QRadioButton>("RGMetodItem1")->isChecked() ? Method::TwoPair : Method::SinglePair;
    request.settings = *settings_;
    disturbed_ = false;
    DisturbTheRun();
    // Messages already shown in this step, such as those from AddGears, lie below this index and
    // are left out of the comparison.
    const int shown = static_cast<int>(dialogs_.shown.size());
    start();
    // After a disturbance the run may have been cancelled or its inputs changed, so there is no
    // fixed result to compare with.
    if (disturbed_) return;
    RecordingView want;
    want.sink.keepLog = false;
    const RunOutcome outcome = RunCalculateCommand(request, want);
    ++counts_[outcome == RunOutcome::Finished ? "calculation compared" : "calculation refused, compared"];
    QStringList boxes;
    // Beeps are left out; the remaining boxes must match in kind, text and number. A finished
    // calculation must show none, and a refused one exactly its warning or error.
    for (int i = shown; i < dialogs_.shown.size(); ++i)
      if (dialogs_.shown[i].kind != "beep") boxes << dialogs_.shown[i].kind + ": " + dialogs_.shown[i].text;
    QStringList wantBoxes;
    if (outcome == RunOutcome::Warning) wantBoxes << "warning: " + QString::fromStdString(want.warning);
    if (outcome == RunOutcome::Failed) wantBoxes << "error: " + QString::fromStdString(want.errorReport);
    if (boxes != wantBoxes) problem_ = "the calculation showed " + boxes.join(" | ").toStdString();
    // The result fields are compared only after a finished calculation; a refused one gives no
    // results to hold them against.
    if (outcome != RunOutcome::Finished) return;
    const ResultTexts& f = want.fields;
    QStringList wantFields;
    for (const std::string& t : {f.a, f.b, f.c, f.d, f.ratio, f.error}) wantFields << QString::fromStdString(t);
    QStringList fields;
    // The labels stand in the same order as the fields in the list above, and the two lists are
    // compared place by place. A label added here needs its field there.
    for (const char* label : {"Label8", "Label9", "Label12", "Label13", "Label15", "Label16"})
      fields << Find<QLabel>(label)->text();
    if (fields != wantFields)
      problem_ = "the result fields show " + fields.join(' ').toStdString() + ", the calculation gives " +
                 wantFields.join(' ').toStdString();
  }

  // Something the user does while a calculation runs; it happens where the
  // search first lets window events through, or not at all when none runs.
  void DisturbTheRun() {
    const int what = Pick(10);
    // Five draws in ten leave the calculation alone, so about half of them can be compared.
    if (what >= 5) return;
    // The timer is queued before the start and fires at the first chance. The form is its context
    // object, so it cannot fire after the form is destroyed.
    QTimer::singleShot(0, form1_.get(), [this, what] {
      if (!form1_->Running()) return;
      ++counts_["disturbed run"];
      // Set before the action itself, so the comparison is dropped even when the click or key
      // turns out to have no effect.
      disturbed_ = true;
      TForm3* progress = form1_->findChild<TForm3*>();
      switch (what) {
        case 0: QTest::mouseClick(progress->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton); break;
        case 1: QTest::keyClick(progress, Qt::Key_Escape); break;
        case 2: form1_->close(); break;
        case 3: Find<QAction>("miNew")->trigger(); break;
        case 4: QTest::mouseClick(Find<QPushButton>("Button4"), Qt::LeftButton); break;
      }
    });
  }

  void Method() {
    const char* item = Pick(2) ? "RGMetodItem1" : "RGMetodItem0";
    detail_ = std::string(" ") + item;
    QTest::mouseClick(Find<QRadioButton>(item), Qt::LeftButton);
  }

  void List() {
    QListView* list = Find<QListView>("lbxListKol");
    // The point may fall on a row or on the empty space below the rows.
    const QPoint at(Pick(list->viewport()->width()), Pick(list->viewport()->height()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  }

  void New() { Find<QAction>("miNew")->trigger(); }

  void Open() {
    static const char* const names[] = {"lathe.pmz",    "big.pmz", "garbage.pmz", "folder.pmz", "missing.pmz",
                                        "readonly.pmz", ""};
    QString name = QString::fromUtf8(PickOf(names));
    // One time in three a file saved earlier in the run is opened instead, once there is one.
    if (Pick(3) == 0 && !saved_.empty()) name = SavedName();
    detail_ = " '" + name.toStdString() + "'";
    // The answer is laid ready first because the file dialog is asked for inside trigger(). An
    // empty name stands for a cancelled dialog.
    dialogs_.nextFileNames = {name.isEmpty() ? QString() : Path(name)};
    Find<QAction>("miOpen")->trigger();
  }

  // saved_ must not be empty. Its keys are full paths in one folder, so they sort by file name and
  // a replay picks the same file although the temporary folder has another name.
  QString SavedName() {
    auto it = saved_.begin();
    std::advance(it, Pick(static_cast<int>(saved_.size())));
    return QFileInfo(QString::fromStdString(it->first)).fileName();
  }

  void Save() {
    // Names the save must take, and names it must refuse.
    static const char* const refused[] = {"readonly.pmz", "folder.pmz", "nowhere/set.pmz"};
    QString name;
    bool mustSave = true;
    switch (Pick(6)) {
      case 0: name = QString("set%1.pmz").arg(++saves_); break;
      // No extension: the file is looked for afterwards under exactly the name the dialog gave.
      // Cases 0 to 2 share the counter, so their names do not collide.
      case 1: name = QString("set%1").arg(++saves_); break;
      case 2: name = QString::fromUtf8("R&D станок %1.pmz").arg(++saves_); break;
      case 3: name = saved_.empty() ? "lathe.pmz" : SavedName(); break;
      case 4: name = QString::fromUtf8(PickOf(refused)), mustSave = false; break;
      default: break;  // cancelled
    }
    detail_ = " '" + name.toStdString() + "'";
    const QString file = name.isEmpty() ? QString() : Path(name);
    // The contents before the save, to show that a refused one left the file as it was. A folder,
    // a missing file and a cancelled dialog all give an empty array.
    const QByteArray before = ReadFile(file);
    const int errors = dialogs_.Count("error");
    dialogs_.nextFileNames = {file};
    Find<QAction>("miSave")->trigger();
    if (name.isEmpty()) return;
    // A failed save is recognised by a new error message, which works because dialogs_.shown is
    // not cleared during a step.
    const bool failed = dialogs_.Count("error") > errors;
    if (mustSave && failed)
      problem_ = "saving " + name.toStdString() + " failed: " + dialogs_.shown.last().text.toStdString();
    if (!mustSave && !failed) problem_ = "saving " + name.toStdString() + " was not refused";
    if (!mustSave && ReadFile(file) != before) problem_ = "a refused save changed " + name.toStdString();
    if (failed) return;
    GearSet window;
    // The expected set is built from what the window shows, with the three texts brought to the
    // form in which a load returns them. The gears are converted later, in SameSet.
    window.machineModel = AsStored(Find<QLineEdit>("Edit3")->text());
    window.trainType = AsStored(Find<QLineEdit>("Edit4")->text());
    window.meshingSum = AsStored(Find<QLineEdit>("Edit2")->text());
    window.gears = form1_->Gears();
    saved_[file.toStdString()] = window;
    GearSet loaded;
    try {
      LoadGearSet(file.toStdString(), loaded);
    } catch (const ProgramError& e) {
      problem_ = "the saved " + name.toStdString() + " does not load: " + e.what();
      return;
    }
    if (!SameSet(loaded, window)) problem_ = "the saved " + name.toStdString() + " loads other than it was saved";
  }

  static QByteArray ReadFile(const QString& name) {
    QFile file(name);
    return !name.isEmpty() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // The order of the arguments matters: `a` is the loaded set and `b` the expected one. Only the
  // gears of `b` are taken through the code page, so swapping them could report a difference for a
  // gear with a character outside it.
  static bool SameSet(const GearSet& a, const GearSet& b) {
    std::vector<std::string> gears;
    for (const std::string& entry : b.gears.Entries()) gears.push_back(DecodeCp1251(EncodeCp1251(entry)));
    return a.machineModel == b.machineModel && a.trainType == b.trainType && a.meshingSum == b.meshingSum &&
           a.gears.Entries() == gears;
  }

  void Recent() {
    const std::string name = "mifi" + std::to_string(1 + Pick(3));
    detail_ = " " + name;
    QAction* item = Find<QAction>(name.c_str());
    if (item->isVisible()) item->trigger();  // a hidden item cannot be chosen
  }

  void Settings() {
    const int steps = Pick(10);
    const int close = Pick(3);
    // trigger() returns only after the settings dialog has closed, so its driver is queued first
    // and runs in the dialog's own event loop. The two draws are passed by value since the driver
    // runs later.
    QTimer::singleShot(0, form2_.get(), [this, steps, close] { DriveSettings(steps, close); });
    Find<QAction>("N5")->trigger();
  }

  // Random edits in the settings dialog, then OK, Cancel or Esc; Cancel
  // after an OK that the validation refused.
  void DriveSettings(int steps, int close) {
    TForm2& dialog = *form2_;
    // When the dialog did not open, or another one lies over it, nothing is driven; Check then
    // reports any dialog still open.
    if (QApplication::activeModalWidget() != &dialog) return;
    dialog.activateWindow();
    if (!QTest::qWaitForWindowActive(&dialog)) problem_ = "the settings dialog does not become active";
    static const char* const spins[] = {"SpinEdit1", "SpinEdit2", "SpinEdit3", "SpinEdit4", "SpinEdit5", "SpinEdit6"};
    static const char* const edits[] = {"Edit5", "Edit6", "Edit7", "Edit8", "Edtochnost"};
    for (int i = 0; i < steps; ++i) {
      switch (Pick(7)) {
        case 0:
        case 1: {
          SpinEdit* spin = dialog.findChild<SpinEdit*>(PickOf(spins));
          spin->setFocus();
          spin->selectAll();
          // Three times in four a number from -50 to 549, which takes in negative values and large
          // ones.
          TypeText(spin, Pick(4) ? QString::number(Pick(600) - 50) : RandomText());
          break;
        }
        case 2:
          QTest::keyClick(dialog.findChild<SpinEdit*>(PickOf(spins)), Pick(2) ? Qt::Key_Up : Qt::Key_PageDown);
          break;
        case 3: {
          QLineEdit* edit = dialog.findChild<QLineEdit*>(PickOf(edits));
          edit->setFocus();
          edit->selectAll();
          static const char* const decimals[] = {"0,2", "2,8", "0,01", "99", "0.5", "abc", "", "0,0001", "10", "1,5"};
          TypeText(edit, QString::fromUtf8(PickOf(decimals)));
          break;
        }
        case 4: {
          RadioGroup* group = dialog.findChild<RadioGroup*>(Pick(2) ? "RadioGroup1" : "RadioGroup2");
          QTest::mouseClick(group->Item(Pick(2)), Qt::LeftButton);
          break;
        }
        case 5: QTest::mouseClick(dialog.findChild<QPushButton*>("btSave"), Qt::LeftButton); break;
        default:
          QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, Qt::Key_Tab);
          break;
      }
      QCoreApplication::processEvents();
    }
    if (close == 0) QTest::mouseClick(dialog.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    else if (close == 1) QTest::mouseClick(dialog.findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
    else QTest::keyClick(&dialog, Qt::Key_Escape);
    // Still visible here means that the OK was refused, so Cancel has to end the dialog; otherwise
    // trigger() in Settings would not return.
    if (dialog.isVisible()) QTest::mouseClick(dialog.findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
    if (dialog.isVisible()) problem_ = "the settings dialog does not close with Cancel";
  }

  void About() {
    const int what = Pick(3);
    QTimer::singleShot(0, form1_.get(), [this, what] {
      auto* about = form1_->findChild<TAboutBox*>();
      if (!about || QApplication::activeModalWidget() != about) return;
      // The link signal is sent directly with an empty address. The dialog still has to be closed
      // after it, so case 0 goes on to the OK button below; only case 1 ends with Esc.
      if (what == 0) emit about->findChild<QLabel*>(Pick(2) ? "Label1" : "Label2")->linkActivated({});
      if (what == 1) QTest::keyClick(about, Qt::Key_Escape);
      else QTest::mouseClick(about->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    });
    Find<QAction>("N4")->trigger();
  }

  // Selects the field's text and types `text` over it.
  void TypeOver(QWidget* field, const QString& text) {
    // Callers pass the result of findChild unchecked, so null is accepted, and a disabled field is
    // skipped. Selecting goes by Ctrl+A because a plain QWidget has no selectAll(). With an empty
    // `text` nothing is typed and the old contents stay, selected.
    if (!field || !field->isEnabled()) return;
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    TypeText(field, text);
  }

  // Расчет > Резьба...: the threads dialog (window-modal), filled in at
  // random, then OK, "calculate", Cancel or Esc; Cancel when it stays open.
  void Threads() {
    static const char* const values[] = {"1,25", "1.5", "11", "2", "10", "0", "", "abc", "0,001", "1000", "0,75"};
    static const char* const screws[] = {"6", "4", "5,08", "0", "", "x", "12"};
    static const char* const constants[] = {"1", "0,5", "2", "0", "abc", ""};
    // This dialog does not block: trigger() returns while it is open, so it is driven right here
    // without a timer.
    Find<QAction>("miThreads")->trigger();
    auto* dialog = form1_->findChild<QDialog*>("ThreadDialog");
    if (!dialog || !dialog->isVisible()) return;
    for (int i = Pick(6); i > 0; --i) {
      switch (Pick(6)) {
        case 0: {
          auto* item = dialog->findChild<QRadioButton*>(QString("RGKindItem%1").arg(Pick(4)));
          QTest::mouseClick(item, Qt::LeftButton);
          break;
        }
        case 1: TypeOver(dialog->findChild<QWidget*>("EditValue"), QString::fromUtf8(PickOf(values))); break;
        case 2: QTest::keyClick(dialog->findChild<QWidget*>("SpinStarts"), Pick(2) ? Qt::Key_Up : Qt::Key_Down); break;
        case 3: TypeOver(dialog->findChild<QWidget*>("EditLeadScrew"), QString::fromUtf8(PickOf(screws))); break;
        case 4:
          QTest::keyClick(dialog->findChild<QWidget*>("CBLeadScrewUnit"), Pick(2) ? Qt::Key_Up : Qt::Key_Down);
          break;
        default: TypeOver(dialog->findChild<QWidget*>("EditConstant"), QString::fromUtf8(PickOf(constants))); break;
      }
    }
    static const char* const buttons[] = {"ButtonOK", "ButtonCalc", "ButtonCancel"};
    // 0 to 2 pick a button from the list; 3 stands for Esc and must not be used as an index.
    const int close = Pick(4);
    detail_ = close == 3 ? " Esc" : std::string(" ") + buttons[close];
    if (close == 3) QTest::keyClick(dialog, Qt::Key_Escape);
    else QTest::mouseClick(dialog->findChild<QPushButton*>(buttons[close]), Qt::LeftButton);
    if (dialog->isVisible()) QTest::mouseClick(dialog->findChild<QPushButton*>("ButtonCancel"), Qt::LeftButton);
    if (dialog->isVisible()) problem_ = "the threads dialog does not close with Cancel";
  }

  // Расчет > Варианты...: the ranked list of the current inputs, with its
  // count, its rows, the picture's module and its copy and save; sometimes closed.
  void Alternatives() {
    static const char* const counts[] = {"5", "50", "0", "10000", "abc", "1", ""};
    static const char* const modules[] = {"2", "0,5", "0", "abc", "10", ""};
    static const char* const pictures[] = {"train.png", "train.svg", "train", ""};
    Find<QAction>("miAlternatives")->trigger();
    QWidget* window = form1_->findChild<QWidget*>("AlternativesWindow");
    // Nothing to drive when the window did not open for the current inputs; any message shown
    // instead is left to Check.
    if (!window || !window->isVisible()) return;
    for (int i = Pick(5); i > 0; --i) {
      switch (Pick(6)) {
        case 0: TypeOver(window->findChild<QWidget*>("EditCount"), QString::fromUtf8(PickOf(counts))); break;
        case 1: QTest::mouseClick(window->findChild<QPushButton*>("ButtonRecalc"), Qt::LeftButton); break;
        case 2: {
          auto* table = window->findChild<QAbstractItemView*>("TableTrains");
          QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                            QPoint(Pick(table->viewport()->width()), Pick(table->viewport()->height())));
          break;
        }
        case 3: TypeOver(window->findChild<QWidget*>("EditModule"), QString::fromUtf8(PickOf(modules))); break;
        case 4: QTest::mouseClick(window->findChild<QPushButton*>("ButtonCopyPicture"), Qt::LeftButton); break;
        default: {
          const QString name = QString::fromUtf8(PickOf(pictures));
          // Prepared before the click, as in Open; the empty name cancels the save.
          dialogs_.nextFileNames = {name.isEmpty() ? QString() : Path(name)};
          QTest::mouseClick(window->findChild<QPushButton*>("ButtonSavePicture"), Qt::LeftButton);
          break;
        }
      }
    }
    // Left open two times in three, so later steps, and the closing of the program, also happen
    // with this window present.
    if (Pick(3) == 0) window->close();
  }

  // Расчет > Таблица резьб...: the chart with its series, tolerance and
  // runner-up, the gears to buy, CSV and printing; sometimes closed.
  void Chart() {
    static const char* const series[] = {"1 1,25 1,5", "", "abc", "0,5 0,75", "4 8 11", "0"};
    static const char* const tolerances[] = {"0,1", "1", "", "abc", "-1", "0", "100"};
    static const char* const files[] = {"chart.csv", "chart", ""};
    Find<QAction>("miChart")->trigger();
    QWidget* window = form1_->findChild<QWidget*>("ChartWindow");
    if (!window || !window->isVisible()) return;
    for (int i = Pick(5); i > 0; --i) {
      switch (Pick(8)) {
        case 0: QTest::keyClick(window->findChild<QWidget*>("CBSeries"), Pick(2) ? Qt::Key_Up : Qt::Key_Down); break;
        case 1: TypeOver(window->findChild<QWidget*>("EditSeries"), QString::fromUtf8(PickOf(series))); break;
        case 2: TypeOver(window->findChild<QWidget*>("EditTolerance"), QString::fromUtf8(PickOf(tolerances))); break;
        case 3: QTest::mouseClick(window->findChild<QWidget*>("CheckRunnerUp"), Qt::LeftButton); break;
        case 4: QTest::mouseClick(window->findChild<QPushButton*>("ButtonSuggest"), Qt::LeftButton); break;
        case 5: {
          const QString name = QString::fromUtf8(PickOf(files));
          dialogs_.nextFileNames = {name.isEmpty() ? QString() : Path(name)};
          QTest::mouseClick(window->findChild<QPushButton*>("ButtonCsv"), Qt::LeftButton);
          break;
        }
        case 6:
          // The print file is set afresh for each print; an empty name is given half of the time.
          dialogs_.nextPrintFile = Pick(2) ? Path("chart.pdf") : QString();
          QTest::mouseClick(window->findChild<QPushButton*>("ButtonPrint"), Qt::LeftButton);
          break;
        default: QTest::mouseClick(window->findChild<QPushButton*>("ButtonSeriesDefault"), Qt::LeftButton); break;
      }
    }
    if (Pick(3) == 0) window->close();
  }

  // Exit, F10 or the window's close: the program ends at once.
  void Exit() {
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : form1_.get();
    switch (Pick(3)) {
      case 0:
        detail_ = " miExit";
        Find<QAction>("miExit")->trigger();
        break;
      case 1:
        detail_ = " F10 in " + focus->objectName().toStdString();
        QTest::keyClick(focus, Qt::Key_F10);
        break;
      default:
        detail_ = " close";
        form1_->close();
        break;
    }
    // Closing leaves the form object alive but hidden; Check sees this and starts the program
    // again.
    if (form1_->isVisible()) problem_ = "the main window did not close";
  }

  std::mt19937_64 random_;
  QString folder_;
  // Declared before the forms, which hold on to it, so it is destroyed after them.
  RecordingDialogs dialogs_;
  std::unique_ptr<CalcSettings> settings_;
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm2> form2_;
  // The expected contents by full path, kept over restarts of the program.
  std::map<std::string, GearSet> saved_;
  std::map<std::string, long> counts_;
  int saves_ = 0;
  bool disturbed_ = false;
  std::string detail_;
  std::string problem_;
};

}  // namespace
}  // namespace shesteran::testing

// The offscreen platform says for every window shown that it cannot raise it
// or pass on its size hints; the rest goes to standard error as usual.
void FilterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  // A fatal message ends the process here, after its text has been printed.
  if (type == QtFatalMsg) std::abort();
}

int main(int argc, char** argv) {
  using namespace shesteran::testing;
  // Installed before the application object, so that messages from its construction are filtered
  // too.
  qInstallMessageHandler(FilterMessages);
  QApplication app(argc, argv);
  // Read after QApplication, which removes the options it knows itself from argc and argv.
  const Args args = ReadArgs(argc, argv);
  const std::string replay =
      "replay with: scripts/monkey.sh " + std::to_string(args.seed) + " " + std::to_string(args.actions);
  std::printf("monkey: seed %lu, %ld actions\n", args.seed, args.actions);
  std::fflush(stdout);
  // The terminate handler is a plain function pointer, so its lambda cannot capture anything;
  // static variables can be used without a capture.
  static std::string lastStep;
  static std::string replayText = replay;
  std::set_terminate([] {
    std::fprintf(stderr, "monkey: unhandled exception in step %s; %s\n", lastStep.c_str(), replayText.c_str());
    std::abort();
  });

  QTemporaryDir folder;
  // The added windows keep their settings in the user's configuration
  // folder: a folder of the run's own.
  QTemporaryDir config;
  // Set before the first window is built, so that none of them reads the user's real settings.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
  const QString before = QDir::currentPath();
  // Relative names, such as that of the recent-file list, now lead into the temporary folder.
  QDir::setCurrent(folder.path());
  int status = 0;
  {
    // The inner block ends the windows before the current folder is restored and the temporary
    // folders are deleted. Monkey is declared second and so destroyed first, while the watchdog
    // still exists.
    Watchdog watchdog(std::chrono::seconds(args.stepSeconds), replay);
    Monkey monkey(args, folder.path());
    monkey.Start();
    for (long step = 1; step <= args.actions && status == 0; ++step) {
      const auto started = std::chrono::steady_clock::now();
      const std::string what = monkey.Act([&](const std::string& name) {
        watchdog.Step(step, name);
        lastStep = std::to_string(step) + " (" + name + ")";
      });
      // Now with the details, for the trace and for a problem found by Check. During the action
      // itself lastStep holds only the number and the name.
      lastStep = std::to_string(step) + " (" + what + ")";
      if (args.trace)
        std::fprintf(stderr, "%s %ld ms\n", lastStep.c_str(),
                     static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::steady_clock::now() - started)
                                           .count()));
      // Check belongs to the same watchdog step as the action, so a restart or a wait for the
      // window counts towards its time; the traced time covers the action alone.
      if (const std::string problem = monkey.Check(); !problem.empty()) {
        std::fprintf(stderr, "monkey: step %s: %s; %s\n", lastStep.c_str(), problem.c_str(), replay.c_str());
        status = 1;
      }
    }
    // Closing gets a step number of its own, one past the last action, so its time is measured
    // afresh.
    watchdog.Step(args.actions + 1, "closing");
    monkey.Finish();
    // Both checks run after Finish, when the windows are gone and the list has been written. A
    // problem is printed only if none was found before, so the first one stays the reported one.
    for (const std::string& problem : {monkey.CheckSavedFiles(), monkey.CheckRecentList()}) {
      if (status == 0 && !problem.empty()) {
        std::fprintf(stderr, "monkey: at the end: %s; %s\n", problem.c_str(), replay.c_str());
        status = 1;
      }
    }
    std::printf("monkey: seed %lu, %ld actions, %zu files saved and loaded again:", args.seed, args.actions,
                monkey.SavedFiles());
    for (const auto& [name, count] : monkey.Counts()) std::printf(" %s %ld,", name.c_str(), count);
    std::printf("\n");
  }
  QDir::setCurrent(before);
  return status;
}
