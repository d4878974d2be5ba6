#pragma once
// The progress window (unit Progr): percent bar, elapsed time and Cancel of
// a running calculation. Created at the first calculation, owned by the main
// window and kept hidden between runs. Hiding it, by Cancel or by the end of
// the run, is what cancels a search. Shown, it makes itself the active window
// as soon as it is on the screen.

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace shesteran {

class TForm3 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm3(QWidget* owner);

  // Bar position 0, then the maximum `max`.
  void SetRange(int max);
  // A position outside 0..maximum is ignored; the bar keeps its position.
  void SetPosition(int position);
  void SetElapsedText(const QString& text);

  // Cancel: keep-focus flag off, window hidden.
  void BitBtn1Click();

  bool KeepFocus() const { return keepFocus_; }

  // Esc and the window's close command cancel like the button.
  void reject() override;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormActivate();
  void FormDeactivate();

  QLabel* Label6 = nullptr;
  QProgressBar* Gauge1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  int maximum_ = 0;
  bool keepFocus_ = false;
  bool activateOnExpose_ = false;
};

}  // namespace shesteran
