// Reading the command line's --gears list of 1000 tooth counts: the gears
// added one at a time as typed (each insertion moving the entries after it)
// beside the list built in one pass, and beside what --set does with the same
// gears once its lines are read (a stable sort). In random order and in
// descending order, the worst for inserting one at a time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "bench_inputs.h"
#include "data/gear_set/gear_list.h"

namespace {

using namespace shesteran;

// The --gears text of the bench's 1000 gears, in random or descending order.
std::string GearsText(bool descending) {
  std::vector<std::string> gears = bench::RandomGears(1000);
  if (descending) std::reverse(gears.begin(), gears.end());
  else std::shuffle(gears.begin(), gears.end(), std::mt19937(3));
  std::string text;
  for (const std::string& g : gears) text += (text.empty() ? "" : ",") + g;
  return text;
}

std::vector<std::string> Split(const std::string& text) {
  std::stringstream list(text);
  std::vector<std::string> entries;
  for (std::string entry; std::getline(list, entry, ',');) entries.push_back(std::move(entry));
  return entries;
}

void OneByOne(benchmark::State& state, bool descending) {
  const std::string text = GearsText(descending);
  for (auto _ : state) {
    GearList list;
    for (const std::string& entry : Split(text)) benchmark::DoNotOptimize(list.AddGear(entry));
    benchmark::DoNotOptimize(list.Entries().data());
  }
}

void AtOnce(benchmark::State& state, bool descending) {
  const std::string text = GearsText(descending);
  for (auto _ : state) {
    GearList list;
    benchmark::DoNotOptimize(list.AddGears(Split(text)));
    benchmark::DoNotOptimize(list.Entries().data());
  }
}

void SetFileSort(benchmark::State& state, bool descending) {
  const std::string text = GearsText(descending);
  for (auto _ : state) {
    GearList list;
    list.Assign(Split(text));
    benchmark::DoNotOptimize(list.Entries().data());
  }
}

void BM_Gears1000Random_OneByOne(benchmark::State& s) { OneByOne(s, false); }
void BM_Gears1000Random_AtOnce(benchmark::State& s) { AtOnce(s, false); }
void BM_Gears1000Random_SetFileSort(benchmark::State& s) { SetFileSort(s, false); }
void BM_Gears1000Descending_OneByOne(benchmark::State& s) { OneByOne(s, true); }
void BM_Gears1000Descending_AtOnce(benchmark::State& s) { AtOnce(s, true); }
void BM_Gears1000Descending_SetFileSort(benchmark::State& s) { SetFileSort(s, true); }

BENCHMARK(BM_Gears1000Random_OneByOne)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Gears1000Random_AtOnce)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Gears1000Random_SetFileSort)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Gears1000Descending_OneByOne)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Gears1000Descending_AtOnce)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Gears1000Descending_SetFileSort)->Unit(benchmark::kMicrosecond);

}  // namespace
