#pragma once
// The lead screw and the constant of each machine, remembered by its model
// text ("Модель станка") in the user's settings file, apart from the
// program's own files.

#include <QString>
#include <optional>

#include "core/threads/thread_job.h"

class QWidget;

namespace shesteran {

class Dialogs;

// The group of a model's entries in the user's settings, "machines/<model>/",
// which other windows keep their parts of the machine under.
QString MachineGroup(const QString& model);

class MachineMemory {
 public:
  // What was last used for the model, if anything. A trouble with the
  // settings file is told through `dialogs`, over `parent`.
  static std::optional<Machine> Recall(const QString& model, Dialogs& dialogs, QWidget* parent);
  static void Remember(const QString& model, const Machine& machine, Dialogs& dialogs, QWidget* parent);
  // The group of the user's settings that holds everything of the model
  // ("machines/<model>/"); the other windows keep their constants under it.
  static QString GroupOf(const QString& model);
};

}  // namespace shesteran
