#pragma once
// What a gear set holds that its file cannot keep: the file is Windows-1251,
// and a character without a byte there is saved as "?" (a model "Drehbank
// Müller" comes back as "Drehbank M?ller"). The main window asks before such
// a save.

#include <string>

#include "data/gear_set/gear_set.h"

namespace shesteran {

// The characters of the saved part of the gear set (every text cut to 255
// characters) that its file cannot keep, each once, in the order of the file.
std::u32string CharsGearSetFileCannotKeep(const GearSet& set);

// The question asked before such a save, naming the characters (the first
// ten, and how many more) and their code points.
std::string UnkeptCharsQuestion(const std::u32string& chars);
inline constexpr const char* kUnkeptCharsPattern =
    TRANSLATABLE("Message",
                 "В файле набора шестерен (кодировка Windows-1251) нельзя сохранить знаки: %1. Они будут записаны как "
                 "«?».\rВсе равно сохранить?");
inline constexpr const char* kUnkeptCharsAndMorePattern =
    TRANSLATABLE("Message",
                 "В файле набора шестерен (кодировка Windows-1251) нельзя сохранить знаки: %1 и еще %2. Они будут "
                 "записаны как «?».\rВсе равно сохранить?");

}  // namespace shesteran
