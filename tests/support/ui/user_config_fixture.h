#pragma once
// A main window (MainFixture) whose user configuration folder is a temporary
// folder of its own, for the windows that keep settings there, a look-up of
// the controls of such a window by object name, and what keys do there.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "support/ui/main_fixture.h"

namespace shesteran::testing {

class UserConfigFixture {
 public:
  UserConfigFixture() : previous_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
    main = std::make_unique<MainFixture>();
  }
  ~UserConfigFixture() {
    main.reset();
    qputenv("XDG_CONFIG_HOME", previous_);
  }

  QString ConfigPath(const QString& name) const { return config_.filePath(name); }

  std::unique_ptr<MainFixture> main;

 private:
  QTemporaryDir config_;
  QByteArray previous_;
};

// The control `name` of `window`.
template <typename T>
T* Control(QObject* window, const char* name) {
  T* found = window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
  if (!found) qWarning("no control %s", name);
  return found;
}

// The keyboard tables of these windows. The control's window must be the
// application's active window: wait for QApplication::activeWindow(), which
// follows some time after qWaitForWindowActive returns.

// The object name of the control that has the focus after `keys` on
// `control`, which had it before.
inline QString FocusAfter(QWidget* control, const QKeySequence& keys) {
  control->setFocus(Qt::TabFocusReason);
  QTest::keySequence(control, keys);
  return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// The object names of `first` and of the `steps` controls that Tab then
// reaches, separated by blanks.
inline QString TabChain(QWidget* first, int steps) {
  QStringList order{first->objectName()};
  first->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < steps; ++i) order << FocusAfter(QApplication::focusWidget(), QKeySequence(Qt::Key_Tab));
  return order.join(' ');
}

// Pastes `text` over the whole text of `field` (a line edit or a spin box)
// with the paste key, as a user does; gives the text the field holds then.
inline QString PasteInto(QWidget* field, const QString& text) {
  QApplication::clipboard()->setText(text);
  auto* edit = qobject_cast<QLineEdit*>(field);
  if (!edit) edit = field->findChild<QLineEdit*>();  // a spin box's text box
  field->setFocus(Qt::TabFocusReason);
  edit->selectAll();
  QTest::keySequence(edit, QKeySequence::Paste);
  return edit->text();
}

// The object names of the buttons of the window that Enter on `control`,
// which gets the focus first, clicks.
inline QString ClickedByEnter(QWidget* control) {
  QStringList clicked;
  QList<QMetaObject::Connection> spies;
  for (QPushButton* button : control->window()->findChildren<QPushButton*>())
    spies << QObject::connect(button, &QPushButton::clicked, [&clicked, button] { clicked << button->objectName(); });
  control->setFocus(Qt::TabFocusReason);
  QTest::keyClick(control, Qt::Key_Return);
  for (const QMetaObject::Connection& spy : spies) QObject::disconnect(spy);
  return clicked.join(QStringLiteral(", "));
}

// The text the keyboard tables paste: a number, a line break and a Ctrl-Z.
inline const QString kPastedLine = QStringLiteral("3\r\n") + QChar(26);

// What `key` on `control` does: "Enter" gives the buttons clicked, "Paste"
// the text after a paste of kPastedLine, another key (as QKeySequence
// writes it) the control that has the focus then.
inline QString KeyOutcome(QWidget* control, const QString& key) {
  if (key == QLatin1String("Enter")) return ClickedByEnter(control);
  if (key == QLatin1String("Paste")) return PasteInto(control, kPastedLine);
  return FocusAfter(control, QKeySequence(key));
}

}  // namespace shesteran::testing
