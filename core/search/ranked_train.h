#pragma once
// One train of a ranked list and the order of the list: by the error the
// search computes for it, equal errors in the loop nest's order (A ascending,
// B ascending, C ascending, D descending).

#include <cstdint>
#include <tuple>

namespace shesteran {

struct RankedTrain {
  // Tooth counts; a single-pair train has C = D = 0.
  std::uint8_t a = 0, b = 0, c = 0, d = 0;
  long double error = 0;
  bool operator==(const RankedTrain&) const = default;
};

inline bool RanksBefore(const RankedTrain& x, const RankedTrain& y) {
  return std::tuple(x.error, x.a, x.b, x.c, -x.d) < std::tuple(y.error, y.a, y.b, y.c, -y.d);
}

}  // namespace shesteran
