// The example machine profiles in machines/: each loads, names a gear set
// of examples/, and tells the reader it is an example to be checked
// against the machine's passport.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/gear_set/gear_set.h"
#include "data/machine_profile/machine_profile.h"

namespace shesteran {
namespace {

namespace fs = std::filesystem;

TEST(ExampleProfiles, LoadNameTheirGearSetAndSayTheyAreExamples) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(SHESTERAN_MACHINES_DIR)) {
    if (entry.path().extension() != ".machine") continue;
    SCOPED_TRACE(entry.path().filename().string());
    ++count;
    const MachineProfile profile = LoadMachineProfile(entry.path());
    ASSERT_FALSE(profile.gearSetFile.empty());
    GearSet set;
    LoadGearSet(entry.path().parent_path() / profile.gearSetFile, set);
    EXPECT_EQ(set.machineModel, profile.model);

    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes.rfind("# Пример профиля станка", 0), 0u);
    EXPECT_NE(bytes.find("сверьте их с паспортом"), std::string::npos);
  }
  EXPECT_EQ(count, 3);
}

}  // namespace
}  // namespace shesteran
