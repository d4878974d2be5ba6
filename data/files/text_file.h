#pragma once
// The line rules of the program's text files (gear sets, the recent-file list,
// the configuration file). Reading: a line ends at a carriage return, and a
// line feed right after it belongs to the line end (a line feed anywhere else
// is an ordinary character); the text ends at the physical end of the file or
// at the first Ctrl-Z; a line keeps its first 255 characters and the rest is
// skipped; reading after the end gives empty lines. Writing: CR LF after every
// line. The files are Windows-1251; lines in memory are UTF-8.

#include <cstddef>
#include <string>
#include <vector>

namespace shesteran {

class TextFileReader {
 public:
  // Opens the file; a failure throws a FileError.
  explicit TextFileReader(const std::string& fileName);
  ~TextFileReader();
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;

  // True once the text has ended. A read failure throws a FileError.
  bool AtEnd();
  // The next line; the empty text once the text has ended. A read failure
  // throws a FileError.
  std::string ReadLine();

 private:
  // The next byte of the text, or -1 at its end.
  int Peek();

  int fd_;
  std::vector<char> buffer_;
  std::size_t pos_ = 0;
  std::size_t size_ = 0;
  bool physicalEnd_ = false;
};

// The content of a text file holding `lines`: each line encoded, cut to 255
// characters and followed by CR LF.
std::string TextFileBytes(const std::vector<std::string>& lines);

// Writes `lines` as the text file `fileName`; the old file is replaced only
// once the new one is written whole (see SaveFileWhole).
void WriteTextFile(const std::string& fileName, const std::vector<std::string>& lines);

}  // namespace shesteran
