#pragma once
// A thread or worm to be cut, the lead screw and the fixed gearing of the
// machine, and the guitar ratio they call for:
//   i = lead / (lead-screw pitch × i0),
// exact for the threads (25,4 mm = 127/5 mm) and π times an exact fraction for
// the worms.

#include <string>

#include "core/common/message_text.h"
#include "core/exact/rational.h"

namespace shesteran {

enum class JobKind {
  MetricThread,   // pitch P in mm: lead P
  InchThread,     // n threads per inch: lead 25,4/n mm
  ModuleWorm,     // module m: lead π·m mm
  DiametralWorm,  // diametral pitch DP: lead 25,4·π/DP mm
};

enum class LeadScrewUnit { Millimetres, ThreadsPerInch };

// The texts as the setter gives them; ComputeJobRatio checks them.
struct ThreadJob {
  JobKind kind = JobKind::MetricThread;
  std::string value;
  std::string starts = "1";
};

struct LeadScrew {
  std::string value;
  LeadScrewUnit unit = LeadScrewUnit::Millimetres;
};

// The machine: its lead screw and the ratio i0 of the fixed gearing between
// the spindle and the guitar (1 when the guitar takes the spindle's turn directly).
struct Machine {
  LeadScrew leadScrew;
  std::string constant = "1";
};

// A lead screw of 6 mm and a guitar that takes the spindle's turn directly.
inline Machine DefaultMachine() { return {{"6", LeadScrewUnit::Millimetres}, "1"}; }

// A job's guitar ratio, exact: `fraction` times π when `withPi`.
struct JobRatio {
  Rational fraction;
  bool withPi = false;
  // Lead-screw pitch × i0 in mm: the lead that a guitar ratio of 1 cuts.
  Rational leadPerRatio;
  // The extended value nearest to the exact ratio.
  long double value = 0;
  // The ratio text handed to the calculate command.
  std::string text;
  // For the eye: "5/24", or "π·1/6" for a worm.
  std::string exactText;

  // The exact ratio, π replaced by PiFraction.
  Rational Exact() const;
};

// Checks the texts in the order job value, starts, lead screw, constant, and
// fails with an InputError carrying the message of the first one refused:
// each must be a positive number (starts a positive whole number).
JobRatio ComputeJobRatio(const ThreadJob& job, const Machine& machine);

// The ratio for a lead of `leadWithoutPi` mm (times π when `withPi`) on a
// train that cuts `leadPerRatio` mm at ratio 1: the same texts as a job's.
// Fails with an InputError when the ratio has no text the calculation reads.
JobRatio RatioForLead(const Rational& leadWithoutPi, bool withPi, const Rational& leadPerRatio);

// The checks of the machine alone (the lead screw, then the constant) and of
// the starts, for front ends that take them before any job.
void CheckMachine(const Machine& machine);
void CheckStarts(const std::string& starts);

inline constexpr const char* kMetricPitchMessage =
    TRANSLATABLE("Message", "Шаг резьбы должен быть числом больше нуля.");
inline constexpr const char* kThreadsPerInchMessage =
    TRANSLATABLE("Message", "Число ниток на дюйм должно быть числом больше нуля.");
inline constexpr const char* kModuleMessage = TRANSLATABLE("Message", "Модуль червяка должен быть числом больше нуля.");
inline constexpr const char* kDiametralPitchMessage =
    TRANSLATABLE("Message", "Питч червяка (DP) должен быть числом больше нуля.");
inline constexpr const char* kStartsMessage =
    TRANSLATABLE("Message", "Число заходов должно быть целым числом больше нуля.");
inline constexpr const char* kLeadScrewMessage =
    TRANSLATABLE("Message", "Шаг ходового винта должен быть числом больше нуля.");
inline constexpr const char* kConstantMessage =
    TRANSLATABLE("Message", "Постоянная станка должна быть числом больше нуля.");

}  // namespace shesteran
