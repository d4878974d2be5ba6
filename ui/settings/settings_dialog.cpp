/*
 * Moves the calculation settings between the dialog's fields, the caller's CalcSettings and the
 * configuration file. Each showing by the program takes a snapshot of the fields; OK validates the
 * fields and only then copies them to the caller's object, while Cancel refills them from the
 * snapshot. Saving runs the same validation but hands the fields to the file and leaves both the
 * object and the snapshot alone. SetFields and FieldValues are the two directions between fields
 * and values, and the controls must exist before either is called.
 */
#include "ui/settings/settings_dialog.h"

#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShowEvent>

#include "core/common/text_limit.h"
#include "core/errors.h"
#include "core/settings/settings_validation.h"
#include "data/config/config_file.h"
#include "ui/common/busy_cursor.h"
#include "ui/common/dialogs.h"
#include "ui/common/translated_message.h"
#include "ui/common/translated_texts.h"
#include "ui/settings/radio_group.h"
#include "ui/settings/spin_edit.h"

namespace shesteran {
namespace {

std::string TextOf(const QLineEdit* field) { return field->text().toStdString(); }

void SetText(QLineEdit* field, const std::string& text) { field->setText(QString::fromStdString(text)); }

// Only a text that the validation changed is written back, so that a failing
// text stays in its field exactly as the user typed it.
void SetChangedText(QLineEdit* field, const std::string& text) {
  // Compared after CutText, so a field that differs from the value only by what CutText takes off
  // is not rewritten.
  if (CutText(TextOf(field)) != text) SetText(field, text);
}

SettingsEntries EntriesOf(const CalcSettings& v) {
  SettingsEntries e;
  e.sumABMin = v.SumABMin();
  e.sumCDMin = v.SumCDMin();
  e.sumABMax = v.SumABMax();
  e.sumCDMax = v.SumCDMax();
  e.k1 = v.K1();
  e.k2 = v.K2();
  e.ratioABMin = v.RatioABMin();
  e.ratioCDMin = v.RatioCDMin();
  e.ratioABMax = v.RatioABMax();
  e.ratioCDMax = v.RatioCDMax();
  // Item 1 of the mode group; any other index, -1 for no selection included, gives false. The
  // sound option has no entry and so takes no part in the validation.
  e.firstWithinAccuracy = v.SearchMode() == 1;
  e.accuracy = v.Accuracy();
  return e;
}

}  // namespace

TForm2::TForm2(CalcSettings& settings, Dialogs& dialogs, QWidget* parent)
    : TForm2(settings, dialogs, Loaded{}, parent) {
  FormCreate();
}

TForm2::TForm2(CalcSettings& settings, Dialogs& dialogs, Loaded, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      settings_(settings),
      dialogs_(dialogs) {
  setObjectName("Form2");
  SetTranslated(this, "windowTitle", "shesteran::TForm2", QT_TR_NOOP("Настройки"));
  setFixedSize(511, 283);
  CreateControls();
  SetFields(settings_);
}

void TForm2::LoadConfiguration(CalcSettings& settings, Dialogs& dialogs) {
  try {
    // Lives only inside the try block, so the busy cursor object is gone before the error report
    // opens.
    BusyCursor busy;
    LoadConfigFile(settings);
  } catch (const ProgramError& error) {
    ReportError(dialogs, nullptr, error);
  }
}

void TForm2::FormCreate() {
  LoadConfiguration(settings_, dialogs_);
  SetFields(settings_);
}

void TForm2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, for instance when a minimised window is
  // restored. Taking the snapshot then would turn half-finished edits into the values that Cancel
  // restores.
  if (event->spontaneous()) return;
  if (!shownBefore_) {
    // Centred on the screen the first time; moving marks the place as chosen,
    // so later showings keep wherever the user left the dialog.
    QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    QRect frame = frameGeometry();
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
    SpinEdit1->setFocus();
    shownBefore_ = true;
  }
  FormActivate();
}

void TForm2::FormActivate() { snapshot_ = FieldValues(); }

void TForm2::accept() {
  if (FormCloseQuery()) QDialog::accept();
}

bool TForm2::FormCloseQuery() {
  if (!TakeValidValues()) return false;
  settings_ = FieldValues();
  snapshot_ = settings_;
  SetFields(settings_);  // an integer field left empty shows 10 from now on
  return true;
}

void TForm2::reject() {
  FormDeactivate();
  QDialog::reject();
}

void TForm2::FormDeactivate() { SetFields(snapshot_); }

void TForm2::btSaveClick() {
  try {
    BusyCursor busy;
    // The accepted settings stay as they were: after a save, Cancel still puts the values of the
    // opening back into the fields, while the file keeps the saved ones. The fields are read again
    // here because the validation may have rewritten some texts.
    if (TakeValidValues()) SaveConfigFile(FieldValues());
  } catch (const ProgramError& error) {
    ReportError(dialogs_, this, error);
  }
}

void TForm2::RadioGroup2Click() {
  const bool firstWithinAccuracy = RadioGroup2->ItemIndex() == 1;
  // Done for changes from SetFields too, so that the accuracy field follows the mode; only the
  // focus move below is kept for the user's own changes.
  Edtochnost->setEnabled(firstWithinAccuracy);
  if (!firstWithinAccuracy || settingFields_) return;
  // Queued: a change by the arrow keys puts the focus on the radio button
  // only after the selection has changed.
  QMetaObject::invokeMethod(
      Edtochnost,
      [field = Edtochnost] {
        // Checked again because the mode may have changed back before the queued call runs.
        if (field->isEnabled()) field->setFocus(Qt::OtherFocusReason);
      },
      Qt::QueuedConnection);
}

bool TForm2::TakeValidValues() {
  // Must come first, so that the values read below hold the corrected integers. A field whose text
  // is not an integer is left alone and counts as its lower bound.
  for (SpinEdit* field : {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4, SpinEdit5, SpinEdit6}) field->BringIntoRange();
  SettingsEntries entries = EntriesOf(FieldValues());
  std::optional<std::string> failure;
  try {
    failure = ValidateSettings(entries);
  } catch (const ProgramError& error) {
    // Texts normalised before the exception are shown as well, and before the report opens.
    SetTexts(entries);
    ReportError(dialogs_, this, error);
    return false;
  }
  SetTexts(entries);
  if (failure) dialogs_.PlainMessage(this, TranslatedMessage(*failure));
  return !failure;
}

CalcSettings TForm2::FieldValues() const {
  CalcSettings v;
  v.SetSumABMin(SpinEdit1->Value());
  v.SetSumCDMin(SpinEdit2->Value());
  v.SetSumABMax(SpinEdit3->Value());
  v.SetSumCDMax(SpinEdit4->Value());
  v.SetRatioABMin(TextOf(Edit5));
  v.SetRatioCDMin(TextOf(Edit6));
  v.SetRatioABMax(TextOf(Edit7));
  v.SetRatioCDMax(TextOf(Edit8));
  v.SetK1(SpinEdit5->Value());
  v.SetK2(SpinEdit6->Value());
  v.SetAccuracy(TextOf(Edtochnost));
  v.SetSoundOption(RadioGroup1->ItemIndex());
  v.SetSearchMode(RadioGroup2->ItemIndex());
  return v;
}

void TForm2::SetFields(const CalcSettings& v) {
  // The mode group's handler must not move the focus for a change made here.
  const QScopedValueRollback guard(settingFields_, true);
  SpinEdit1->SetValue(v.SumABMin());
  SpinEdit2->SetValue(v.SumCDMin());
  SpinEdit3->SetValue(v.SumABMax());
  SpinEdit4->SetValue(v.SumCDMax());
  SetText(Edit5, v.RatioABMin());
  SetText(Edit6, v.RatioCDMin());
  SetText(Edit7, v.RatioABMax());
  SetText(Edit8, v.RatioCDMax());
  SpinEdit5->SetValue(v.K1());
  SpinEdit6->SetValue(v.K2());
  SetText(Edtochnost, v.Accuracy());
  RadioGroup1->SetItemIndex(v.SoundOption());
  // Sends Click only when the index changes, which runs RadioGroup2Click while the guard is still
  // set: the accuracy field is switched on or off, but the focus stays.
  RadioGroup2->SetItemIndex(v.SearchMode());
}

void TForm2::SetTexts(const SettingsEntries& e) {
  SetChangedText(Edit5, e.ratioABMin);
  SetChangedText(Edit6, e.ratioCDMin);
  SetChangedText(Edit7, e.ratioABMax);
  SetChangedText(Edit8, e.ratioCDMax);
  SetChangedText(Edtochnost, e.accuracy);
}

}  // namespace shesteran
