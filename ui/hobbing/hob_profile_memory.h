#pragma once
// The hobbing profile of each machine, remembered by its model text in the
// user's settings file under the machine's group, beside its lead screw:
// machines/<model>/hobbing/...

#include <QString>
#include <optional>

#include "core/hobbing/hob_profile.h"

class QWidget;

namespace shesteran {

class Dialogs;

class HobProfileMemory {
 public:
  // What was last used for the model, if anything; a value that no longer
  // reads keeps the default's. A trouble with the file is told through
  // `dialogs`, over `parent`.
  static std::optional<HobProfile> Recall(const QString& model, Dialogs& dialogs, QWidget* parent);
  static void Remember(const QString& model, const HobProfile& profile, Dialogs& dialogs, QWidget* parent);
};

}  // namespace shesteran
