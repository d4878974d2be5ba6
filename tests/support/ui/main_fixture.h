#pragma once
// A main window started in its own temporary current directory, with dialogs
// that record what was shown and answer the file dialogs with prepared names.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "core/settings/calc_settings.h"
#include "support/ui/recording_dialogs.h"
#include "ui/common/dialogs.h"
#include "ui/main/main_window.h"

namespace shesteran::testing {

class MainFixture {
 public:
  MainFixture() : previousDir_(QDir::currentPath()) {
    QVERIFY(dir_.isValid());
    QDir::setCurrent(dir_.path());
  }
  ~MainFixture() {
    form.reset();
    QDir::setCurrent(previousDir_);
  }

  // Creates the main window (its FormCreate reads the files already here),
  // shows it and waits until it is the active window.
  TForm1& Start() {
    form = std::make_unique<TForm1>(settings, dialogs);
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) qWarning("main window not active");
    return *form;
  }

  template <typename T>
  T* Find(const char* name) const {
    T* found = form->findChild<T*>(QLatin1String(name));
    if (!found) qWarning("no control %s", name);
    return found;
  }
  QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(name); }
  QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }
  QAction* Action(const char* name) const { return Find<QAction>(name); }
  QString Text(const char* label) const { return Find<QLabel>(label)->text(); }

  // The six result fields A, B, C, D, ratio obtained, absolute error.
  QStringList Results() const {
    return {Text("Label8"), Text("Label9"), Text("Label12"), Text("Label13"), Text("Label15"), Text("Label16")};
  }

  // Types `text` into a field that gets the focus first.
  void Type(const char* field, const QString& text) const {
    QLineEdit* edit = Edit(field);
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, text);
  }

  // Adds gears through Edit1 and Enter, as a user does.
  void AddGears(const QStringList& gears) const {
    for (const QString& gear : gears) {
      Type("Edit1", gear);
      QTest::keyClick(Edit("Edit1"), Qt::Key_Return);
    }
  }

  QString Path(const QString& name) const { return dir_.filePath(name); }

  // Writes a fixture file; `lines` are ASCII and each gets CR LF.
  QString WriteLines(const QString& name, const QStringList& lines) const {
    QFile file(Path(name));
    if (!file.open(QIODevice::WriteOnly)) qWarning("cannot write %s", qPrintable(name));
    for (const QString& line : lines) file.write(line.toLatin1() + "\r\n");
    return Path(name);
  }

  QByteArray Read(const QString& name) const {
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  RecordingDialogs dialogs;
  CalcSettings settings;
  std::unique_ptr<TForm1> form;

 private:
  QString previousDir_;
  QTemporaryDir dir_;
};

}  // namespace shesteran::testing
