/*
 * Both overloads end in the QString one. It sets autoDefault itself because Qt turns that on
 * unasked only for buttons inside a QDialog.
 */
#include "ui/common/push_button.h"

#include <QPushButton>

namespace shesteran {

QPushButton* PushButton(const char* name, const char* caption, QWidget* parent) {
  return PushButton(name, QString::fromUtf8(caption), parent);
}

QPushButton* PushButton(const char* name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setAutoDefault(true);
  return button;
}

}  // namespace shesteran
