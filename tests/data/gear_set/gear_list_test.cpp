/*
 * Pins down which typed texts become gears, the order entries are kept in, where the selection
 * lands and when a list counts as full. Typed texts go through AddGear, which pads them to three
 * digits or returns a refusal; Insert and Assign take entries as they stand, as loading a file
 * needs. Order is by text, so it agrees with the numbers only while entries are padded. The bulk
 * calls Assign and AddGears are compared, on seeded random input, with the same work done one
 * entry at a time.
 */
#include "data/gear_set/gear_list.h"

#include <gtest/gtest.h>

#include <random>

namespace shesteran {
namespace {

using Entries = std::vector<std::string>;

// Goes through Insert and not AddGear, so tests can hold entries such as "abc" or "" that typing
// would refuse. It is also the one-by-one reference that Assign is measured against.
GearList ListOf(const Entries& entries) {
  GearList list;
  for (const std::string& e : entries) list.Insert(e);
  return list;
}

// Length and value are separate conditions: "0250" has a good value but four digits, "09" has two
// digits but is below 10.
TEST(AddGear, AcceptsTwoOrThreeDigitCountsFrom10To250) {
  const struct {
    const char* text;
    const char* stored;  // nullptr: refused with M2
  } cases[] = {
      {"10", "010"},    {"010", "010"},   {"250", "250"},    {"99", "099"},    {"100", "100"},
      {"251", nullptr}, {"9", nullptr},   {"0250", nullptr}, {"00", nullptr},  {"09", nullptr},
      {" 25", nullptr}, {"25 ", nullptr}, {"+25", nullptr},  {"2,5", nullptr}, {"", nullptr},
      {"1a", nullptr},  {"999", nullptr}, {"ab", nullptr},   {"-10", nullptr},
  };
  for (const auto& c : cases) {
    // A fresh list with one entry for each case: an accepted text makes the count 2, and a refused
    // one must leave "050" alone.
    GearList list = ListOf({"050"});
    const std::optional<std::string> refusal = list.AddGear(c.text);
    if (c.stored) {
      EXPECT_FALSE(refusal) << c.text;
      EXPECT_EQ(list.Count(), 2) << c.text;
      EXPECT_NE(std::find(list.Entries().begin(), list.Entries().end(), c.stored), list.Entries().end()) << c.text;
    } else {
      EXPECT_EQ(refusal, kBadGearMessage) << c.text;
      EXPECT_EQ(list.Entries(), Entries{"050"}) << c.text;
    }
  }
}

// "10" and "010" are both stored as "010", and the second is kept as a duplicate. AddGear puts the
// selection on index 0 wherever the new gear lands: "250" goes to the end, yet the first entry is
// selected.
TEST(AddGear, KeepsNumericOrderDuplicatesAndSelectsTheFirstEntry) {
  GearList list;
  for (const char* text : {"100", "20", "250", "10", "010"}) {
    EXPECT_FALSE(list.AddGear(text));
    EXPECT_EQ(list.Selection(), 0);
  }
  EXPECT_EQ(list.Entries(), (Entries{"010", "010", "020", "100", "250"}));
  // Moves the selection off the first entry, or the reset by the refused "7" could not be seen.
  list.SetSelection(3);
  EXPECT_TRUE(list.AddGear("7"));
  EXPECT_EQ(list.Selection(), 0);  // a refusal too
}

TEST(AddGear, TheThousandthGearIsTheLast) {
  GearList list;
  // Assign fills the list to one below the limit without 999 separate additions.
  list.Assign(Entries(999, "100"));
  EXPECT_FALSE(list.AddGear("100"));
  EXPECT_EQ(list.Count(), 1000);
  // Full: even a bad text gets M1, which is checked first.
  EXPECT_EQ(list.AddGear("100"), kTooManyGearsMessage);
  EXPECT_EQ(list.AddGear("abc"), kTooManyGearsMessage);
  list.Assign(Entries(1500, "100"));  // a loaded file has no limit
  EXPECT_EQ(list.AddGear("100"), kTooManyGearsMessage);
  EXPECT_EQ(list.Count(), 1500);
}

TEST(AddGear, MessagesAreTheProgramsOwn) {
  EXPECT_STREQ(kTooManyGearsMessage, "Неверное количество шестерен (более 1000).");
  EXPECT_STREQ(kBadGearMessage, "Ошибка ввода!\rЧисло зубьев шестерни должно быть целым числом от 10 до 250.");
}

// The list starts as 010, 020, 030. Each delete at index 0 moves the next gear up under the
// selection, so passing Selection() back in removes 010, 020 and 030 in turn. The empty list then
// has no selection, and DeleteGear must accept that too.
TEST(DeleteGear, RepeatedDeletesTakeTheListFromTheTop) {
  GearList list = ListOf({"030", "010", "020"});
  list.SetSelection(0);
  list.DeleteGear(list.Selection());
  EXPECT_EQ(list.Entries(), (Entries{"020", "030"}));
  EXPECT_EQ(list.Selection(), 0);
  list.DeleteGear(list.Selection());
  list.DeleteGear(list.Selection());
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Selection(), std::nullopt);
  list.DeleteGear(list.Selection());  // nothing left: nothing happens
  EXPECT_EQ(list.Count(), 0);
}

TEST(DeleteGear, AnIndexOutsideTheListChangesNothing) {
  GearList list = ListOf({"010", "020"});
  // No index, one below the first and one past the last, as the list has indexes 0 and 1.
  for (std::optional<int> index : {std::optional<int>(), std::optional<int>(-1), std::optional<int>(2)}) {
    list.DeleteGear(index);
    EXPECT_EQ(list.Entries(), (Entries{"010", "020"}));
  }
  list.DeleteGear(1);
  EXPECT_EQ(list.Entries(), Entries{"010"});
}

TEST(GearList, ClearAndSelection) {
  GearList list = ListOf({"010", "020"});
  list.SetSelection(1);
  EXPECT_EQ(list.Selection(), 1);
  // "005" sorts before "010", which moves the selected "020" from index 1 to 2. AddGear differs:
  // it selects the first entry.
  list.Insert("005");  // the selection stays on its entry
  EXPECT_EQ(list.Selection(), 2);
  // One past the last index, 2: this drops the selection and does not clamp it.
  list.SetSelection(3);
  EXPECT_EQ(list.Selection(), std::nullopt);
  list.ClearGears();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Selection(), std::nullopt);
}

