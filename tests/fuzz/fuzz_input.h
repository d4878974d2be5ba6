#pragma once
// Reads the fuzzer's bytes as the parts of a structured input. Past the end
// every read gives zeros or empty texts, so any byte string is a valid input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace shesteran::fuzz {

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool AtEnd() const { return pos_ >= size_; }

  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

  // A number lo..hi from one or two bytes (two when the span needs them).
  int Int(int lo, int hi) {
    const unsigned span = static_cast<unsigned>(hi - lo) + 1;
    unsigned raw = Byte();
    if (span > 256) raw = raw << 8 | Byte();
    return lo + static_cast<int>(raw % span);
  }

  // A text of at most `maxLength` bytes: a length byte, then the bytes as given.
  std::string Bytes(std::size_t maxLength) {
    std::size_t length = Byte() % (maxLength + 1);
    if (length > Remaining()) length = Remaining();
    std::string text(reinterpret_cast<const char*>(data_ + pos_), length);
    pos_ += length;
    return text;
  }

  // A text of at most `maxLength` characters, each byte picking one of `alphabet`.
  std::string Spelled(std::size_t maxLength, std::string_view alphabet) {
    std::string text = Bytes(maxLength);
    for (char& c : text) c = alphabet[static_cast<unsigned char>(c) % alphabet.size()];
    return text;
  }

  // One of the given texts.
  template <std::size_t N>
  const char* Pick(const char* const (&options)[N]) {
    return options[Byte() % N];
  }

  std::size_t Remaining() const { return pos_ < size_ ? size_ - pos_ : 0; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace shesteran::fuzz
