#include "engine/text/format_thousands.h"

#include <cstddef>

#include "engine/text/byte_set.h"

char g_chThousandsSep = '.';
char g_chDecimalSep = ',';

namespace {

constexpr std::size_t kMaxLength = 80;

bool IsDigit(char c) { return lexical::kDecimalDigits.Contains(c); }

// A zero amount: blanks with a single "0" at the right.
std::string ZeroText(std::size_t length) {
  std::string zero(length, ' ');
  zero.back() = '0';
  return zero;
}

}  // namespace

bool FormatThousands(std::string& text, int maxSeparators) {
  return FormatThousands(text, maxSeparators, g_chThousandsSep, g_chDecimalSep);
}

bool FormatThousands(std::string& text, int maxSeparators, char thousandsSep, char decimalSep) {
  const std::size_t length = text.size();
  // An empty text has no position for even the "0" of a zero amount.
  if (length == 0 || length > kMaxLength) return false;
  for (char c : text)
    if (!IsDigit(c) && c != ' ' && c != '-' && c != decimalSep) return false;

  // Work on a copy so that a text that cannot be formatted keeps its sign.
  std::string work = text;
  bool hasDecimals = work.find(decimalSep) != std::string::npos;
  const std::size_t minus = work.find('-');
  const bool negative = minus != std::string::npos;
  if (negative) {
    // A second "-" makes the text no amount at all.
    if (work.find('-', minus + 1) != std::string::npos) return false;
    work[minus] = ' ';
  }

  const std::size_t start = work.find_first_not_of(" 0");
  if (start == std::string::npos) {
    text = ZeroText(length);
    return true;
  }
  // The value ends at the last non-blank; with decimals trailing decimal
  // zeros are dropped too (the decimal separator itself stops the scan).
  std::size_t end = work.find_last_not_of(hasDecimals ? " 0" : " ");
  if (work[end] == decimalSep) {
    if (start == end) {  // Nothing but the separator: the amount is zero.
      text = ZeroText(length);
      return true;
    }
    if (IsDigit(work[start])) {  // No decimal digit left: drop the separator.
      --end;
      hasDecimals = false;
    }
  }

  const long long valueLength = static_cast<long long>(end - start + 1);
  const long long room = static_cast<long long>(length) - (negative ? 1 : 0) - valueLength;
  const long long allowed = (maxSeparators < 0 || maxSeparators > room) ? room : maxSeparators;

  std::string result(length, ' ');
  std::size_t free = length;  // Positions [0, free) are still blank.
  std::size_t i = end + 1;    // The value is copied from its end towards its start.
  if (hasDecimals) {
    while (i > start) {
      const char c = work[--i];
      if (c == ' ') return false;
      result[--free] = c;
      if (c == decimalSep) break;
    }
  }
  int sinceGroup = 0;
  long long separators = 0;
  while (i > start) {
    const char c = work[--i];
    if (c == ' ' || c == decimalSep) return false;  // Only digits may remain.
    if (sinceGroup == 3 && separators < allowed && free >= 2) {
      result[--free] = thousandsSep;
      ++separators;
      sinceGroup = 0;
    }
    if (free == 0) return false;
    result[--free] = c;
    ++sinceGroup;
  }
  if (work[start] == decimalSep) {
    if (free == 0) return false;
    result[--free] = '0';
  }
  if (negative) {
    if (free == 0) return false;
    result[--free] = '-';
  }
  text = result;
  return true;
}
