#pragma once
// The program's push button: when it has the focus, Enter clicks it, in every
// window alike; in a field Enter still clicks the window's default button.

class QPushButton;
class QString;
class QWidget;

namespace shesteran {

// `caption` in UTF-8; `name` is the object name.
QPushButton* PushButton(const char* name, const char* caption, QWidget* parent = nullptr);
// The same with a caption already translated.
QPushButton* PushButton(const char* name, const QString& caption, QWidget* parent = nullptr);

}  // namespace shesteran
