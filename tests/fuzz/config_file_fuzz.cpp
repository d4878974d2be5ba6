// The configuration reader on any file content: each of the thirteen lines
// sets its field as the line rules and conversions give it, up to the first
// failing line; the integers always stay in their ranges; a completed load
// saves and loads again to the same settings.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/common/text_limit.h"
#include "core/errors.h"
#include "core/numbers/number_conversion.h"
#include "data/config/config_file.h"
#include "data/files/cp1251.h"
#include "fuzz_check.h"
#include "reference_lines.h"
#include "scratch_dir.h"

using namespace shesteran;
using namespace shesteran::fuzz;

namespace {

// The settings the reference loader makes of the lines, and the message of the
// line that stopped it.
struct Expected {
  CalcSettings settings;
  std::optional<std::string> error;
};

// Replays the thirteen lines in file order on a copy of `start`. A ProgramError ends the replay at
// once, so the fields before the failing line hold their new values and the failing one and those
// after it still hold the values from `start`.
Expected ReferenceLoad(const CalcSettings& start, const std::vector<std::string>& lines) {
  Expected e{start, std::nullopt};
  CalcSettings& s = e.settings;
  using Number = void (CalcSettings::*)(long long);
  using Text = void (CalcSettings::*)(const std::string&);
  // Each entry has just one of the two setters non-null, and the loop picks by testing `text`.
  // `item` marks the numbers that must also fit 16 bits.
  struct Field {
    Number number;
    Text text;
    bool item;
  };
  // The position in this table is the line's index in the file, so reordering entries changes
  // which line feeds which field.
  const Field fields[13] = {
      {&CalcSettings::SetSumABMin, nullptr, false},   {&CalcSettings::SetSumCDMin, nullptr, false},
      {&CalcSettings::SetSumABMax, nullptr, false},   {&CalcSettings::SetSumCDMax, nullptr, false},
      {nullptr, &CalcSettings::SetRatioABMin, false}, {nullptr, &CalcSettings::SetRatioCDMin, false},
      {nullptr, &CalcSettings::SetRatioABMax, false}, {nullptr, &CalcSettings::SetRatioCDMax, false},
      {&CalcSettings::SetK1, nullptr, false},         {&CalcSettings::SetK2, nullptr, false},
      {nullptr, &CalcSettings::SetAccuracy, false},   {&CalcSettings::SetSoundOption, nullptr, true},
      {&CalcSettings::SetSearchMode, nullptr, true},
  };
  for (std::size_t i = 0; i < 13; ++i) {
    const std::string line = DecodeCp1251(LineAt(lines, i));
    try {
      if (fields[i].text) {
        (s.*fields[i].text)(line);
      } else {
        const std::int32_t value = ParseWholeNumber(line);
        // An item line of 40000 parses as a 32-bit number but stops the load here, while 5 passes
        // on to the setter. The throw lands in the handler below, so its message is recorded like
        // that of a failed conversion.
        if (fields[i].item && (value < -32768 || value > 32767)) throw RangeError();
        (s.*fields[i].number)(value);
      }
    } catch (const ProgramError& error) {
      e.error = error.what();
      return e;
    }
  }
  return e;
}

// Runs after stopped loads too, so the starting settings must lie within these ranges themselves.
void CheckRanges(const CalcSettings& s) {
  for (int sum : {s.SumABMin(), s.SumCDMin(), s.SumABMax(), s.SumCDMax()})
    Check(sum >= CalcSettings::kSumMin && sum <= CalcSettings::kSumMax, "a sum bound stays in 10..500");
  for (int margin : {s.K1(), s.K2()})
    Check(margin >= CalcSettings::kMarginMin && margin <= CalcSettings::kMarginMax, "a margin stays in 10..250");
  for (int item : {s.SoundOption(), s.SearchMode()})
    Check(item >= CalcSettings::kItemMin && item <= CalcSettings::kItemMax, "an item index stays in -1..1");
  for (const std::string* text : {&s.RatioABMin(), &s.RatioCDMin(), &s.RatioABMax(), &s.RatioCDMax(), &s.Accuracy()})
    Check(CutText(*text) == *text, "a text keeps at most 255 characters");
}

// Settings of their own, so that every loaded field must be set.
CalcSettings StartingSettings() {
  // The sums and margins 11 to 16 and the texts a to e all differ, so a value that lands in the
  // wrong field shows up in the comparison.
  CalcSettings s;
  s.SetSumABMin(11), s.SetSumCDMin(12), s.SetSumABMax(13), s.SetSumCDMax(14);
  s.SetRatioABMin("a"), s.SetRatioCDMin("b"), s.SetRatioABMax("c"), s.SetRatioCDMax("d");
  s.SetK1(15), s.SetK2(16), s.SetAccuracy("e"), s.SetSoundOption(-1), s.SetSearchMode(-1);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string file = Scratch().Write("rdq_pm.cfg", bytes);
  const CalcSettings start = StartingSettings();
  const Expected expected = ReferenceLoad(start, ReferenceLines(bytes));

  CalcSettings settings = start;
  std::optional<std::string> error;
  try {
    LoadConfigFile(settings, file);
  } catch (const FileError& e) {
    // This handler comes before the ProgramError one, so a file error ends the run instead of
    // being compared as a line's message.
    Fail(std::string("a readable file gives no file error, got: ") + e.what());
  } catch (const ProgramError& e) {
    error = e.what();
  }
  // Two empty optionals compare equal, so this also covers a load that both sides complete.
  Check(error == expected.error, "the load stops at the first failing line, with its message");
  Check(settings == expected.settings, "each line read sets its field, the others keep theirs");
  CheckRanges(settings);
  // A stopped load leaves only part of the file applied, so the round trip is tried on completed
  // loads alone.
  if (error) return 0;

  const std::string copy = Scratch().Path("copy.cfg");
  SaveConfigFile(settings, copy);
  // Default-constructed rather than copied from `settings`, so equality has to come from what the
  // saved file holds.
  CalcSettings again;
  LoadConfigFile(again, copy);
  Check(again == settings, "a loaded configuration saves and loads again to the same settings");
  return 0;
}
