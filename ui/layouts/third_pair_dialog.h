#pragma once
// "Третья пара": the limits of the third pair E/F of a three-pair train (the
// bounds of E+F and E/F, the margins K3 and K4), each empty for its default,
// kept in the user's settings for the windows of the menu "Расчет".

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace shesteran {

class Dialogs;

class ThirdPairDialog : public QDialog {
  Q_OBJECT

 public:
  ThirdPairDialog(Dialogs& dialogs, QWidget* parent = nullptr);

  // Shows the dialog (modal to its parent, without waiting) with the limits
  // kept in the user's settings.
  void Open();
  // The six fields as the text --pair3 takes.
  QString LimitsText() const;

 private:
  void CreateControls();
  void ButtonOKClick();

  Dialogs& dialogs_;
  QLineEdit* EditSumMin = nullptr;
  QLineEdit* EditSumMax = nullptr;
  QLineEdit* EditRatioMin = nullptr;
  QLineEdit* EditRatioMax = nullptr;
  QLineEdit* EditK3 = nullptr;
  QLineEdit* EditK4 = nullptr;
  QPushButton* ButtonOK = nullptr;
  QPushButton* ButtonCancel = nullptr;
};

}  // namespace shesteran
