#pragma once
// The set-up card of a hobbing job, as the setter pins it to the machine:
// the machine, the gear's data, each guitar's ratio and gears, and the
// differential's direction.

#include <string>
#include <vector>

#include "core/common/message_text.h"
#include "core/hobbing/hob_setup.h"

namespace shesteran {

struct CardSection {
  std::string title;
  std::vector<std::string> lines;
  bool asWritten = false;  // the lines are the user's own text (the model), never translated
};

// The card's lines with variable parts, as a translation finds them again.
inline constexpr const char* kCardPatterns[] = {
    TRANSLATABLE("Message", "Постоянная: %1"),
    TRANSLATABLE("Message", "Постоянные колеса: %1"),
    TRANSLATABLE("Message", "Передаточное отношение: %1"),
    TRANSLATABLE("Message", "Колеса: %1"),
    TRANSLATABLE("Message", "Получено: %1 (отклонение %2 ppm)"),
    TRANSLATABLE("Message", "Число зубьев: %1"),
    TRANSLATABLE("Message", "Нормальный модуль: %1 мм"),
    TRANSLATABLE("Message", "Угол наклона зуба: %1, правое"),
    TRANSLATABLE("Message", "Угол наклона зуба: %1, левое"),
    TRANSLATABLE("Message", "Ширина венца: %1 мм"),
    TRANSLATABLE("Message", "Фреза: заходов %1, правое"),
    TRANSLATABLE("Message", "Фреза: заходов %1, левое"),
    TRANSLATABLE("Message", "Подача: %1 мм/об стола"),
    TRANSLATABLE("Message", "Нарезаемый угол: %1 (ошибка %2\")"),
    TRANSLATABLE("Message", "Отклонение винтовой линии на ширине венца: %1 мм"),
};

// `model` is the machine's model text.
std::vector<CardSection> SetupCard(const std::string& model, const HobGear& gear, const HobSetup& setup);

}  // namespace shesteran
