#pragma once
// The decimal and thousands separators of the user's numeric locale.
#include <optional>
#include <string_view>

struct UserSeparators {
  std::optional<char> thousands;  // empty: the locale's separator is not one byte
  std::optional<char> decimal;
};

// The separators from the locale's texts. A separator is taken when it is one
// byte; an empty thousands separator means the locale groups with none, and
// the one that does not stand for the decimal point is used (".", or ","
// when the decimal separator is ".").
UserSeparators SeparatorsOf(std::string_view decimalPoint, std::string_view thousandsSep);

// Reads them from the locale that the environment names for LC_NUMERIC and
// leaves the process in the C numeric locale, so that no formatting of the
// program depends on the user's.
UserSeparators ReadUserSeparators();

// Sets the process's numeric locale to one whose decimal point is the given
// separator: the first installed among a few Spanish locales for ",", English
// ones for ".", else the user's own when it has that decimal point, else C.
// The program's own formatting and reading of numbers never depend on it.
void SetNumericLocale(char decimal);
