#pragma once
// What a screen reader reads of a window's controls through the
// accessibility interfaces: every control that takes the focus needs a name
// of its own in its window.

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

namespace shesteran::testing {

// The name a screen reader gives `control`.
inline QString AccessibleName(QWidget* control) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
  return face ? face->text(QAccessible::Name) : QString();
}

// The focusable controls of `window` (not of the windows it owns) that have
// no name, or share one, written "object name: name"; empty when all is well.
inline QStringList UnnamedControls(QWidget* window) {
  QMap<QString, QStringList> byName;
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (control->window() != window || control->focusPolicy() == Qt::NoFocus || control->focusProxy()) continue;
    if (!control->isVisibleTo(window)) continue;
    byName[AccessibleName(control).trimmed()] << control->objectName() + QStringLiteral(" (") +
                                                     QLatin1String(control->metaObject()->className()) +
                                                     QStringLiteral(")");
  }
  QStringList faults;
  for (auto it = byName.cbegin(); it != byName.cend(); ++it)
    if (it.key().isEmpty() || it.value().size() > 1) faults << it.value().join(QStringLiteral(", ")) + ": " + it.key();
  return faults;
}

// The buttons and the labels of controls in `window` whose text has no
// access key ("&"), or one that another of them has too; empty when all is
// well. A button of the window's own frame (a spin box's arrows) has no text
// and is not counted.
inline QStringList AccessKeyFaults(QWidget* window) {
  static const QRegularExpression key(QStringLiteral("&([^&])"));
  QMap<QString, QStringList> byKey;
  const auto count = [&](const QString& text, const QString& what) {
    if (text.isEmpty()) return;
    byKey[key.match(text).captured(1).toLower()] << what + QStringLiteral(" «") + text + QStringLiteral("»");
  };
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    if (button->window() == window && button->isVisibleTo(window)) count(button->text(), button->objectName());
  for (QLabel* label : window->findChildren<QLabel*>())
    if (label->window() == window && label->buddy() && (label->buddy()->focusPolicy() & Qt::TabFocus) &&
        label->isVisibleTo(window))
      count(label->text(), label->objectName());
  QStringList faults;
  for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
    if (it.key().isEmpty() || it.value().size() > 1) faults << it.value().join(QStringLiteral(", "));
  return faults;
}

}  // namespace shesteran::testing
