#pragma once
// A train of any layout: one pair A/B (single), A driving B through an idler,
// two pairs A/B * C/D, or three pairs A/B * C/D * E/F; and the order of a
// ranked list of them.

#include <cstdint>
#include <tuple>

namespace shesteran {

enum class Layout { Single, Idler, Two, Three };

// The gears a layout mounts: among equal errors fewer gears rank first.
inline int GearsOf(Layout layout) {
  switch (layout) {
    case Layout::Single: return 2;
    case Layout::Idler: return 3;
    case Layout::Two: return 4;
    case Layout::Three: return 6;
  }
  return 0;
}

struct LayoutTrain {
  Layout layout = Layout::Three;
  // Tooth counts, 0 for none; an idler train holds its idler in `idler` and
  // leaves C to F at 0.
  std::uint8_t a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, idler = 0;
  long double error = 0;

  bool Found() const { return a != 0; }
  bool operator==(const LayoutTrain&) const = default;
};

// By error, then fewer gears, then the loop nest's order: A, B and C
// ascending, D descending, E ascending, F descending.
inline bool RanksBefore(const LayoutTrain& x, const LayoutTrain& y) {
  return std::tuple(x.error, GearsOf(x.layout), x.a, x.b, x.c, -x.d, x.e, -x.f) <
         std::tuple(y.error, GearsOf(y.layout), y.a, y.b, y.c, -y.d, y.e, -y.f);
}

// The error of a three-pair train: the obtained ratio is the exact fraction
// ACE/BDF rounded once to the extended format, so that equal fractions give
// equal errors whatever their tooth counts.
inline long double ThreePairRatio(int a, int b, int c, int d, int e, int f) {
  return static_cast<long double>(static_cast<long long>(a) * c * e) /
         static_cast<long double>(static_cast<long long>(b) * d * f);
}

}  // namespace shesteran
