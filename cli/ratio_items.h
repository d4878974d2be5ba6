#pragma once
// The ratios (or thread jobs) of a run in their order: the arguments, and for
// "-" the lines of standard input, each cut to 255 characters as the ratio
// field cuts a text.

#include <iosfwd>
#include <string>
#include <vector>

namespace shesteran::cli {

struct RatioItem {
  std::string text;
  int inputLine = 0;  // its line of standard input, from 1; 0 for an argument
};

// A line of standard input loses the CR before its line end; a byte-order
// mark at the start of the input and blank lines are skipped, as a table
// saved by an editor has them.
std::vector<RatioItem> RatioItems(const std::vector<std::string>& arguments, std::istream& in);

// What a message about the item starts with: for a line of standard input its
// number and its text ("(standard input):4: '1,5/2': "), for an argument
// nothing.
std::string PlaceOf(const RatioItem& item);

}  // namespace shesteran::cli
