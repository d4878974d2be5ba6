/*
 * Does schoolbook arithmetic on 32-bit limbs, carrying through 64-bit intermediates. Zero is the
 * empty vector and the top limb is never zero; IsZero, BitLength and the comparisons rely on that,
 * so operations that can leave zero limbs on top end with Trim. Division and gcd are built from
 * the shifts, comparison and subtraction defined here, while conversion to decimal uses the
 * single-limb division.
 */
#include "core/exact/big_natural.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace shesteran {

BigNatural::BigNatural(std::uint64_t value) {
  for (; value != 0; value >>= 32) limbs_.push_back(static_cast<std::uint32_t>(value));
}

BigNatural BigNatural::FromHex(std::string_view digits) {
  BigNatural n;
  for (char c : digits) {
    // No check is made: the caller must pass hexadecimal digits only, in either case.
    const int v = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c - 'a' + 10;
    n <<= 4;
    n.MultiplyAdd(1, static_cast<std::uint32_t>(v));
  }
  return n;
}

void BigNatural::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

int BigNatural::BitLength() const {
  if (limbs_.empty()) return 0;
  return static_cast<int>(32 * (limbs_.size() - 1)) + std::bit_width(limbs_.back());
}

// The length test must come first, because Low64 drops everything above the second limb.
bool BigNatural::FitsIn(std::uint64_t max) const { return BitLength() <= 64 && Low64() <= max; }

std::uint64_t BigNatural::Low64() const {
  std::uint64_t v = limbs_.empty() ? 0 : limbs_[0];
  if (limbs_.size() > 1) v |= std::uint64_t{limbs_[1]} << 32;
  return v;
}

std::string BigNatural::ToDecimal() const {
  if (IsZero()) return "0";
  BigNatural rest = *this;
  std::string digits;
  while (!rest.IsZero()) {
    std::uint32_t chunk = rest.DivModSmall(1000000000);
    // Lower chunks need all nine digits, zeros included; only the top chunk stops early. For
    // 1000000005 the first chunk 5 gives "500000000" and the second "1", which reversed read
    // 1000000005.
    for (int i = 0; i < 9 && (chunk != 0 || !rest.IsZero()); ++i, chunk /= 10) digits += char('0' + chunk % 10);
  }
  std::reverse(digits.begin(), digits.end());
  return digits;
}

BigNatural& BigNatural::operator+=(const BigNatural& other) {
  if (limbs_.size() < other.limbs_.size()) limbs_.resize(other.limbs_.size(), 0);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    carry += limbs_[i];
    if (i < other.limbs_.size()) carry += other.limbs_[i];
    limbs_[i] = static_cast<std::uint32_t>(carry);
    carry >>= 32;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  return *this;
}

BigNatural& BigNatural::operator-=(const BigNatural& other) {
  if (*this < other) throw std::logic_error("BigNatural: negative difference");
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    std::int64_t d = std::int64_t{limbs_[i]} - borrow - (i < other.limbs_.size() ? other.limbs_[i] : 0);
    borrow = d < 0;
    // After a borrow d is negative, and adding 2^32 brings it back into limb range.
    limbs_[i] = static_cast<std::uint32_t>(d + (borrow << 32));
  }
  Trim();
  return *this;
}

BigNatural& BigNatural::operator<<=(int bits) {
  if (IsZero() || bits == 0) return *this;
  const int whole = bits / 32, part = bits % 32;
  // A zero `part` has to skip this loop, since shifting a 32-bit limb by 32 is undefined.
  if (part != 0) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint32_t next = limb >> (32 - part);
      limb = (limb << part) | carry;
      carry = next;
    }
    if (carry != 0) limbs_.push_back(carry);
  }
  limbs_.insert(limbs_.begin(), static_cast<std::size_t>(whole), 0);
  return *this;
}

