#pragma once
// The About box (unit About): created the first time it is asked for, owned by
// the main window, then only hidden and shown again.

#include <QDialog>

class QLabel;
class QPushButton;

namespace shesteran {

class Dialogs;

inline constexpr const char* kMailShortcutFile = "rdq_e.url";
inline constexpr const char* kWebShortcutFile = "rdq.url";

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  TAboutBox(Dialogs& dialogs, QWidget* owner);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void OKButtonClick();
  void Label1Click();
  void Label2Click();

  Dialogs& dialogs_;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* OKButton = nullptr;
};

}  // namespace shesteran
