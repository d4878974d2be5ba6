#pragma once
// The gears of the current gear set: one text entry per gear, always in
// ascending text order. Entries made by AddGear are three-digit tooth counts
// 010..250, so that text order is numeric order; entries loaded from a file
// stand as read. Duplicates are allowed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/message_text.h"

namespace shesteran {

inline constexpr int kMaxGearsForAdd = 1000;
// M1: the list is full.
inline constexpr const char* kTooManyGearsMessage =
    TRANSLATABLE("Message", "Неверное количество шестерен (более 1000).");
// M2: the typed text is no tooth count 10..250 (two lines, joined by a carriage return).
inline constexpr const char* kBadGearMessage =
    TRANSLATABLE("Message", "Ошибка ввода!\rЧисло зубьев шестерни должно быть целым числом от 10 до 250.");

// The text order of the list: character by character, letters without regard
// to case; for digit strings plain character order.
bool GearTextLess(std::string_view a, std::string_view b);

class GearList {
 public:
  // Adds one gear typed by the user. Returns the refusal message (M1 or M2),
  // or nothing when the gear was added. Either way a non-empty list then has
  // its first entry selected.
  std::optional<std::string> AddGear(std::string_view text);
  // Adds gears typed by the user exactly as AddGear would one after another,
  // in linear time: the refusal messages in the order of the texts.
  std::vector<std::string> AddGears(const std::vector<std::string>& texts);
  // Removes the entry at `index`; an index outside the list, or none, changes
  // nothing. A non-empty list then has its first entry selected.
  void DeleteGear(std::optional<int> index);
  void ClearGears();

  // Inserts an entry exactly as given at its sorted place (after equal ones).
  void Insert(std::string entry);
  // Replaces all entries by `entries`, sorted as Insert would place them one
  // by one, in n log n.
  void Assign(std::vector<std::string> entries);

  int Count() const { return static_cast<int>(entries_.size()); }
  const std::string& EntryAt(int index) const { return entries_[index]; }
  const std::vector<std::string>& Entries() const { return entries_; }

  std::optional<int> Selection() const { return selection_; }
  // Selecting an index outside the list selects nothing.
  void SetSelection(std::optional<int> index);

 private:
  // `count`: the gears the list would hold before this one.
  static std::optional<std::string> CheckNewGear(std::string_view text, int count);
  void SelectFirst();

  std::vector<std::string> entries_;
  std::optional<int> selection_;
};

}  // namespace shesteran
