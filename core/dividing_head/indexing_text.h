#pragma once
// An indexing written out as the setter reads it at the head:
// "2 оборота и 18 отверстий на окружности 27, пластина 2", the numbers with
// their Russian plural forms.

#include <string>

#include "core/dividing_head/indexing.h"

namespace shesteran {

// "1 оборот", "2 оборота", "5 оборотов", "21 оборот"...: the form of the noun
// that the whole number `n` takes (one, few, many).
std::string CountText(long long n, const char* one, const char* few, const char* many);

std::string CrankMoveText(const CrankMove& move);
std::string CompoundMoveText(const CompoundMove& move);
// The crank on A, then the train, its idlers and the plate's direction.
std::string DifferentialMoveText(const DifferentialMove& move);
// "Делению на N не подходит ни одна окружность; ближайшие числа: 5 и 8."
std::string NoIndexingText(const Indexing& indexing);

// N as the texts show it: "48", or "21600/433" for an angle's fraction.
std::string DivisionsText(const Rational& divisions);

}  // namespace shesteran
