#pragma once
// The dividing head of each machine, remembered by its model text in the
// user's settings file under the machine's group ("machines/<model>/head/"),
// beside its lead screw.

#include <QString>
#include <optional>

#include "core/dividing_head/dividing_head.h"

class QWidget;

namespace shesteran {

class Dialogs;

class HeadMemory {
 public:
  // The head last used for the model, if one was kept and still reads as a
  // head; a trouble with the settings file is told through `dialogs`.
  static std::optional<DividingHead> Recall(const QString& model, Dialogs& dialogs, QWidget* parent);
  static void Remember(const QString& model, const DividingHead& head, Dialogs& dialogs, QWidget* parent);
};

}  // namespace shesteran
