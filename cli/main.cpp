// shesteran-calc: the program's calculation for scripts and batch tables.
#include <unistd.h>

#include <iostream>

#include "cli/calculator.h"
#include "cli/options.h"
#include "version.h"

// Parses the arguments and then leaves by one of three ways: bad options, a text that was asked
// for (help or version), or the calculation itself. The value returned is the exit status that
// scripts see, so each way returns a named status or the result of the function that did the
// output.
int main(int argc, char** argv) {
  using namespace shesteran::cli;
  // Declared before the try block because the rest of main reads it after parsing has succeeded.
  Options options;
  try {
    // The range starts at argv + 1 to leave out the program's name. ParseOptions thus sees only
    // what the user typed, and its index 0 is the first real argument, which matters to code that
    // looks at the arguments by position.
    options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const UsageError& e) {
    // Message and usage go to the error stream, so a script that reads standard output gets no
    // stray text in place of result lines. The try block covers parsing alone: a UsageError raised
    // later, such as those of TakeJobMode inside the calculation, does not come to this handler
    // and has to be dealt with before RunCalculator returns.
    std::cerr << "shesteran-calc: " << e.what() << "\n" << kUsage << "\n";
    return kBadOptions;
  }
  // Help is tested before version, so a command with both prints the help. ParseOptions returns
  // early for either one, before it asks for gears or jobs, and that is why --help works alone.
  // The arguments are still read to the end first: --help followed by an unknown option throws
  // there and ends with kBadOptions instead of this text.
  if (options.help) {
    // The text is one run of adjacent string literals that the language joins, so each line
    // carries its own \n and a quote inside it needs a backslash. The defaults, limits and exit
    // statuses in it are typed by hand and do not follow the constants in the code: a change to
    // kMaxAlternatives, for example, leaves the 10000 of --top as it is here. kUsage comes first,
    // the same text that a bad option prints.
    std::cout << kUsage << "\n\n"
              << "Finds the change-gear train A/B (--method single, the gears must add up to\n"
                 "--sum) or A/B*C/D (--method two, under the limits of the settings file) whose\n"
                 "ratio matches each RATIO (0,875 or 7/8; \"-\" reads ratios from standard input).\n"
                 "Prints: ratio, A, B, C, D, ratio obtained, absolute error (tab-separated).\n"
                 "--method three finds A/B*C/D*E/F (E and F follow D), --method idler A driving\n"
                 "B through an idler (named in C, D is \"нет\"), --method any the best of every\n"
                 "layout, fewer gears first among equal errors.\n"
                 "\n"
                 "--lead-screw PITCH (6mm or 4tpi) makes every argument a thread job instead:\n"
                 "1,25mm (metric pitch), 11tpi (threads per inch), m2 (module worm), dp10\n"
                 "(diametral-pitch worm), each with --starts Z (default 1) and the machine\n"
                 "constant --constant RATIO (default 1). A job line adds the job and the ratio\n"
                 "text it gives in front, and the obtained lead (mm) and its deviation (ppm).\n"
                 "--chart metric|inch|module|dp|all prints the job lines of the usual series\n"
                 "(pitches 0,2..6 mm, 4..80 TPI, modules 0,5..6, DP 4..64); --suggest prints\n"
                 "instead the five gears (10..250 teeth) that, added once, leave the most jobs\n"
                 "within --tolerance PERCENT (default 0,1), never fewer than now: tooth count,\n"
                 "jobs fixed, largest deviation left (ppm), the jobs fixed, jobs lost, the jobs\n"
                 "lost, jobs within, jobs without a train; each job solved as its line is\n"
                 "(any --method, on the best --gearbox position).\n"
                 "\n"
                 "--hob-index Z, --hob-diff BETA and --hob-feed S (each repeatable) are the jobs\n"
                 "of a hobbing machine's guitars: index i = C*K/Z (exact), differential\n"
                 "i = C*sin(BETA)/(MN*K) (BETA as 15°, 15°30', 8°6'34\", 15 30 0 or 15,5), feed\n"
                 "i = C*S; constants as 24, 7,95775 or 25/pi. A job line adds the job and its\n"
                 "ratio text in front, and the deviation (ppm), the helix angle cut, its error\n"
                 "(seconds of arc) and the helix deviation over the face width (mm) after.\n"
                 "--divide N indexes a dividing head instead: N divisions (57), an angle\n"
                 "(7°30', 7,5deg) or a range 2..400 (the first answer of each number); further\n"
                 "arguments are further jobs. The head: --head R (default 40), --plates (default\n"
                 "the three standard plates), its gears by --gears or --set (default\n"
                 "24,24,28,32,40,44,48,56,64,72,86,100; --gears \"\" has none) and --method\n"
                 "idler|two|any for its train. Simple indexing first, then differential, then\n"
                 "compound. Prints: job, divisions, kind, turns, holes, circle, plate, holes2,\n"
                 "circle2, approx, a, b, c, d, idlers, exact, direction, text.\n"
                 "--helix L|D,ANGLE with --table-screw S prints the train of helical milling,\n"
                 "R*S/L, and the lead it cuts.\n"
                 "\n"
                 "--gearbox \"A=1/2;B=1\" solves each job on every gearbox position (ratio g\n"
                 "beside i0) and prints the position of the least relative error of the lead\n"
                 "after the job. --feed-rod T (mm per turn) takes feeds, 0,1mm/rev or\n"
                 "0,004in/rev. --inch adds the TPI obtained and the error in thousandths per\n"
                 "inch and per foot and in mm per 100 mm. --check TRAIN [JOB] checks a mounted\n"
                 "train (A,B; A,I,B with --method idler; A,B,C,D; six gears): exact ratio,\n"
                 "lead, TPI, deviation from JOB, and the rules of the settings it breaks.\n"
                 "--machine FILE takes the machine from a profile (options given win).\n"
                 "\n"
                 "Options, each at most once (a value may also follow an equals sign, as in\n"
                 "--method=two):\n"
                 "  --gears LIST         the machine's gears, tooth counts separated by commas\n"
                 "  --set FILE           the gears and the meshing sum from a gear-set file (.pmz)\n"
                 "  --sum N              meshing sum A+B of a single-pair train (default: the set's)\n"
                 "  --method single|two  single-pair train A/B (default) or two-pair train A/B*C/D\n"
                 "                       (also three, idler or any: see above)\n"
                 "  --pair3 LIMITS       the third pair's SUMMIN;SUMMAX;RATIOMIN;RATIOMAX;K3;K4\n"
                 "                       (default: the second pair's, K3 = K1, K4 = K2)\n"
                 "  --config FILE        settings file (default: rdq_pm.cfg here, when it exists)\n"
                 "  --best               the train of the smallest error, whatever the settings say\n"
                 "  --first ACCURACY     the first train whose error is below ACCURACY\n"
                 "  --top N              up to N (1 to 10000) admissible trains per ratio, best first\n"
                 "  --json               one JSON object per ratio instead of tab-separated fields\n"
                 "  --csv                RFC 4180 records after a header line of the field names\n"
                 "  --lead-screw PITCH   the machine's lead screw; the arguments are thread jobs\n"
                 "  --starts Z           the number of starts of every thread job (default 1)\n"
                 "  --constant RATIO     the machine constant i0 of the thread jobs (default 1)\n"
                 "  --chart SERIES       the jobs of a series: metric, inch, module, dp or all\n"
                 "  --suggest            the five gears to buy for the chart instead of its lines\n"
                 "  --tolerance PERCENT  the tolerance of --suggest in % of the lead (default 0,1)\n"
                 "  --hob-index Z        an index job for a gear of Z teeth (repeatable)\n"
                 "  --hob-diff BETA      a differential job for the helix angle BETA (repeatable)\n"
                 "  --hob-feed S         a feed job for the feed S in mm per turn (repeatable)\n"
                 "  --hob-starts K       the starts of the hob (default 1)\n"
                 "  --index-constant C   the index guitar's constant (default 24)\n"
                 "  --diff-constant C    the differential guitar's constant (default 25/pi)\n"
                 "  --feed-constant C    the feed guitar's constant (a feed job needs it)\n"
                 "  --normal-module MN   the gear's normal module (a differential job needs it)\n"
                 "  --face-width B       the face width in mm, for the helix deviation\n"
                 "  --divide N           dividing-head jobs: divisions, an angle or a range FROM..TO\n"
                 "  --head R             the head's worm ratio, a whole number (default 40)\n"
                 "  --plates LIST        the head's plates: circles by commas, plates by semicolons\n"
                 "  --idler DIRECTION    same or opposite: how one idler turns the plate\n"
                 "  --pair-sum MIN..MAX  the sums of teeth a pair of the head's bracket may have\n"
                 "  --helix L|D,ANGLE    helical milling: the lead in mm, or diameter and angle\n"
                 "  --table-screw S      the table's lead-screw pitch in mm, for --helix\n"
                 "  --gearbox POSITIONS  the gearbox positions NAME=RATIO separated by \";\"\n"
                 "  --feed-rod T         the carriage travel per turn of the feed rod, mm\n"
                 "  --inch               inch readings on every job line\n"
                 "  --check TRAIN        checks a mounted train instead of calculating\n"
                 "  --machine FILE       the machine from a machine profile\n"
                 "  --help               this text\n"
                 "  --version            the version\n"
                 "\n"
                 "Exit status: 0 all calculated, 1 the checked train breaks a rule, 2 warnings,\n"
                 "3 error reports, 64 bad options, 74 output not written.\n"
                 "More in the manual page shesteran-calc(1).\n";
    // The status goes through EndOutput instead of being returned directly, so its result decides
    // what the caller sees. Help output can fail like any other, for example on a full disk, and
    // the text above lists a status of its own for output not written.
    return EndOutput(std::cout, std::cerr, kAllCalculated);
  }
  if (options.version) {
    // SHESTERAN_VERSION stands between two literals and is joined to them at compile time, so it
    // must be a macro that expands to a string literal. A number or a std::string constant in its
    // place would not compile.
    std::cout << "shesteran-calc " SHESTERAN_VERSION "\n";
    return EndOutput(std::cout, std::cerr, kAllCalculated);
  }
  // The streams are passed in, so the calculator itself names no global stream; std::cin is there
  // for the argument "-", which reads ratios from standard input. The terminal test asks about
  // standard error, not standard output: with results redirected to a file and errors still on the
  // screen, the flag stays true, while redirecting the errors turns it off. isatty returns an int,
  // hence the comparison with 0.
  return RunCalculator(options, std::cin, std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
}