TEST(GearTextLess, CharacterOrderWithoutRegardToLetterCase) {
  // Characters are compared from the left, so "100" comes before "7" although it is the larger
  // number, and "30" before "300" because a prefix comes first. Both directions are checked for
  // each pair, as sorting needs a strict order.
  const struct {
    const char* a;
    const char* b;
  } ordered[] = {
      {"", "010"},  {"010", "099"}, {"099", "100"}, {"100", "250"}, {"100", "7"}, {"30", "300"},
      {"7", "abc"}, {"abc", "ABD"}, {"Abc", "abd"}, {"z", "Ж"},     {"ж", "Я"},   {"Е", "ё"},
  };
  for (const auto& c : ordered) {
    EXPECT_TRUE(GearTextLess(c.a, c.b)) << c.a << " < " << c.b;
    EXPECT_FALSE(GearTextLess(c.b, c.a)) << c.b << " !< " << c.a;
  }
  // Neither is less than the other, which makes them equal for sorting; only the order of arrival
  // then decides their places.
  for (const auto& [a, b] : {std::pair{"abc", "ABC"}, std::pair{"жук", "ЖУК"}, std::pair{"ё", "Ё"}}) {
    EXPECT_FALSE(GearTextLess(a, b)) << a;
    EXPECT_FALSE(GearTextLess(b, a)) << a;
  }
}

TEST(GearList, EqualEntriesStayInTheOrderTheyCameIn) {
  GearList list = ListOf({"abc", "100", "ABC", "Abc"});
  EXPECT_EQ(list.Entries(), (Entries{"100", "abc", "ABC", "Abc"}));
}

TEST(GearList, AssignGivesWhatInsertingOneByOneGives) {
  // Holds pairs that differ only in letter case, "a" and "A" or "Ж" and "ж", so a sort that is not
  // stable would show up as a different order.
  const Entries alphabet = {"", "010", "10", "100", "7", "a", "A", "b", "Ж", "ж", "x y"};
  for (unsigned seed = 1; seed <= 20; ++seed) {
    // The standard fixes the sequence of mt19937 for a seed, so the seed in a failure message is
    // enough to repeat the case.
    std::mt19937 random(seed);
    Entries entries;
    for (int i = 0; i < 200; ++i) entries.push_back(alphabet[random() % alphabet.size()]);
    GearList assigned;
    assigned.Assign(entries);
    ASSERT_EQ(assigned.Entries(), ListOf(entries).Entries()) << "seed " << seed;
  }
}

// The --gears list: a list that already holds entries as loaded ("7" after
// "073"), texts refused and accepted, and past the thousandth gear the
// refusals of a full list among them.
TEST(GearList, AddGearsGivesWhatAddingOneByOneGives) {
  const Entries typed = {"10", "010", "250", "251", "9", "099", "7", "abc", "", "1000", "100", "45", "045", "12a"};
  for (unsigned seed = 1; seed <= 12; ++seed) {
    std::mt19937 random(seed);
    Entries texts;
    for (int i = seed % 3 == 0 ? 1400 : 300; i > 0; --i) texts.push_back(typed[random() % typed.size()]);
    GearList oneByOne, atOnce;
    // As text these stand as 073, 100, 7, Abc. A bulk path that compared numbers, or took every
    // entry to have three digits, would put new gears in the wrong places around "7" and "Abc".
    if (seed % 2 == 0) oneByOne.Assign({"7", "073", "100", "Abc"}), atOnce.Assign({"7", "073", "100", "Abc"});
    Entries refusals;
    for (const std::string& text : texts)
      if (std::optional<std::string> refusal = oneByOne.AddGear(text)) refusals.push_back(*refusal);
    // Refusals must come back in the order of the texts, one for each refused text, repeats
    // included.
    ASSERT_EQ(atOnce.AddGears(texts), refusals) << "seed " << seed;
    ASSERT_EQ(atOnce.Entries(), oneByOne.Entries()) << "seed " << seed;
    ASSERT_EQ(atOnce.Selection(), oneByOne.Selection()) << "seed " << seed;
  }
}

}  // namespace
}  // namespace shesteran
