/*
 * Keeps the gear list, the buttons and the keys of the main window in step with set_, and holds
 * them still during a calculation. The gear buttons change set_.gears, then ShowGears refreshes
 * the view and an open chart; a selection made in the view returns through lbxListKolSelect. The
 * search runs inside Button4Click and lets events through, so the gear, About and settings
 * commands test running_ first. The event filter turns Enter and Esc in Edit1 and Edit5 into
 * button clicks.
 */
#include "ui/main/main_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "core/errors.h"
#include "ui/about/about_box.h"
#include "ui/common/centre_on_screen.h"
#include "ui/common/dialogs.h"
#include "ui/common/program_icon.h"
#include "ui/common/translated_message.h"
#include "ui/main/gear_list_model.h"
#include "ui/main/main_window_names.h"
#include "ui/progress/progress_window.h"

namespace shesteran {

TForm1::TForm1(const CalcSettings& settings, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      settings_(settings),
      dialogs_(dialogs) {
  setObjectName(QStringLiteral("Form1"));
  setWindowIcon(ProgramWindowIcon());
  CreateControls();
  CreateMenu();
  CreateLanguageMenu();
  NameMainWindowControls(*this);
  setFixedSize(sizeHint());
  Edit3->setFocus();
  // Last, because UpdateRecentMenu works on the menu's actions, which are null until the menu is
  // built.
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
  SetDocumentCaption(QString::fromUtf8(kNewCaption));
  try {
    LoadRecentFiles(recent_);
  } catch (const ProgramError& error) {
    Report(error);
  }
  UpdateRecentMenu();
}

void TForm1::FormClose() {
  try {
    SaveRecentFiles(recent_);
  } catch (const ProgramError& error) {
    Report(error);  // the window still closes: a failed list must not keep the program open
  }
}

void TForm1::showEvent(QShowEvent* event) {
  // Only the first show centres; later ones leave the window where the user put it.
  if (!centred_) {
    centred_ = true;
    CentreOnScreen(*this);
  }
  QMainWindow::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (running_) {
    // The search is still on the stack: stop it first, close once it has returned.
    closeAfterRun_ = true;
    // The search learns of this through MainCalcView::Cancelled, which tests whether the progress
    // window is visible. Button4Click then finds closeAfterRun_ set and calls close() again.
    progress_->BitBtn1Click();
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

void TForm1::Report(const ProgramError& error) { ReportError(dialogs_, this, error); }

// Gear list ------------------------------------------------------------------

void TForm1::Button1Click() {
  if (running_) return;
  if (const auto refusal = set_.gears.AddGear(Edit1->text().toStdString())) {
    dialogs_.Warning(this, TranslatedMessage(*refusal));
  }
  // Reached after a refusal too: the rejected text is cleared just like an accepted one.
  ShowGears();
  Edit1->clear();
  Edit1->setFocus();
}

void TForm1::Button2Click() {
  if (running_) return;
  set_.gears.DeleteGear(set_.gears.Selection());
  ShowGears();
}

void TForm1::Button3Click() {
  if (running_) return;
  set_.gears.ClearGears();
  ShowGears();
}

// Shows the list and its selection as the GearList holds them.
void TForm1::ShowGears() {
  // Copied before Reload, since the reset drops the view's current index and the row must be known
  // to restore it.
  const std::optional<int> selection = set_.gears.Selection();
  gearModel_->Reload();
  ChartInputsChanged();
  if (selection) lbxListKol->setCurrentIndex(gearModel_->index(*selection));
}

void TForm1::lbxListKolSelect() {
  const QModelIndex current = lbxListKol->currentIndex();
  set_.gears.SetSelection(current.isValid() ? std::optional<int>(current.row()) : std::nullopt);
}

// Method switch and focus-driven buttons ----------------------------------------

void TForm1::RGMetodClick() {
  // Item 1 alone turns Edit2 and its label off.
  Label3->setEnabled(MethodItem() != 1);
  Edit2->setEnabled(Label3->isEnabled());
  ChartInputsChanged();
}

int TForm1::MethodItem() const { return methodItems_->checkedId(); }

// The item must be an id of the group, as button() gives null for any other. setChecked emits no
// clicked signal; miNewClick enables Label3 and Edit2 itself.
void TForm1::SetMethodItem(int item) { methodItems_->button(item)->setChecked(true); }

void TForm1::Edit1Enter() {
  defaultButton_ = Button1;
  Button1->setDefault(true);
}

void TForm1::Edit1Exit() {
  defaultButton_ = nullptr;
  Button1->setDefault(false);
}

void TForm1::Edit5Enter() {
  defaultButton_ = Button4;
  cancelButton_ = Button5;
  Button4->setDefault(true);
}

void TForm1::Edit5Exit() {
  // Focus leaves the old field before it enters the new one, so moving from Edit5 to Edit1 clears
  // these first and Edit1Enter then sets its own.
  defaultButton_ = nullptr;
  cancelButton_ = nullptr;
  Button4->setDefault(false);
}

// A main window has no default or cancel button of its own: Enter and Esc in
// the two fields that have them click the buttons here.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Edit1 && watched != Edit5) return QMainWindow::eventFilter(watched, event);
  const bool edit1 = watched == Edit1;
  switch (event->type()) {
    case QEvent::FocusIn: edit1 ? Edit1Enter() : Edit5Enter(); break;
    case QEvent::FocusOut: edit1 ? Edit1Exit() : Edit5Exit(); break;
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      // The keypad's Enter carries KeypadModifier and must still count; Ctrl+Enter or Shift+Esc
      // goes on to the field.
      if (key->modifiers() & ~Qt::KeypadModifier) break;
      QPushButton* button = nullptr;
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) button = defaultButton_;
      if (key->key() == Qt::Key_Escape) button = cancelButton_;
      // Null for Esc in Edit1, which has no cancel button: the key then takes its usual way.
      if (button) {
        button->click();
        return true;
      }
      break;
    }
    default: break;
  }
  return QMainWindow::eventFilter(watched, event);
}

// Menu -------------------------------------------------------------------------

void TForm1::N4Click() {
  if (running_) return;
  if (!aboutBox_) aboutBox_ = new TAboutBox(dialogs_, this);
  aboutBox_->exec();
}

void TForm1::N5Click() {
  if (running_) return;
  // A dialog already set wins over the creator. If the creator returns null, the next click tries
  // again.
  if (!settingsDialog_ && createSettingsDialog_) settingsDialog_ = createSettingsDialog_();
  if (!settingsDialog_) return;
  settingsDialog_->exec();
  // Runs however the dialog was closed, since its result is not looked at.
  ChartInputsChanged();
}

// Needs no running_ test: closeEvent puts the close off while a search runs.
void TForm1::miExitClick() { close(); }

}  // namespace shesteran
