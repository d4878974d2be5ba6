#pragma once
// Natural numbers of any size, for the exact arithmetic of thread jobs: a
// decimal pitch, 25,4 = 127/5 and the machine constant multiply into
// numerators and denominators far beyond 64 bits.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace shesteran {

class BigNatural {
 public:
  BigNatural() = default;
  BigNatural(std::uint64_t value);  // NOLINT: a natural number converts implicitly
  // Hexadecimal digits, most significant first.
  static BigNatural FromHex(std::string_view digits);

  bool IsZero() const { return limbs_.empty(); }
  bool IsOdd() const { return !limbs_.empty() && (limbs_[0] & 1) != 0; }
  // Number of binary digits; 0 for zero.
  int BitLength() const;
  // The value when it is at most `max`.
  bool FitsIn(std::uint64_t max) const;
  std::uint64_t Low64() const;
  std::string ToDecimal() const;

  BigNatural& operator+=(const BigNatural& other);
  // Requires *this >= other.
  BigNatural& operator-=(const BigNatural& other);
  BigNatural& operator<<=(int bits);
  BigNatural& operator>>=(int bits);
  BigNatural& MultiplyAdd(std::uint32_t factor, std::uint32_t addend);

  friend BigNatural operator+(BigNatural a, const BigNatural& b) { return a += b; }
  friend BigNatural operator-(BigNatural a, const BigNatural& b) { return a -= b; }
  friend BigNatural operator<<(BigNatural a, int bits) { return a <<= bits; }
  friend BigNatural operator>>(BigNatural a, int bits) { return a >>= bits; }
  friend BigNatural operator*(const BigNatural& a, const BigNatural& b);
  friend std::strong_ordering operator<=>(const BigNatural& a, const BigNatural& b);
  friend bool operator==(const BigNatural& a, const BigNatural& b) = default;

  // a = quotient * b + remainder, 0 <= remainder < b; b must not be zero.
  static void DivMod(const BigNatural& a, const BigNatural& b, BigNatural& quotient, BigNatural& remainder);

 private:
  void Trim();
  void SetBit(int bit);
  std::uint32_t DivModSmall(std::uint32_t divisor);

  std::vector<std::uint32_t> limbs_;  // least significant first, no zero limb on top
};

BigNatural Gcd(BigNatural a, BigNatural b);

}  // namespace shesteran
