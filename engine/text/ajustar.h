#pragma once

#include <array>
#include <string>

// Date checks on eight-character day-month-year texts (DDMMYYYY) and the
// conversion from the filing's year-month-day form (YYYYMMDD).
class CAjustar {
 public:
  CAjustar();

  // True when every character is "0"; the empty text counts as all zeros.
  static bool IsAllZeros(const std::string& text);

  // YYYYMMDD -> DDMMYYYY. Characters are moved without any test; an input
  // shorter than eight characters reads as padded with blanks.
  static std::string YmdToDmy(const std::string& ymd);

  // Reads day (characters 1-2), month (3-4) and year (5-8) as decimal
  // numbers. False, outputs untouched, unless the text is exactly eight
  // characters long.
  static bool SplitDate(const std::string& dmy, int& day, int& month, int& year);

  // True when the DDMMYYYY text names a real date (year 0 and later).
  // Stores February's length for the checked year in the month table,
  // where it stays until the next check.
  bool IsValidDate(const std::string& dmy);

  // Days of each month, January first.
  const std::array<int, 12>& DaysPerMonth() const { return m_nDaysPerMonth; }

 private:
  std::array<int, 12> m_nDaysPerMonth;
};
