/*
 * Converts plates, gears and the ratio between text and numbers. ParsePlates cuts at semicolons,
 * Numbers cuts each piece at commas and WholeNumber accepts or refuses one entry; Joined writes
 * the separators back.
 */
#include "core/dividing_head/head_text.h"

#include <sstream>

#include "core/dividing_head/dividing_head.h"
#include "core/errors.h"

namespace shesteran {
namespace {

std::string Trimmed(const std::string& text) {
  const std::size_t from = text.find_first_not_of(' ');
  if (from == std::string::npos) return {};
  return text.substr(from, text.find_last_not_of(' ') - from + 1);
}

// Plain digits, at most six of them.
int WholeNumber(const std::string& text, const char* message) {
  const std::string digits = Trimmed(text);
  // The six-digit limit keeps std::stoi within an int; a sign, a decimal point or a tab is refused
  // as a non-digit.
  if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos)
    throw InputError(message);
  return std::stoi(digits);
}

std::vector<int> Numbers(const std::string& text) {
  std::vector<int> numbers;
  std::stringstream list(text);
  for (std::string entry; std::getline(list, entry, ',');) numbers.push_back(WholeNumber(entry, kHeadNumberMessage));
  // std::getline yields no entry after a final comma, so "15,16," would otherwise pass as two
  // numbers.
  if (!text.empty() && text.back() == ',') throw InputError(kHeadNumberMessage);
  return numbers;
}

std::string Joined(const std::vector<int>& numbers, char separator) {
  std::string text;
  for (int n : numbers) text += (text.empty() ? "" : std::string(1, separator)) + std::to_string(n);
  return text;
}

}  // namespace

std::vector<std::vector<int>> ParsePlates(const std::string& text) {
  std::vector<std::vector<int>> plates;
  // The added semicolon exposes a missing last plate: "15;" becomes "15;;" and yields an empty
  // second piece, which is refused. An empty text is refused the same way.
  std::stringstream list(text + ";");
  for (std::string plate; std::getline(list, plate, ';');) {
    if (Trimmed(plate).empty()) throw InputError(kEmptyPlateMessage);
    plates.push_back(Numbers(plate));
  }
  return plates;
}

std::vector<int> ParseHeadGears(const std::string& text) {
  if (Trimmed(text).empty()) return {};
  return Numbers(text);
}

int ParseHeadRatio(const std::string& text) {
  const int ratio = WholeNumber(text, kHeadRatioMessage);
  if (ratio < 1 || ratio > kMaxHeadRatio) throw InputError(kHeadRatioMessage);
  return ratio;
}

std::string PlatesText(const std::vector<std::vector<int>>& plates) {
  std::string text;
  for (const std::vector<int>& plate : plates) text += (text.empty() ? "" : ";") + Joined(plate, ',');
  return text;
}

std::string GearsText(const std::vector<int>& gears) { return Joined(gears, ','); }

}  // namespace shesteran
