#pragma once
// The form of a Russian noun after a number: "1 нитка", "4 нитки",
// "5 ниток", "21 нитка", "11 ниток", and after a fraction ("11,5")
// the form of "2", as a fraction is read ("одиннадцать с половиной нитки").

#include <string>
#include <string_view>

namespace shesteran {

struct RussianForms {
  std::string_view one, few, many;  // нитка, нитки, ниток
};

// The form for the number written as `number` (digits, a decimal comma or
// point, a fraction "p/q"); a text that is no such number takes `many`.
std::string_view RussianPlural(std::string_view number, const RussianForms& forms);

}  // namespace shesteran
