#pragma once
// One line of the layout cache file: a control of a sheet in 28 fixed-width
// characters, numbers zero-padded on the left.
//
//   col  1     sheet            col 18-19 length
//   col  2-5   left             col 20    decimals
//   col  6-9   top              col 21    type letter
//   col 10-13  right            col 22    keep-zero flag
//   col 14-17  bottom           col 23-25 start column in the record
//                               col 26-28 control number
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t kLayoutCacheLineLength = 28;

// What the writer puts into a line; the numbers as the database gave them.
struct LayoutCacheValues {
  std::int64_t sheet = 0;
  std::int64_t left = 0, top = 0, right = 0, bottom = 0;
  std::int64_t length = 0;
  std::int64_t decimals = 0;
  char type = 'X';
  std::int64_t startColumn = 0;
  std::int64_t control = 0;
};

// The 28 characters of the line (without its line end), keep-zero "0"; nothing
// when a number is negative or has more digits than its column holds, since
// the line would then shift every column after it.
std::optional<std::string> FormatLayoutCacheLine(const LayoutCacheValues& values);

// A line as read back.
struct LayoutCacheField {
  int sheet = 0;
  short left = 0, top = 0, right = 0, bottom = 0;
  short length = 0;
  short decimals = 0;
  char type = 'X';
  bool keepZero = false;
  short startColumn = 0;
  std::string id;  // the control number with its leading "0" characters removed
};

// Nothing for a line shorter than 28 characters; characters after column 28
// are not read.
std::optional<LayoutCacheField> ParseLayoutCacheLine(std::string_view line);
