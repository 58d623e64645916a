#pragma once
// Reading the columns of a data record. Columns are numbered from 1; a record
// shorter than the columns asked for gives what it has.
#include <cstdint>
#include <string_view>

// Columns `first` to `last` (1-based, inclusive) of the record.
constexpr std::string_view Columns(std::string_view record, std::size_t first, std::size_t last) {
  if (first == 0 || first > record.size() || last < first) return {};
  return record.substr(first - 1, last - first + 1);
}

// The number in a field: leading blanks skipped, then decimal digits up to the
// first other character; no digits give 0. No sign, exponent or locale.
constexpr std::int64_t FieldNumber(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  std::int64_t n = 0;
  // Eighteen digits always fit; past them each digit is checked.
  const std::size_t fits = field.size() - i > 18 ? i + 18 : field.size();
  for (; i < fits; ++i) {
    const unsigned digit = static_cast<unsigned char>(field[i]) - unsigned{'0'};
    if (digit > 9) return n;
    n = n * 10 + digit;
  }
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
    if (n > (INT64_MAX - 9) / 10) break;  // more digits than any field holds
    n = n * 10 + (field[i] - '0');
  }
  return n;
}

// A signed amount: `sign` is the sign column, "N" for negative.
constexpr std::int64_t SignedAmount(std::string_view sign, std::string_view digits) {
  std::int64_t n = FieldNumber(digits);
  return (!sign.empty() && sign[0] == 'N') ? -n : n;
}
