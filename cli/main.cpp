// shesteran-calc: the program's calculation for scripts and batch tables.
#include <unistd.h>

#include <iostream>

#include "calculator.h"
#include "options.h"

int main(int argc, char** argv) {
  using namespace shesteran::cli;
  Options options;
  try {
    options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const UsageError& e) {
    std::cerr << "shesteran-calc: " << e.what() << "\n" << kUsage << "\n";
    return kBadOptions;
  }
  if (options.help) {
    std::cout << kUsage << "\n\n"
              << "Finds the change-gear train A/B (--method single, the gears must add up to\n"
                 "--sum) or A/B*C/D (--method two, under the limits of the settings file) whose\n"
                 "ratio matches each RATIO (0,875 or 7/8; \"-\" reads ratios from standard input).\n"
                 "Prints: ratio, A, B, C, D, ratio obtained, absolute error (tab-separated).\n"
                 "Exit status: 0 all calculated, 2 warnings, 3 error reports, 64 bad options.\n";
    return kAllCalculated;
  }
  if (options.version) {
    std::cout << "shesteran-calc 2.0\n";
    return kAllCalculated;
  }
  return RunCalculator(options, std::cin, std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
}
