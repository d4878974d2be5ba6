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
                 "\n"
                 "--lead-screw SPEC (6mm or 4tpi) makes every argument a thread job instead:\n"
                 "1,25mm (metric pitch), 11tpi (threads per inch), m2 (module worm), dp10\n"
                 "(diametral-pitch worm), each with --starts Z (default 1) and the machine\n"
                 "constant --constant RATIO (default 1). A job line adds the job and the ratio\n"
                 "text it gives in front, and the obtained lead (mm) and its deviation (ppm).\n"
                 "\n"
                 "Exit status: 0 all calculated, 2 warnings, 3 error reports, 64 bad options.\n";
    return kAllCalculated;
  }
  if (options.version) {
    std::cout << "shesteran-calc 2.0\n";
    return kAllCalculated;
  }
  return RunCalculator(options, std::cin, std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
}
