// The gear-set reader on any file content: the fields and the gears are the
// file's lines as the line rules give them, the gears in their sorted order,
// and what was loaded saves and loads again to the same fields.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/common/text_limit.h"
#include "core/errors.h"
#include "data/files/cp1251.h"
#include "data/files/text_file.h"
#include "data/gear_set/gear_set.h"
#include "fuzz_check.h"
#include "reference_lines.h"
#include "scratch_dir.h"

using namespace shesteran;
using namespace shesteran::fuzz;

namespace {

std::vector<std::string> Decoded(const std::vector<std::string>& lines) {
  std::vector<std::string> decoded;
  for (const std::string& line : lines) decoded.push_back(DecodeCp1251(line));
  return decoded;
}

bool SameSet(const GearSet& x, const GearSet& y) {
  return x.machineModel == y.machineModel && x.trainType == y.trainType && x.meshingSum == y.meshingSum &&
         x.gears.Entries() == y.gears.Entries();
}

void CheckAgainstLines(const GearSet& set, const std::vector<std::string>& lines) {
  Check(set.machineModel == LineAt(lines, 0), "line 1 is the machine model");
  Check(set.trainType == LineAt(lines, 1), "line 2 is the gear-train type");
  Check(set.meshingSum == LineAt(lines, 2), "line 3 is the meshing sum");
  std::vector<std::string> gears(lines.begin() + std::min<std::size_t>(3, lines.size()), lines.end());
  std::stable_sort(gears.begin(), gears.end(), GearTextLess);
  Check(set.gears.Entries() == gears, "the gears are lines 4 on, in stable text order");
  Check(set.gears.Selection() == (gears.empty() ? std::nullopt : std::optional<int>(0)),
        "a non-empty list has its first entry selected");
  for (const std::string& gear : gears) Check(CutText(gear) == gear, "an entry keeps at most 255 characters");
}

// Every name shows without directories and extension.
void CheckBareName(const std::string& name) {
  const std::string bare = BareFileName(name);
  Check(bare.find_first_of("\\/.") == std::string::npos, "a bare name has no directory and no extension");
  Check(name.find(bare) != std::string::npos, "a bare name is a part of the name");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string file = Scratch().Write("set.pmz", bytes);
  const std::vector<std::string> lines = Decoded(ReferenceLines(bytes));

  // A set with contents of its own, so that every field must be replaced.
  GearSet set;
  set.machineModel = set.trainType = set.meshingSum = "old";
  set.gears.Insert("999");
  try {
    LoadGearSet(file, set);
  } catch (const ProgramError& error) {
    Fail(std::string("a readable file loads without error, got: ") + error.what());
  }
  CheckAgainstLines(set, lines);

  const std::string copy = Scratch().Path("copy.pmz");
  SaveGearSet(copy, set);
  std::vector<std::string> saved{set.machineModel, set.trainType, set.meshingSum};
  saved.insert(saved.end(), set.gears.Entries().begin(), set.gears.Entries().end());
  Check(ScratchDir::ReadFile(copy) == TextFileBytes(saved), "the saved file holds the fields, one per line");

  GearSet again = NewGearSet();
  LoadGearSet(copy, again);
  Check(SameSet(again, set), "a loaded set saves and loads again to the same fields");

  if (!lines.empty()) CheckBareName(lines[0]);
  return 0;
}
