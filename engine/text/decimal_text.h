#pragma once
// Decimal numbers written into listing texts and keys without the C
// formatting functions, as "%.<digits>d" writes them.
#include <string>

// The most characters a value takes with up to 20 digits asked for.
inline constexpr std::size_t kDecimalChars = 21;

// Puts the value with at least `minDigits` digits (at most 20), leading
// zeros added, and a "-" before them when it is negative, at `to`; answers
// the end.
inline char* PutDecimal(char* to, long long value, int minDigits) {
  char digits[24];
  char* const end = digits + sizeof digits;
  char* p = end;
  unsigned long long magnitude =
      value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  while (end - p < minDigits && p > digits + 1) *--p = '0';
  if (value < 0) *--p = '-';
  const std::size_t n = static_cast<std::size_t>(end - p);
  for (std::size_t i = 0; i < n; ++i) to[i] = p[i];
  return to + n;
}

// Appends the value as PutDecimal puts it.
inline void AppendDecimal(std::string& out, long long value, int minDigits) {
  char text[24];
  out.append(text, static_cast<std::size_t>(PutDecimal(text, value, minDigits) - text));
}
