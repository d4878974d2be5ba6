#pragma once
// Dialogs for window tests: records every box shown and answers the file
// dialogs with prepared names.

#include <QPrinter>
#include <QString>
#include <QStringList>

#include "ui/common/dialogs.h"
#include "ui/common/qt_dialogs.h"
#include "ui/common/save_choice.h"

namespace shesteran::testing {

class RecordingDialogs : public Dialogs {
 public:
  struct Shown {
    QString kind;  // "warning", "question", "plain", "error", "open", "save", "document", "beep", "print"
    QString title;
    QString text;
  };
  QList<Shown> shown;
  QStringList nextFileNames;    // answers of the open and save dialogs, in order; empty: cancel
  QStringList saveStarts;       // where each save dialog of the added windows started
  QStringList nextFilters;      // the filter entries chosen with them (the start of one); empty: the first
  QList<bool> nextAnswers;      // answers of the questions, in order; empty: "&Yes", the default button
  QString nextPrintFile;        // the print dialog prints to this PDF file; empty: cancel
  QPageRanges nextPrintPages;   // the pages chosen there; empty: all
  QPageLayout nextPrintLayout;  // the page chosen there; invalid: the one the window set

  void Warning(QWidget*, const QString& text) override { shown.append({"warning", "Warning", text}); }
  bool Question(QWidget*, const QString& text) override {
    shown.append({"question", "Warning", text});
    return nextAnswers.isEmpty() || nextAnswers.takeFirst();
  }
  void PlainMessage(QWidget*, const QString& text) override { shown.append({"plain", {}, text}); }
  void ErrorReport(QWidget*, const QString& title, const QString& text) override {
    shown.append({"error", title, text});
  }
  QString OpenFileName(QWidget*, const QString& title, const QString& filter) override {
    shown.append({"open", title, filter});
    return nextFileNames.isEmpty() ? QString() : nextFileNames.takeFirst();
  }
  QString SaveFileName(QWidget*, const QString& title, const QString& filter) override {
    shown.append({"save", title, filter});
    return nextFileNames.isEmpty() ? QString() : nextFileNames.takeFirst();
  }
  // Answers as the real dialog does: the chosen entry's suffix added to a
  // name without one.
  ChosenFile SaveFileAs(QWidget*, const QString& title, const QString& filter, const QString& proposed) override {
    shown.append({"save", title, filter});
    saveStarts.append(proposed);
    const QStringList entries = QtFileFilter(filter).split(QStringLiteral(";;"));
    QString chosen = entries.value(0);
    if (!nextFilters.isEmpty()) {
      const QString wanted = nextFilters.takeFirst();
      for (const QString& entry : entries)
        if (entry.startsWith(wanted)) chosen = entry;
    }
    if (nextFileNames.isEmpty()) return {};
    return {WithFilterSuffix(nextFileNames.takeFirst(), chosen), chosen};
  }
  void OpenDocument(QWidget*, const QString& fileName) override { shown.append({"document", {}, fileName}); }
  void Beep() override { shown.append({"beep", {}, {}}); }
  bool ChoosePrinter(QWidget*, QPrinter& printer) override {
    shown.append({"print", {}, nextPrintFile});
    if (nextPrintFile.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(nextPrintFile);
    printer.setPageRanges(nextPrintPages);
    if (nextPrintLayout.isValid()) printer.setPageLayout(nextPrintLayout);
    return true;
  }

  int Count(const QString& kind) const {
    int n = 0;
    for (const Shown& s : shown) n += s.kind == kind;
    return n;
  }
};

}  // namespace shesteran::testing
