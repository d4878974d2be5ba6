#pragma once
// The integer fields of the settings dialog: a text box with up and down
// buttons whose text may hold what the user typed, even a text that is not a
// number (it counts as the lower bound then) or a number outside the range
// (it is brought into range when the field loses the focus or when the
// dialog takes its values). A QSpinBox would rewrite such texts at once.

#include <QAbstractSpinBox>

namespace shesteran {

class Dialogs;

class SpinEdit : public QAbstractSpinBox {
  Q_OBJECT

 public:
  // `dialogs` gives the beep for a refused key.
  SpinEdit(Dialogs& dialogs, int minimum, int maximum, QWidget* parent = nullptr);

  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }

  // The integer that the text shows, or the lower bound when the text is not
  // an integer (empty, a lone sign, a decimal fraction). Not clamped.
  int Value() const;
  // Shows `value` brought into the range, in decimal.
  void SetValue(int value);
  // A typed integer outside the range becomes the nearest bound; any other
  // text stays as it is.
  void BringIntoRange();

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;

 protected:
  StepEnabled stepEnabled() const override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  Dialogs& dialogs_;
  int minimum_;
  int maximum_;
};

}  // namespace shesteran
