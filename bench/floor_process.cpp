// The floor of a whole command-line process for the default two-pair case:
// it reads the same --gears text the way the calculator splits it, counts the
// tooth counts and touches each admissible pair A, B of the default limits
// once (A+B 90..120, A/B 0,2..2,8), then prints a sum so that nothing is left
// out. Timed as a whole process beside shesteran-calc on the same gears:
//   floor_process --gears LIST
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != "--gears") {
    std::cerr << "usage: floor_process --gears LIST\n";
    return 64;
  }
  std::stringstream list(argv[2]);
  std::vector<std::string> entries;
  for (std::string entry; std::getline(list, entry, ',');) entries.push_back(entry);
  int count[256] = {};
  for (const std::string& entry : entries) {
    const int teeth = std::stoi(entry);
    if (teeth < 0 || teeth > 255) return 65;
    ++count[teeth];
  }
  long long sum = 0;
  for (int a = 1; a < 256; ++a) {
    if (count[a] == 0) continue;
    for (int b = 1; b < 256; ++b) {
      if (count[b] - (a == b) < 1 || a + b < 90 || a + b > 120) continue;
      const long double ab = static_cast<long double>(a) / b;
      if (ab >= 0.2L && ab <= 2.8L) sum += a * 256 + b;
    }
  }
  std::cout << sum << "\n";
  return 0;
}
