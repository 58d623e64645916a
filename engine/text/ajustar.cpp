/*
 * Reorders filing dates from year-month-day to day-month-year and judges whether such a text names
 * a real date. IsValidDate splits the text with SplitDate, which reads its three numbers through
 * ReadNumber, then sets February's length in the object's month table and tests the day against
 * that table.
 */
#include "engine/text/ajustar.h"

#include <cstddef>

#include "engine/text/byte_set.h"
#include "engine/text/check_util.h"
#include "engine/text/record_columns.h"

namespace {

constexpr std::array<int, 12> kDaysPerMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool IsDigit(char c) { return lexical::kDecimalDigits.Contains(c); }

// Decimal number in the manner of the C runtime's atoi, restricted to the
// characters [begin, begin + count): leading blanks skipped, an optional
// sign, digits up to the first non-digit; nothing read gives 0.
int ReadNumber(const std::string& text, std::size_t begin, std::size_t count) {
  // The range must lie inside the text; SplitDate ensures this by its length test before it calls
  // here.
  std::size_t i = begin;
  const std::size_t end = begin + count;
  while (i < end && text[i] == ' ') ++i;
  bool negative = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int value = 0;
  for (; i < end && IsDigit(text[i]); ++i) value = value * 10 + (text[i] - '0');
  return negative ? -value : value;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

CAjustar::CAjustar() : m_nDaysPerMonth(kDaysPerMonth) {}

bool CAjustar::IsAllZeros(const std::string& text) { return CCheckUtil::IsZeros(text); }

std::string CAjustar::YmdToDmy(const std::string& ymd) {
  std::string padded = ymd;
  if (padded.size() < 8) padded.resize(8, ' ');
  return padded.substr(6, 2) + padded.substr(4, 2) + padded.substr(0, 4);
}

bool CAjustar::SplitDate(const std::string& dmy, int& day, int& month, int& year) {
  if (dmy.size() != 8) return false;
  day = ReadNumber(dmy, 0, 2);
  month = ReadNumber(dmy, 2, 2);
  year = ReadNumber(dmy, 4, 4);
  return true;
}

bool CAjustar::IsValidDate(const std::string& dmy) {
  int day = 0;
  int month = 0;
  int year = 0;
  if (!SplitDate(dmy, day, month, year)) return false;
  // Set again for each date split, or a leap year would leave 29 behind: 29022024 passes, while
  // 29021900 fails because 1900 has 28 days in February.
  m_nDaysPerMonth[1] = IsLeapYear(year) ? 29 : 28;
  // ReadNumber accepts a sign, so a year written "-001" arrives here as -1.
  if (year < 0) return false;
  if (month < 1 || month > 12) return false;
  return day >= 1 && day <= m_nDaysPerMonth[static_cast<std::size_t>(month - 1)];
}
