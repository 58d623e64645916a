#pragma once
// Decimal numbers written into listing texts and keys without the C
// formatting functions, as "%.<digits>d" writes them.
#include <string>

// Appends the value with at least `minDigits` digits, leading zeros added,
// and a "-" before them when it is negative.
inline void AppendDecimal(std::string& out, long long value, int minDigits) {
  char digits[24];
  char* const end = digits + sizeof digits;
  char* p = end;
  unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  while (end - p < minDigits && p > digits + 1) *--p = '0';
  if (value < 0) *--p = '-';
  out.append(p, static_cast<std::size_t>(end - p));
}
