#pragma once
// The program's real message boxes and file dialogs (Qt Widgets).

#include "ui/common/dialogs.h"

namespace shesteran {

class QtDialogs : public Dialogs {
 public:
  void Warning(QWidget* parent, const QString& text) override;
  bool Question(QWidget* parent, const QString& text) override;
  void PlainMessage(QWidget* parent, const QString& text) override;
  void ErrorReport(QWidget* parent, const QString& title, const QString& text) override;
  QString OpenFileName(QWidget* parent, const QString& title, const QString& filter) override;
  QString SaveFileName(QWidget* parent, const QString& title, const QString& filter) override;
  ChosenFile SaveFileAs(QWidget* parent, const QString& title, const QString& filter, const QString& proposed) override;
  void OpenDocument(QWidget* parent, const QString& fileName) override;
  void Beep() override;
  bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
};

// A filter of the form "description|pattern|description|pattern..." as the
// Qt file dialogs take it: "description (pattern);;...". A description that
// already names its patterns in parentheses stays as it is.
QString QtFileFilter(const QString& filter);

// The program's messages break their lines with a carriage return.
QString DisplayText(const QString& text);

}  // namespace shesteran
