#include "data/gear_set/gear_list.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "data/files/utf8.h"

namespace shesteran {
namespace {

// The next character of a UTF-8 text, its letters folded to lower case (ASCII
// and Cyrillic, the letters the program's files can hold). A byte that starts
// no well-formed sequence stands for itself.
char32_t NextFolded(std::string_view text, std::size_t& pos) {
  char32_t c = static_cast<unsigned char>(text[pos]);
  NextUtf8Char(text, pos, c);
  if (c >= 'A' && c <= 'Z') return c + ('a' - 'A');
  if (c >= 0x0410 && c <= 0x042F) return c + 0x20;  // А..Я
  if (c >= 0x0400 && c <= 0x040F) return c + 0x50;  // Ё, Ђ..Џ
  if (c == 0x0490) return 0x0491;                   // Ґ
  return c;
}

}  // namespace

bool GearTextLess(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const char32_t ca = NextFolded(a, i);
    const char32_t cb = NextFolded(b, j);
    if (ca != cb) return ca < cb;
  }
  return i == a.size() && j < b.size();
}

std::optional<std::string> GearList::AddGear(std::string_view text) {
  std::optional<std::string> refusal = CheckNewGear(text, Count());
  if (!refusal) Insert(std::string(3 - text.size(), '0') + std::string(text));
  SelectFirst();
  return refusal;
}

// The added entries are three-digit tooth counts, whose text order is their
// numeric order: a counting sort orders them in one pass, equal ones in the
// order typed, and a merge puts each after the equal entries already listed,
// as Insert does.
std::vector<std::string> GearList::AddGears(const std::vector<std::string>& texts) {
  std::vector<std::string> refusals;
  std::array<std::vector<std::string>, 251> byTeeth;
  int count = Count();
  for (const std::string& text : texts) {
    if (std::optional<std::string> refusal = CheckNewGear(text, count)) {
      refusals.push_back(std::move(*refusal));
      continue;
    }
    byTeeth[static_cast<std::size_t>(std::stoi(text))].push_back(std::string(3 - text.size(), '0') + text);
    ++count;
  }
  std::vector<std::string> added;
  added.reserve(static_cast<std::size_t>(count - Count()));
  for (std::vector<std::string>& entries : byTeeth)
    for (std::string& entry : entries) added.push_back(std::move(entry));
  std::vector<std::string> merged;
  merged.reserve(static_cast<std::size_t>(count));
  std::merge(std::make_move_iterator(entries_.begin()), std::make_move_iterator(entries_.end()),
             std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()), std::back_inserter(merged),
             [](const std::string& a, const std::string& b) { return GearTextLess(a, b); });
  entries_ = std::move(merged);
  SelectFirst();
  return refusals;
}

// The checks in their order: the first that fails gives the refusal.
std::optional<std::string> GearList::CheckNewGear(std::string_view text, int count) {
  if (count >= kMaxGearsForAdd) return kTooManyGearsMessage;
  if (text.size() < 2 || text.size() > 3) return kBadGearMessage;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return kBadGearMessage;
  const int teeth = std::stoi(std::string(text));
  if (teeth > 250 || teeth < 10) return kBadGearMessage;
  return std::nullopt;
}

void GearList::DeleteGear(std::optional<int> index) {
  if (index && *index >= 0 && *index < Count()) entries_.erase(entries_.begin() + *index);
  SelectFirst();
}

void GearList::ClearGears() {
  entries_.clear();
  selection_.reset();
}

void GearList::Insert(std::string entry) {
  const auto place = std::upper_bound(entries_.begin(), entries_.end(), entry,
                                      [](const std::string& a, const std::string& b) { return GearTextLess(a, b); });
  const int index = static_cast<int>(place - entries_.begin());
  entries_.insert(place, std::move(entry));
  // The selection stays on the entry it was on.
  if (selection_ && *selection_ >= index) ++*selection_;
}

void GearList::Assign(std::vector<std::string> entries) {
  // A stable sort keeps equal entries in the order given, as inserting them one
  // by one after their equals would.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const std::string& a, const std::string& b) { return GearTextLess(a, b); });
  entries_ = std::move(entries);
  selection_.reset();
}

void GearList::SetSelection(std::optional<int> index) {
  if (index && (*index < 0 || *index >= Count())) index.reset();
  selection_ = index;
}

void GearList::SelectFirst() { SetSelection(entries_.empty() ? std::nullopt : std::optional<int>(0)); }

}  // namespace shesteran
