#pragma once
// Beside the table of the "Варианты" window: the picture of the selected
// train, the module it is drawn for (remembered in the user's configuration
// folder), and copying or saving the picture.

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "core/geometry/train_geometry.h"
#include "core/search/layout_train.h"
#include "core/search/third_pair_limits.h"

class QDoubleSpinBox;
class QPushButton;

namespace shesteran {

class Dialogs;
class TrainPicture;

class TrainPanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kModuleMin = 0.1, kModuleMax = 50;  // mm

  TrainPanel(Dialogs& dialogs, QWidget* parent);

  // The machine model, for the name a save proposes.
  void SetModelSource(std::function<QString()> model) { model_ = std::move(model); }

  // The train of a list entry, checked against the margins of its settings;
  // `exact` is its ratio as a reduced fraction, for the picture's title.
  void ShowTrain(Method method, const GearTeeth& teeth, int k1, int k2, const std::string& exact);
  // A train of any layout, with the third pair's margins K3 and K4 as well.
  void ShowLayoutTrain(const LayoutTrain& train, const ThirdPairLimits& limits, int k1, int k2,
                       const std::string& exact);
  void Clear();

  // "Копировать рисунок": the picture as an image and as SVG text.
  void ButtonCopyPictureClick();
  // "Сохранить рисунок...": PNG or SVG as the chosen filter says, or as a
  // typed ".png" or ".svg" says; the filter's suffix is added to a name
  // without one.
  void ButtonSavePictureClick();

 private:
  void CreateControls();
  void edModuleChange(double module);
  void Redraw();

  QString ProposedName() const;

  Dialogs& dialogs_;
  std::function<QString()> model_;
  bool shown_ = false;
  Method method_ = Method::TwoPair;
  GearTeeth teeth_;
  int k1_ = 0, k2_ = 0;
  std::string exact_;
  // An idler or three-pair train, drawn in place of `teeth_`.
  std::optional<LayoutTrain> layoutTrain_;
  int k3_ = 0, k4_ = 0;

  TrainPicture* PictureTrain = nullptr;
  QDoubleSpinBox* EditModule = nullptr;
  QPushButton* ButtonCopyPicture = nullptr;
  QPushButton* ButtonSavePicture = nullptr;
};

}  // namespace shesteran