BigNatural& BigNatural::operator>>=(int bits) {
  const std::size_t whole = static_cast<std::size_t>(bits / 32);
  const int part = bits % 32;
  if (whole >= limbs_.size()) {
    limbs_.clear();
    return *this;
  }
  limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole));
  if (part != 0) {
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << (32 - part) : 0;
      limbs_[i] = (limbs_[i] >> part) | high;
    }
  }
  Trim();
  return *this;
}

BigNatural& BigNatural::MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (std::uint32_t& limb : limbs_) {
    // Cannot overflow: (2^32 - 1)^2 plus a carry below 2^32 stays under 2^64.
    carry += std::uint64_t{limb} * factor;
    limb = static_cast<std::uint32_t>(carry);
    carry >>= 32;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  // A factor of 0 leaves zero limbs behind.
  Trim();
  return *this;
}

void BigNatural::SetBit(int bit) {
  const std::size_t limb = static_cast<std::size_t>(bit / 32);
  if (limbs_.size() <= limb) limbs_.resize(limb + 1, 0);
  limbs_[limb] |= std::uint32_t{1} << (bit % 32);
}

// Divides in place and returns the remainder. Going from the top limb down, `rest` stays below the
// divisor, so each partial quotient fits one limb.
std::uint32_t BigNatural::DivModSmall(std::uint32_t divisor) {
  std::uint64_t rest = 0;
  for (std::size_t i = limbs_.size(); i-- > 0;) {
    rest = (rest << 32) | limbs_[i];
    limbs_[i] = static_cast<std::uint32_t>(rest / divisor);
    rest %= divisor;
  }
  Trim();
  return static_cast<std::uint32_t>(rest);
}

BigNatural operator*(const BigNatural& a, const BigNatural& b) {
  BigNatural product;
  if (a.IsZero() || b.IsZero()) return product;
  product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
  for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
      // Product, old limb and carry together reach at most 2^64 - 1, so the sum just fits.
      carry += std::uint64_t{a.limbs_[i]} * b.limbs_[j] + product.limbs_[i + j];
      product.limbs_[i + j] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    product.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
  }
  product.Trim();
  return product;
}

std::strong_ordering operator<=>(const BigNatural& a, const BigNatural& b) {
  // With no zero limbs on top, the longer number is the larger.
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
  for (std::size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
  }
  return std::strong_ordering::equal;
}

void BigNatural::DivMod(const BigNatural& a, const BigNatural& b, BigNatural& quotient, BigNatural& remainder) {
  if (b.IsZero()) throw std::logic_error("BigNatural: division by zero");
  // The outputs are written while the inputs are still needed: `quotient` must be neither a nor b,
  // and `remainder` must not be b.
  quotient = BigNatural();
  remainder = a;
  if (a < b) return;
  // Shift-and-subtract over the quotient's bits only, which the callers keep
  // short (a few dozen bits) even when a and b are long.
  const int shift = a.BitLength() - b.BitLength();
  BigNatural divisor = b << shift;
  for (int bit = shift; bit >= 0; --bit, divisor >>= 1) {
    if (remainder >= divisor) {
      remainder -= divisor;
      quotient.SetBit(bit);
    }
  }
}

BigNatural Gcd(BigNatural a, BigNatural b) {
  // Binary gcd: shifts and subtractions only.
  if (a.IsZero()) return b;
  if (b.IsZero()) return a;
  int common = 0;
  while (!a.IsOdd() && !b.IsOdd()) {
    a >>= 1;
    b >>= 1;
    ++common;
  }
  while (!a.IsOdd()) a >>= 1;
  while (!b.IsZero()) {
    while (!b.IsOdd()) b >>= 1;
    // Keeps a <= b, as the subtraction demands. Both are odd here, so the difference is even and
    // the next round can halve it. Gcd(12, 18) takes out one common 2, reduces 6 and 9 to 3, and
    // returns 3 << 1 = 6.
    if (a > b) std::swap(a, b);
    b -= a;
  }
  return a << common;
}

}  // namespace shesteran
