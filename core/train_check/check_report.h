#pragma once
// The lines a window shows for a checked train: its exact ratio, what it cuts
// on each gearbox position, and whether it keeps to the settings' rules.

#include <string>
#include <vector>

#include "core/common/message_text.h"
#include "core/train_check/check_reading.h"

namespace shesteran {

// `named`: the gearbox was given, so each position is named; `inchFirst`:
// an inch lead screw, whose setter reads TPI and thousandths first.
std::vector<std::string> CheckReportLines(const TrainCheck& check, const std::vector<PositionReading>& readings,
                                          bool withJob, bool named, bool inchFirst = false);

inline constexpr const char* kCheckRatioPattern = TRANSLATABLE("Message", "Отношение гитары: %1");
inline constexpr const char* kCheckPositionPattern = TRANSLATABLE("Message", "Положение %1: %2");
inline constexpr const char* kCheckLeadTpiPattern = TRANSLATABLE("Message", "шаг %1 мм, %2 ниток на дюйм");
inline constexpr const char* kCheckTpiLeadPattern = TRANSLATABLE("Message", "%1 ниток на дюйм, шаг %2 мм");
inline constexpr const char* kCheckErrorPattern =
    TRANSLATABLE("Message", "отклонение %1 ppm, %2 мм на 100 мм, %3 тыс. дюйма на дюйм, %4 на фут");
inline constexpr const char* kCheckInchErrorPattern =
    TRANSLATABLE("Message", "отклонение %1 тыс. дюйма на дюйм, %2 на фут, %3 ppm, %4 мм на 100 мм");
inline constexpr const char* kCheckPassesMessage = TRANSLATABLE("Message", "Ограничения настроек выполнены.");
inline constexpr const char* kCheckBreaksMessage = TRANSLATABLE("Message", "Нарушены ограничения настроек:");
inline constexpr const char* kCheckRulePattern = TRANSLATABLE("Message", "  %1: %2");

// The patterns of the lines, for the windows to translate, with those of the
// rules' texts.
inline constexpr const char* kCheckTextPatterns[] = {
    kCheckRatioPattern,     kCheckPositionPattern, kCheckLeadTpiPattern, kCheckTpiLeadPattern,     kCheckErrorPattern,
    kCheckInchErrorPattern, kCheckRulePattern,     kTrainNoGearPattern,  kTrainTooFewGearsPattern,
};

}  // namespace shesteran
