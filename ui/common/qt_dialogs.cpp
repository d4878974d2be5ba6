/*
 * Shows the program's messages, file choices and print dialog with Qt Widgets. Message texts pass
 * through DisplayText and filters through QtFileFilter before Qt sees them. The boxes and dialogs
 * run modally, so a call returns only once the user has answered. SaveFileAs builds its own
 * QFileDialog instead of using the static functions, because the suffix has to follow the filter
 * while the dialog is open.
 */
#include "ui/common/qt_dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>

#include "ui/common/save_choice.h"

namespace shesteran {
namespace {

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
             const QString& button) {
  QMessageBox box(icon, title, DisplayText(text), QMessageBox::NoButton, parent);
  // The added button is the only one in the box, so Qt lets Esc press it as well.
  box.setDefaultButton(box.addButton(button, QMessageBox::AcceptRole));
  box.exec();
}

}  // namespace

QString DisplayText(const QString& text) {
  QString shown = text;
  // The pair goes first: replacing single carriage returns before it would turn "a\r\nb" into
  // "a\n\nb", with an empty line between.
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

QString QtFileFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList entries;
  // Each step takes a description and its pattern: "Table|*.csv;*.txt" becomes "Table (*.csv
  // *.txt)". A last description without a pattern has no partner to read and is taken alone.
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    const QString& description = parts[i];
    const QString pattern = i + 1 < parts.size() ? parts[i + 1] : QString();
    if (description.contains(QLatin1Char('(')) || pattern.isEmpty()) {
      entries.append(description);
    } else {
      entries.append(description + " (" + QString(pattern).replace(QLatin1Char(';'), QLatin1Char(' ')) + ")");
    }
  }
  return entries.join(QLatin1String(";;"));
}

void QtDialogs::Warning(QWidget* parent, const QString& text) {
  ShowBox(parent, QMessageBox::Warning, QStringLiteral("Warning"), text, QStringLiteral("&Yes"));
}

bool QtDialogs::Question(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), DisplayText(text), QMessageBox::NoButton, parent);
  QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
  box.setEscapeButton(box.addButton(QStringLiteral("&No"), QMessageBox::NoRole));
  box.setDefaultButton(yes);
  box.exec();
  // Esc and closing the box count as the escape button, "&No", so they give false.
  return box.clickedButton() == yes;
}

void QtDialogs::PlainMessage(QWidget* parent, const QString& text) {
  const QString title = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  ShowBox(parent, QMessageBox::NoIcon, title, text, QStringLiteral("&OK"));
}

void QtDialogs::ErrorReport(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Critical, title, DisplayText(text), QMessageBox::Ok, parent);
  box.exec();
}

QString QtDialogs::OpenFileName(QWidget* parent, const QString& title, const QString& filter) {
  return QFileDialog::getOpenFileName(parent, title, QString(), QtFileFilter(filter));
}

QString QtDialogs::SaveFileName(QWidget* parent, const QString& title, const QString& filter) {
  return QFileDialog::getSaveFileName(parent, title, QString(), QtFileFilter(filter), nullptr,
                                      QFileDialog::DontConfirmOverwrite);
}

ChosenFile QtDialogs::SaveFileAs(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& proposed) {
  QFileDialog dialog(parent, title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(QtFileFilter(filter).split(QLatin1String(";;")));
  // The suffix is added before the dialog asks about overwriting, so that it
  // asks about the file that will be written.
  const auto follow = [&dialog](const QString& chosen) { dialog.setDefaultSuffix(FilterSuffix(chosen)); };
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
  // filterSelected reports only later changes, so the suffix for the entry selected at the start
  // is set by hand.
  follow(dialog.selectedNameFilter());
  dialog.setDirectory(QFileInfo(proposed).absolutePath());
  dialog.selectFile(QFileInfo(proposed).fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  // A name that already has a suffix comes back unchanged; one the dialog left without gets the
  // suffix of the selected entry.
  return {WithFilterSuffix(dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()),
          dialog.selectedNameFilter()};
}

void QtDialogs::OpenDocument(QWidget*, const QString& fileName) {
  // The desktop's own error boxes for a missing document would be visible;
  // a missing file is meant to change nothing, so it is not asked for at all.
  const QFileInfo file(QDir::current(), fileName);
  // A relative name was resolved against the current directory above; the URL below needs the
  // absolute path, having no directory of its own to start from.
  if (!file.exists()) return;
  QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

void QtDialogs::Beep() { QApplication::beep(); }

bool QtDialogs::ChoosePrinter(QWidget* parent, QPrinter& printer) {
  // The dialog works on the caller's printer, so the accepted settings, including an output file
  // name, are there for the print that follows.
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace shesteran
