#pragma once
// The message boxes and file dialogs of the program behind one small
// interface: the program uses the real Qt ones (QtDialogs), the window tests
// answer them with prepared results.

#include <QString>

class QPrinter;
class QWidget;

namespace shesteran {

class ProgramError;

// A file chosen in a save dialog and the entry of the filter chosen with it,
// as the Qt dialogs write it ("Рисунок SVG (*.svg)"); no file when the user
// cancelled.
struct ChosenFile {
  QString fileName;
  QString filter;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // The main window's warning box: caption "Warning", warning icon, single
  // button "&Yes". A carriage return in `text` breaks the line.
  virtual void Warning(QWidget* parent, const QString& text) = 0;
  // A warning that asks whether to go on: caption "Warning", warning icon,
  // the buttons "&Yes" (the default: go on) and "&No" (also Esc); true for
  // "&Yes". A carriage return in `text` breaks the line.
  virtual bool Question(QWidget* parent, const QString& text) = 0;
  // The settings dialog's plain message box: caption = the executable's file
  // name, no icon, single button "&OK".
  virtual void PlainMessage(QWidget* parent, const QString& text) = 0;
  // The central error report: `title` (the application title cut to 63
  // characters), error icon, OK; `text` is the message followed by ".".
  virtual void ErrorReport(QWidget* parent, const QString& title, const QString& text) = 0;

  // The open and save dialogs: full path of the chosen file, or empty when the
  // user cancelled. No default extension, no preset name, no overwrite question.
  virtual QString OpenFileName(QWidget* parent, const QString& title, const QString& filter) = 0;
  virtual QString SaveFileName(QWidget* parent, const QString& title, const QString& filter) = 0;
  // The save dialog of the added windows, whose filter decides the format: it
  // starts at `proposed` (a folder and a file name), adds the chosen entry's
  // suffix to a name typed without one and asks before overwriting a file.
  virtual ChosenFile SaveFileAs(QWidget* parent, const QString& title, const QString& filter,
                                const QString& proposed) = 0;

  // Asks the desktop to open a document with its default action; the answer is ignored.
  virtual void OpenDocument(QWidget* parent, const QString& fileName) = 0;
  // The system's default beep.
  virtual void Beep() = 0;
  // The print dialog for `printer` (a printer, or a PDF file); false when the
  // user cancelled.
  virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;
};

// The central error report for `error`: titled with the application title cut
// to 63 characters, the message followed by ".".
void ReportError(Dialogs& dialogs, QWidget* parent, const ProgramError& error);

// The application title: the name shown for the minimised program and the
// title of the error report. Every command that sets the main window caption
// sets it to the same text.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

}  // namespace shesteran
