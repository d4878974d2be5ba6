#pragma once
// The lead screw and the constant of each machine, remembered by its model
// text ("Модель станка") in the user's configuration folder, apart from the
// program's own files.

#include <QString>
#include <optional>

#include "core/threads/thread_job.h"

namespace shesteran {

class MachineMemory {
 public:
  // What was last used for the model, if anything.
  static std::optional<Machine> Recall(const QString& model);
  static void Remember(const QString& model, const Machine& machine);
};

}  // namespace shesteran
