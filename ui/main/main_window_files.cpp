// The File menu of the main window: New, Open, Save as and the recent files.

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>

#include "core/common/text_limit.h"
#include "core/errors.h"
#include "data/gear_set/unkept_chars.h"
#include "ui/common/busy_cursor.h"
#include "ui/common/dialogs.h"
#include "ui/common/translated_message.h"
#include "ui/main/main_window.h"

namespace shesteran {
namespace {

std::string FromControl(const QLineEdit* edit) { return CutText(edit->text().toStdString()); }

// The file is Windows-1251: what it has no byte for is saved as "?", so the
// user is asked first, with the normal pointer over the question.
bool MaySaveWhatTheFileKeeps(Dialogs& dialogs, QWidget* parent, const GearSet& set) {
  const std::u32string unkept = CharsGearSetFileCannotKeep(set);
  if (unkept.empty()) return true;
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  const bool goOn = dialogs.Question(parent, TranslatedMessage(UnkeptCharsQuestion(unkept)));
  QApplication::restoreOverrideCursor();
  return goOn;
}

}  // namespace

// `caption` is the program's own text; the window shows its translation.
void TForm1::SetDocumentCaption(const QString& caption) {
  captionSource_ = caption;
  const QString shown = TranslatedMessage(caption);
  savedCaption_ = QString::fromStdString(CutText(shown.toStdString()));
  setWindowTitle(shown);
  SetApplicationTitle(shown);
}

void TForm1::TakeGearSetFields() {
  set_.machineModel = FromControl(Edit3);
  set_.trainType = FromControl(Edit4);
  set_.meshingSum = FromControl(Edit2);
}

void TForm1::ShowGearSetFields() {
  Edit3->setText(QString::fromStdString(set_.machineModel));
  Edit4->setText(QString::fromStdString(set_.trainType));
  Edit2->setText(QString::fromStdString(set_.meshingSum));
  ShowGears();
}

// Reads a gear-set file into the controls. A failure is reported; what was
// read before it stays, and the caption and the results stay as they were.
bool TForm1::LoadGearSetFile(const QString& fileName) {
  TakeGearSetFields();
  const std::vector<std::string> gearsBefore = set_.gears.Entries();
  bool loaded = true;
  try {
    LoadGearSet(fileName.toStdString(), set_);
  } catch (const ProgramError& error) {
    loaded = false;
    ShowGearSetFields();
    // The new-gear field is emptied together with the list.
    if (set_.gears.Entries() != gearsBefore) Edit1->clear();
    Report(error);
  }
  if (!loaded) return false;
  ShowGearSetFields();
  Edit1->clear();
  SetDocumentCaption(QString::fromStdString(GearSetCaption(fileName.toStdString())));
  gearSetFile_ = fileName;
  ClearResults();
  return true;
}

void TForm1::miNewClick() {
  if (running_) return;
  BusyCursor busy;
  set_ = NewGearSet();
  ShowGearSetFields();
  Edit1->clear();
  SetDocumentCaption(QString::fromUtf8(kNewCaption));
  gearSetFile_.clear();
  ClearResults();
  SetMethodItem(0);
  Label3->setEnabled(true);
  Edit2->setEnabled(true);
}

void TForm1::miOpenClick() {
  if (running_) return;
  const QString name = dialogs_.OpenFileName(this, tr(kOpenDialogTitle), tr(kGearSetFilter));
  if (name.isEmpty()) return;
  if (LoadGearSetFile(name)) PushRecentFile(name);
}

void TForm1::miSaveClick() {
  if (running_) return;
  BusyCursor busy;
  const QString name = dialogs_.SaveFileName(this, tr(kSaveDialogTitle), tr(kGearSetFilter));
  if (name.isEmpty()) return;
  TakeGearSetFields();
  if (!MaySaveWhatTheFileKeeps(dialogs_, this, set_)) return;
  try {
    SaveGearSet(name.toStdString(), set_);
  } catch (const ProgramError& error) {
    Report(error);  // the old file, the caption and the recent list stay as they were
    return;
  }
  SetDocumentCaption(QString::fromStdString(GearSetCaption(name.toStdString())));
  gearSetFile_ = name;
  PushRecentFile(name);
}

void TForm1::mifiClick(int k) {
  if (running_) return;
  const QString name = QString::fromStdString(recent_.Entry(k - 1));
  if (LoadGearSetFile(name)) PushRecentFile(name);
}

void TForm1::PushRecentFile(const QString& fileName) {
  recent_.PushRecentFile(fileName.toStdString());
  UpdateRecentMenu();
}

void TForm1::UpdateRecentMenu() {
  const std::vector<std::string> captions = recent_.MenuCaptions();
  mifi0->setVisible(!captions.empty());
  for (std::size_t k = 0; k < std::size(mifi); ++k) {
    // The caption as it stands: a "&" in the name is no access key.
    if (k < captions.size()) mifi[k]->setText(QString::fromStdString(captions[k]).replace('&', "&&"));
    mifi[k]->setVisible(k < captions.size());
  }
}

}  // namespace shesteran
