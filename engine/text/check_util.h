#pragma once
// Lexical checks on field texts (Windows-1252 bytes): digits, blanks, the
// form's letter and alphanumeric sets, names and months. Every check depends
// on its arguments alone; the class holds nothing, so its checks may be called
// on a local object or on the class itself.
#include <string>
#include <string_view>

#include "engine/text/nif.h"

class CCheckUtil {
 public:
  // Every character a digit "0" to "9"; the empty text too.
  static bool IsNumeric(std::string_view text);
  // The same test as IsNumeric, for the cover check.
  static bool IsAllDigits(std::string_view text);
  // Every character a digit or a blank; the empty text too.
  static bool IsDigitsOrBlanks(std::string_view text);
  // The emptiness tests of a text; a record checker makes the same tests on
  // a part of its record, a word at a time (CRecordCheck::IsBlank).
  // Every character a blank; the empty text too.
  static bool IsBlank(std::string_view text);
  // Every character a "0": a blank or partly blank text is not zeros.
  static bool IsZeros(std::string_view text);
  // Every character a "0" or a blank.
  static bool IsZerosOrBlanks(std::string_view text);
  // First character "0" or "N", every later one "0"; the empty text is false.
  static bool IsZeroAmount(std::string_view text);

  // Every character in the form's alphabetic set (upper-case letters, "\xD1",
  // "\xC7", the blank and "',-.\xB4"); the empty text too.
  static bool IsAlphaSet(std::string_view text);
  // Every character in the form's alphanumeric set (the letters, "\xD1",
  // "\xC7", the blank, the digits and "&',-./:;_\xB4"); the empty text too.
  static bool IsAlnumSet(std::string_view text);
  // The same set tests, for the cover check.
  static bool InAlphaSet(std::string_view text);
  static bool InAlnumSet(std::string_view text);
  static bool IsAlphaChar(char c);
  static bool IsAlnumChar(char c);

  // True when the name is plausible for a tax id of the given class: legal
  // entities need only a name of three characters or more that does not begin
  // with a blank; everyone else at least two words of the alphabetic set.
  static bool CheckName(NifClass nifClass, std::string_view name);

  // True when the text, in any case, is a leading part of a Spanish month name
  // ("SEP", "septiembre"); the empty text too.
  static bool IsMonthName(std::string_view text);
  static bool IsMonthNumber(int month);

  // Removes the leading zeros, moving the rest to the left and filling the end
  // with blanks, so that the length stays. False when nothing but zeros was
  // there (the text is then all blanks) or the text was empty.
  static bool StripLeadingZeros(std::string& text);
};

// Remainder of the number that the digits write, taken modulo the check-digit
// modulus of the declaration id; built digit by digit, so any length will do.
int RemainderOfDigits(std::string_view digits);

// True for the two characters accepted as decimal or thousands separator.
bool IsDecimalSeparator(char c);
