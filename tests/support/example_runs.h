#pragma once
// The example gear sets in examples/ and one calculation on each, with the
// result the README states. The data, command-line and window tests all run
// these, so an example that stops loading or starts giving another train
// fails all three.

#include <array>
#include <string>

namespace shesteran::testing {

struct ExampleRun {
  const char* file;                   // gear set in examples/
  const char* config;                 // settings file in examples/, or nullptr for the default settings
  int methodItem;                     // 0 single-pair, 1 two-pair
  const char* ratio;                  // as typed
  std::array<const char*, 6> fields;  // A, B, C, D, ratio obtained, absolute error
};

// The first one is the README's quick start.
inline constexpr ExampleRun kExampleRuns[] = {
    {"feed-single-pair.pmz", nullptr, 0, "0,8", {"44", "56", "нет", "нет", "0,785714285714286", "0,0142857142857143"}},
    {"universal-lathe.pmz", nullptr, 1, "7/24", {"20", "80", "70", "60", "0,291666666666667", "0"}},
    // The gear of 127 teeth meshes only once the upper bound of A+B allows it.
    {"universal-lathe.pmz", "universal-lathe.cfg", 1, "127/330", {"127", "90", "30", "110", "0,384848484848485", "0"}},
    {"small-lathe.pmz", nullptr, 1, "0,35", {"20", "72", "60", "48", "0,347222222222222", "0,00277777777777778"}},
    // Only two gears of 50 and two of 70 give this ratio exactly.
    {"gear-hobber.pmz", nullptr, 1, "25/49", {"50", "70", "50", "70", "0,510204081632653", "0"}},
    // 27 TPI on the bench lathe's 2 mm screw under wide limits, where three pairs do better.
    {"small-lathe.pmz",
     "wide-limits.cfg",
     1,
     "127/270",
     {"35", "66", "40", "45", "0,471380471380471", "0,00101010101010101"}},
};

inline std::string ExamplePath(const char* name) { return std::string(SHESTERAN_EXAMPLES_DIR) + "/" + name; }

}  // namespace shesteran::testing
