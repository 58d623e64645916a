#pragma once
// The type letters of field descriptors: what the format check asks of a
// value of each letter and when such a value counts as empty.
#include <array>
#include <string_view>

#include "engine/text/check_util.h"

namespace type_letters {

// What the format check asks of a value.
enum class Format : unsigned char {
  kAny,             // always acceptable
  kDigits,          // decimal digits only
  kAlpha,           // the form's alphabetic set
  kAlnum,           // the form's alphanumeric set
  kSignThenDigits,  // "N" or a blank, then digits
  kOneOfTwo,        // the first character is one of the descriptor's two
};

// When a value counts as empty for the range, table and mandatory checks.
enum class Empty : unsigned char {
  kNever,
  kZeros,          // every character "0"
  kZerosOrBlanks,  // every character "0" or a blank
  kBlanks,         // every character a blank
};

struct Rules {
  char letter;
  Format format;
  Empty empty;
  bool zeroAmountIsBlank;  // the record check's emptiness test asks for a zero amount, not blanks
};

// Every letter the checks know. Any other letter passes the format and
// mandatory checks and is never empty.
inline constexpr Rules kLetters[] = {
    {'9', Format::kDigits, Empty::kZeros, true},
    {'D', Format::kDigits, Empty::kZeros, true},
    {'I', Format::kDigits, Empty::kZeros, true},
    {'P', Format::kDigits, Empty::kZeros, true},
    {'N', Format::kSignThenDigits, Empty::kZerosOrBlanks, true},
    {'F', Format::kAny, Empty::kZeros, true},
    {'E', Format::kAlnum, Empty::kZeros, false},
    {'A', Format::kAlpha, Empty::kBlanks, false},
    {'X', Format::kAlnum, Empty::kBlanks, false},
    {'B', Format::kOneOfTwo, Empty::kBlanks, false},
    {'C', Format::kAny, Empty::kNever, false},
};

inline constexpr Rules kUnknown = {'\0', Format::kAny, Empty::kNever, false};

constexpr std::array<Rules, 256> MakeIndex() {
  std::array<Rules, 256> index{};
  index.fill(kUnknown);
  for (const Rules& r : kLetters) index[static_cast<unsigned char>(r.letter)] = r;
  return index;
}

inline constexpr std::array<Rules, 256> kIndex = MakeIndex();

constexpr const Rules& Of(char letter) { return kIndex[static_cast<unsigned char>(letter)]; }

}  // namespace type_letters

// The two emptiness tests of a value by what its type letter asks, made
// with `tests`: CCheckUtil's for any text, or a record checker's for a part
// of its record.
// Empty for the range, table and mandatory checks: a value without
// characters is empty for every letter that has an emptiness rule.
// Inlined: the record check runs them for nearly every field.
template <class Tests>
[[gnu::always_inline]] inline bool IsEmptyAs(const Tests& tests, std::string_view value, type_letters::Empty empty) {
  using type_letters::Empty;
  switch (empty) {
    case Empty::kZeros:
      return tests.IsZeros(value);
    case Empty::kZerosOrBlanks:
      return tests.IsZerosOrBlanks(value);
    case Empty::kBlanks:
      return tests.IsBlank(value);
    case Empty::kNever:
      break;
  }
  return false;
}
inline bool IsEmptyForType(std::string_view value, char type) {
  return IsEmptyAs(CCheckUtil(), value, type_letters::Of(type).empty);
}

// True when the value counts as empty for its type letter before a table or
// special check: a zero amount for the numeric letters "9", "D", "F", "I",
// "N" and "P" (`zeroAmountIsBlank`), blanks (or nothing) for every other
// letter.
template <class Tests>
[[gnu::always_inline]] inline bool IsBlankAs(const Tests& tests, std::string_view value, bool zeroAmountIsBlank) {
  return zeroAmountIsBlank ? tests.IsZeroAmount(value) : tests.IsBlank(value);
}
inline bool IsBlankForType(std::string_view value, char type) {
  return IsBlankAs(CCheckUtil(), value, type_letters::Of(type).zeroAmountIsBlank);
}
