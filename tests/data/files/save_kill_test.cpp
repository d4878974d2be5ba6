// Saves of a large gear set killed at random moments: a child process saves
// two versions of the set over one file, one after the other, until the
// parent kills it with SIGKILL after a random delay. After every kill the file
// must hold, byte for byte, the version of the last save that returned or the
// version of the save that was killed, never a mix or a part.
//
//   save_kill_test [--rounds N] [--seed S] [--gears N] [--in-place]
//
// --in-place plays a folder that takes no temporary file, so that the saves
// rewrite the file where it is; such a save cannot survive a kill, and the
// run only counts what the kills left in the file (its content does not make
// the run fail). A temporary file left by a killed save is counted, and the
// next save must remove it.

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <random>
#include <string>
#include <thread>

#include "data/files/save_calls.h"
#include "data/gear_set/gear_set.h"
#include "support/temp_dir.h"

namespace {

using namespace shesteran;
namespace fs = std::filesystem;

struct Options {
  int rounds = 100;
  unsigned long seed = std::random_device{}();
  int gears = 100000;
  bool inPlace = false;
};

Options ReadOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : "0";
    if (arg == "--rounds") o.rounds = std::atoi(value), ++i;
    else if (arg == "--seed") o.seed = std::strtoul(value, nullptr, 10), ++i;
    else if (arg == "--gears") o.gears = std::atoi(value), ++i;
    else if (arg == "--in-place") o.inPlace = true;
    else {
      std::fprintf(stderr, "usage: save_kill_test [--rounds N] [--seed S] [--gears N] [--in-place]\n");
      std::exit(64);
    }
  }
  return o;
}

// Two versions of a set that differ in every line and in length: the first
// with the gears 10 to 129, the second with 130 to 250.
GearSet Version(int gears, int version) {
  GearSet set;
  set.machineModel = "станок " + std::to_string(version);
  set.trainType = "гитара";
  set.meshingSum = std::to_string(100 + version);
  std::vector<std::string> entries;
  for (int i = 0; i < gears; ++i) entries.push_back(std::to_string(version == 0 ? 10 + i % 120 : 130 + i % 121));
  set.gears.Assign(std::move(entries));
  return set;
}

// The folder refuses new files: creating the temporary file fails.
int OpenRefusingTemporaries(const char* name, int flags, mode_t mode) {
  if (flags & O_CREAT) {
    errno = EACCES;
    return -1;
  }
  return SystemSaveCalls().open(name, flags, mode);
}

// Sets the modification time a minute back.
void AgeByAMinute(const std::string& name) {
  timespec times[2];
  ::clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= 61;
  times[1] = times[0];
  ::utimensat(AT_FDCWD, name.c_str(), times, 0);
}

// Saves the second version, then the first, and so on; counts the saves that returned.
[[noreturn]] void SaveForEver(const std::string& file, const GearSet& a, const GearSet& b, bool inPlace,
                              std::atomic<int>* saved) {
  if (inPlace) {
    SaveCalls calls = SystemSaveCalls();
    calls.open = &OpenRefusingTemporaries;
    ReplaceSaveCalls(calls);
  }
  try {
    for (;;) {
      SaveGearSet(file, *saved % 2 == 0 ? b : a);
      ++*saved;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "save failed: %s\n", e.what());
    ::_exit(2);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = ReadOptions(argc, argv);
  testing::TempDir dir;
  const std::string file = dir.Path("lathe.pmz");
  const GearSet a = Version(o.gears, 0);
  const GearSet b = Version(o.gears, 1);
  SaveGearSet(dir.Path("b"), b);
  const std::string bytesB = dir.Read("b");
  fs::remove(dir.Path("b"));

  // One save takes about this long; the kills fall anywhere in the first three.
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 3; ++i) SaveGearSet(file, a);
  const auto save = (std::chrono::steady_clock::now() - start) / 3;
  const std::string bytesA = dir.Read("lathe.pmz");

  std::mt19937_64 random(o.seed);
  std::uniform_int_distribution<long> delay(0, std::chrono::duration_cast<std::chrono::microseconds>(save).count() * 3);
  // Shared with the child, which counts its saves there.
  auto* saved =
      new (::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
          std::atomic<int>(0);
  int done = 0, killed = 0, broken = 0, temporaries = 0, pilingUp = 0;
  for (int round = 0; round < o.rounds; ++round) {
    // The file holds the first version when each round starts.
    *saved = 0;
    const pid_t child = ::fork();
    if (child == 0) SaveForEver(file, a, b, o.inPlace, saved);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFSIGNALED(status)) {
      std::fprintf(stderr, "round %d: the saving process ended by itself (status %d)\n", round, status);
      return 1;
    }
    const std::string& last = *saved % 2 == 0 ? bytesA : bytesB;
    const std::string& next = *saved % 2 == 0 ? bytesB : bytesA;
    const std::string after = dir.Read("lathe.pmz");
    if (after == last) {
      ++done;
    } else if (after == next) {
      ++killed;
    } else {
      ++broken;
      if (!o.inPlace)
        std::fprintf(stderr, "round %d: the file holds %zu bytes, neither version (seed %lu)\n", round, after.size(),
                     o.seed);
    }
    // What the kill left is a minute old by the next save, which puts the
    // first version back and must clear it.
    for (const std::string& name : dir.Names()) {
      if (name == "lathe.pmz") continue;
      ++temporaries;
      AgeByAMinute(dir.Path(name));
    }
    SaveGearSet(file, a);
    for (const std::string& name : dir.Names()) {
      if (name == "lathe.pmz") continue;
      ++pilingUp;
      fs::remove(dir.Path(name));
    }
  }
  std::printf(
      "%s: %d kills of saves of %d gears (%ld us a save), seed %lu: the file held the last saved version "
      "%d times, the version being saved %d, neither %d; %d kills came between creating the temporary file "
      "and renaming it, and the next save left %d of their temporary files\n",
      o.inPlace ? "in place" : "replacing", o.rounds, o.gears,
      static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(save).count()), o.seed, done, killed,
      broken, temporaries, pilingUp);
  return (broken > 0 && !o.inPlace) || pilingUp > 0 ? 1 : 0;
}
