/*
 * Runs UserSettingsFileName over a table of configuration and home folders: an absolute
 * configuration folder wins, an absolute home that exists comes next, and otherwise there is no
 * name.
 */
#include "data/user_settings/settings_file_name.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/temp_dir.h"

namespace shesteran {
namespace {

using testing::TempDir;

TEST(UserSettingsFileName, OnlyInAHomeThatIsThere) {
  TempDir dir;
  // The table below keeps bare pointers from c_str(), so these strings have to be named locals
  // that outlive the loop; temporaries would leave the pointers dangling.
  const std::string home = dir.Path("home"), slashed = home + "/", none = dir.Path("none");
  const std::string file = dir.Write("file", "x");
  // Only home is made a folder, which leaves none absent and file a plain file for the refused
  // cases.
  std::filesystem::create_directory(home);
  const std::string inHome = home + "/.config/shesteran/shesteran.ini";
  const struct {
    const char* what;
    const char* xdg;
    const char* home;
    std::optional<std::string> name;
  } cases[] = {
      {"the configuration folder named", "/cfg", home.c_str(), "/cfg/shesteran/shesteran.ini"},
      {"a configuration folder not yet made", "/cfg", nullptr, "/cfg/shesteran/shesteran.ini"},
      {"a relative configuration folder is passed over", "cfg", home.c_str(), inHome},
      {"an empty one too", "", home.c_str(), inHome},
      {"the home", nullptr, home.c_str(), inHome},
      {"the home with a slash after it", nullptr, slashed.c_str(), inHome},
      {"no home", nullptr, nullptr, std::nullopt},
      {"an empty home", nullptr, "", std::nullopt},
      {"a relative home", nullptr, "home", std::nullopt},
      {"a home that is a file", nullptr, file.c_str(), std::nullopt},
      {"a home that is not there", nullptr, none.c_str(), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(UserSettingsFileName(c.xdg, c.home), c.name) << c.what;
}

}  // namespace
}  // namespace shesteran
