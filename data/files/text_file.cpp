/*
 * Reads text files line by line through a buffer and writes them whole through SaveFileWhole.
 * ReadLine takes its bytes from Peek, which refills the buffer when it is used up but consumes
 * nothing; moving past a byte is left to ReadLine. Lines are cut as Windows-1251 bytes, before
 * decoding or after encoding, so no character is split.
 */
#include "data/files/text_file.h"

#include <unistd.h>

#include <cerrno>

#include "core/common/text_limit.h"
#include "data/files/cp1251.h"
#include "data/files/file_error.h"
#include "data/files/regular_file.h"
#include "data/files/safe_save.h"

namespace shesteran {
namespace {

constexpr char kCtrlZ = 26;
constexpr std::size_t kBufferSize = 64 * 1024;

}  // namespace

TextFileReader::TextFileReader(const std::string& fileName) : fd_(OpenRegularFile(fileName)), buffer_(kBufferSize) {}

TextFileReader::~TextFileReader() { ::close(fd_); }

int TextFileReader::Peek() {
  while (pos_ == size_ && !physicalEnd_) {
    const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowFileError(errno);
    pos_ = 0;
    size_ = static_cast<std::size_t>(got);
    physicalEnd_ = got == 0;
  }
  // A Ctrl-Z is never stepped over, so later calls report the end too.
  if (pos_ == size_ || buffer_[pos_] == kCtrlZ) return -1;
  return static_cast<unsigned char>(buffer_[pos_]);
}

bool TextFileReader::AtEnd() { return Peek() == -1; }

std::string TextFileReader::ReadLine() {
  std::string line;
  for (int c = Peek(); c != -1 && c != '\r'; ++pos_, c = Peek()) {
    if (line.size() < kMaxTextLength) line += static_cast<char>(c);
  }
  if (Peek() == '\r') {
    ++pos_;
    // This Peek may refill the buffer, so a CR LF split across two reads is still one line end.
    if (Peek() == '\n') ++pos_;
  }
  return DecodeCp1251(line);
}

std::string TextFileBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    // One byte per character, so the cut counts characters.
    bytes += EncodeCp1251(line).substr(0, kMaxTextLength);
    bytes += "\r\n";
  }
  return bytes;
}

void WriteTextFile(const std::string& fileName, const std::vector<std::string>& lines) {
  SaveFileWhole(fileName, TextFileBytes(lines));
}

}  // namespace shesteran
