#pragma once
// Reading the columns of a data record. Columns are numbered from 1; a record
// shorter than the columns asked for gives what it has.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

// Columns `first` to `last` (1-based, inclusive) of the record.
constexpr std::string_view Columns(std::string_view record, std::size_t first, std::size_t last) {
  if (first == 0 || first > record.size() || last < first) return {};
  return record.substr(first - 1, last - first + 1);
}

// The value of eight decimal digits (ASCII) held in a word, the first digit
// in its lowest byte; the caller knows that they are digits.
constexpr std::uint64_t EightDigitsValue(std::uint64_t word) {
  word -= 0x3030303030303030ull;
  word = word * 10 + (word >> 8);
  word = ((word & 0x000000FF000000FFull) * (100 + (1000000ull << 32)) +
          ((word >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32))) >>
         32;
  return word;
}

// True when the word's eight bytes are all decimal digits.
constexpr bool EightDigits(std::uint64_t word) {
  return (((word + 0x4646464646464646ull) | (word - 0x3030303030303030ull)) & 0x8080808080808080ull) == 0;
}

// The number in a field: leading blanks skipped, then decimal digits up to the
// first other character; no digits give 0. No sign, exponent or locale.
constexpr std::int64_t FieldNumber(std::string_view field) {
  // A field of 8 to 16 digits, as the amounts and totals are, read as two
  // overlapping words: the first eight digits and the last eight, of which
  // those the first word read already count as zeros.
  if (!std::is_constant_evaluated() && std::endian::native == std::endian::little && field.size() >= 8 &&
      field.size() <= 16) {
    std::uint64_t first, last;
    std::memcpy(&first, field.data(), sizeof first);
    std::memcpy(&last, field.data() + field.size() - 8, sizeof last);
    if (EightDigits(first) && EightDigits(last)) {
      constexpr std::int64_t kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
      const std::size_t rest = field.size() - 8;
      const std::uint64_t seen = rest == 0   ? ~std::uint64_t{0}
                                 : rest == 8 ? 0
                                             : (std::uint64_t{1} << (8 * (8 - rest))) - 1;
      last = (last & ~seen) | (0x3030303030303030ull & seen);
      return static_cast<std::int64_t>(EightDigitsValue(first)) * kPowers[rest] +
             static_cast<std::int64_t>(EightDigitsValue(last));
    }
  }
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  std::int64_t n = 0;
  // Eighteen digits always fit; past them each digit is checked.
  const std::size_t fits = field.size() - i > 18 ? i + 18 : field.size();
  // Eight digits at a time while they are all digits (little-endian words).
  if (!std::is_constant_evaluated() && std::endian::native == std::endian::little) {
    while (i + 8 <= fits) {
      std::uint64_t word;
      std::memcpy(&word, field.data() + i, sizeof word);
      if (!EightDigits(word)) break;
      n = n * 100000000 + static_cast<std::int64_t>(EightDigitsValue(word));
      i += 8;
    }
  }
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
