// The example files in examples/: saved exactly as the program saves them,
// and each one calculating what the README says.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/calc/calc_run.h"
#include "data/config/config_file.h"
#include "data/files/cp1251.h"
#include "data/gear_set/gear_set.h"
#include "support/example_runs.h"
#include "support/recording_view.h"
#include "support/temp_dir.h"

namespace shesteran::testing {
namespace {

namespace fs = std::filesystem;

// Directory iteration has no fixed order; sorting keeps the order of the checks and of their
// failures the same on every system.
std::vector<fs::path> ExampleFiles(const std::string& extension) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(SHESTERAN_EXAMPLES_DIR))
    if (entry.path().extension() == extension) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::string Bytes(const fs::path& path) {
  // Binary mode keeps CR LF as it is, which the byte comparisons depend on.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A header line in Windows-1251 with Russian in it: printable ASCII and the
// Cyrillic letters only, so a file saved as UTF-8 by an editor fails here.
bool RussianInCp1251(const std::string& line) {
  // In Windows-1251 the letters А to я take C0 to FF, with Ё at A8 and ё at B8. In UTF-8 a Russian
  // letter ends in a byte from 80 to BF, and nearly all of those are refused here. An empty or
  // purely ASCII line also fails, as it holds no Cyrillic.
  bool cyrillic = false;
  for (unsigned char c : line) {
    const bool letter = c >= 0xC0 || c == 0xA8 || c == 0xB8;
    if (!letter && (c < 0x20 || c > 0x7E)) return false;
    cyrillic = cyrillic || letter;
  }
  return cyrillic;
}

TEST(ExampleGearSets, AreSavedAsTheProgramSavesThem) {
  const std::vector<fs::path> files = ExampleFiles(".pmz");
  // Without a lower bound a wrong or empty directory would let the loop pass without checking
  // anything.
  ASSERT_GE(files.size(), 3u);
  testing::TempDir dir;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    GearSet set;
    LoadGearSet(file, set);
    SaveGearSet(dir.Path("saved.pmz"), set);
    EXPECT_EQ(dir.Read("saved.pmz"), Bytes(file));

    EXPECT_TRUE(RussianInCp1251(EncodeCp1251(set.machineModel)));
    EXPECT_TRUE(RussianInCp1251(EncodeCp1251(set.trainType)));
    // Every entry is one the add command would have made from a typed number.
    GearList typed;
    // AddGear returns no value when it accepts an entry. Comparing the whole lists afterwards also
    // catches a different order or spelling of the entries.
    for (const std::string& entry : set.gears.Entries()) EXPECT_EQ(typed.AddGear(entry), std::nullopt) << entry;
    EXPECT_EQ(typed.Entries(), set.gears.Entries());
  }
}

TEST(ExampleGearSets, SettingsFilesAreSavedAsTheProgramSavesThem) {
  testing::TempDir dir;
  for (const fs::path& file : ExampleFiles(".cfg")) {
    SCOPED_TRACE(file.filename().string());
    CalcSettings settings;
    // Loading clamps numbers, so an example with a value out of range comes back different: a
    // first line of 5 would be saved as 10 and fail the comparison.
    LoadConfigFile(settings, file);
    SaveConfigFile(settings, dir.Path("saved.cfg"));
    EXPECT_EQ(dir.Read("saved.cfg"), Bytes(file));
  }
}

TEST(ExampleGearSets, EveryFileHasAStatedCalculation) {
  // Goes through every file whatever its extension, so a new example must be named by some run,
  // either as the gear set or as its settings. The config of a run may be null and is tested
  // before it is compared.
  for (const auto& entry : fs::directory_iterator(SHESTERAN_EXAMPLES_DIR)) {
    const std::string name = entry.path().filename();
    const bool stated = std::any_of(std::begin(kExampleRuns), std::end(kExampleRuns), [&](const ExampleRun& run) {
      return name == run.file || (run.config && name == run.config);
    });
    EXPECT_TRUE(stated) << name << " has no calculation in support/example_runs.h";
  }
}

TEST(ExampleGearSets, CalculateWhatTheReadmeStates) {
  for (const ExampleRun& run : kExampleRuns) {
    SCOPED_TRACE(std::string(run.file) + " " + run.ratio);
    GearSet set;
    LoadGearSet(ExamplePath(run.file), set);
    CalcRequest request;
    // A run without a settings file is calculated with the default settings.
    if (run.config) LoadConfigFile(request.settings, ExamplePath(run.config));
    // Gears and meshing sum come from the loaded set, method and ratio from the run, so the
    // example files themselves take part in the result.
    request.gears = set.gears.Entries();
    request.sumText = set.meshingSum;
    request.method = MethodFromItem(run.methodItem);
    request.ratioText = run.ratio;
    RecordingView view;
    ASSERT_EQ(RunCalculateCommand(request, view), RunOutcome::Finished) << view.warning << view.errorReport;
    const ResultTexts& f = view.fields;
    // The displayed texts are compared, not numbers, so a change in rounding or formatting fails
    // here as well.
    EXPECT_EQ((std::vector<std::string>{f.a, f.b, f.c, f.d, f.ratio, f.error}),
              std::vector<std::string>(run.fields.begin(), run.fields.end()));
  }
}

}  // namespace
}  // namespace shesteran::testing
