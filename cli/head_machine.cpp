#include "cli/head_machine.h"

#include <sstream>

#include "cli/options.h"
#include "cli/quoted_text.h"
#include "core/errors.h"
#include "core/search/tooth_counts.h"
#include "data/gear_set/gear_set.h"

namespace shesteran::cli {
namespace {

// A whole number in plain digits, or nothing.
std::optional<int> Digits(const std::string& text, std::size_t maxDigits = 6) {
  const std::size_t from = text.find_first_not_of(' ');
  const std::size_t to = text.find_last_not_of(' ');
  if (from == std::string::npos) return std::nullopt;
  const std::string digits = text.substr(from, to - from + 1);
  if (digits.size() > maxDigits || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoi(digits);
}

std::vector<int> NumberList(const std::string& text, const std::string& option) {
  std::vector<int> numbers;
  std::stringstream list(text);
  for (std::string entry; std::getline(list, entry, ',');) {
    const std::optional<int> n = Digits(entry);
    if (!n) throw UsageError(option + " takes whole numbers separated by commas, not " + Quoted(entry));
    numbers.push_back(*n);
  }
  return numbers;
}

std::vector<std::vector<int>> Plates(const std::string& text) {
  std::vector<std::vector<int>> plates;
  std::stringstream list(text + ";");
  for (std::string plate; std::getline(list, plate, ';');) {
    if (plate.find_first_not_of(' ') == std::string::npos)
      throw UsageError("--plates: plate " + std::to_string(plates.size() + 1) + " has no hole circle");
    plates.push_back(NumberList(plate, "--plates"));
  }
  return plates;
}

std::vector<int> GearsOf(const HeadOptions& o) {
  if (o.gears) {
    if (o.gears->find_first_not_of(' ') == std::string::npos) return {};  // a head without gearing
    return NumberList(*o.gears, "--gears");
  }
  GearSet set;
  LoadGearSet(*o.setFile, set);
  std::vector<int> gears;
  for (std::uint8_t teeth : ReadToothCounts(set.gears.Entries())) gears.push_back(teeth);
  return gears;
}

HeadMethod MethodOf(const std::string& name) {
  if (name == "idler") return HeadMethod::Idler;
  if (name == "two") return HeadMethod::TwoPairs;
  return HeadMethod::Any;
}

}  // namespace

DividingHead HeadFromOptions(const HeadOptions& o) {
  DividingHead head = StandardPlatesHead();
  if (o.ratio) {
    const std::optional<int> r = Digits(*o.ratio, 4);
    if (!r || *r < 1 || *r > kMaxHeadRatio)
      throw UsageError("--head takes a whole number from 1 to " + std::to_string(kMaxHeadRatio) + ", not " +
                       Quoted(*o.ratio));
    head.ratio = *r;
  }
  if (o.plates) head.plates = Plates(*o.plates);
  if (o.gears || o.setFile) head.gears = GearsOf(o);
  if (o.method) head.method = MethodOf(*o.method);
  try {
    CheckHead(head);
  } catch (const InputError& e) {
    throw UsageError(e.what());
  }
  return head;
}

}  // namespace shesteran::cli
