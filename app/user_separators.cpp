#include "app/user_separators.h"

#include <clocale>

UserSeparators SeparatorsOf(std::string_view decimalPoint, std::string_view thousandsSep) {
  UserSeparators s;
  if (decimalPoint.size() == 1) s.decimal = decimalPoint.front();
  if (thousandsSep.size() == 1)
    s.thousands = thousandsSep.front();
  else if (thousandsSep.empty())
    s.thousands = s.decimal.value_or(',') == ',' ? '.' : ',';
  return s;
}

UserSeparators ReadUserSeparators() {
  // A locale that cannot be loaded leaves the C conventions in place, as for
  // any other program of the system.
  std::setlocale(LC_NUMERIC, "");
  const std::lconv* conv = std::localeconv();
  UserSeparators s = SeparatorsOf(conv->decimal_point ? conv->decimal_point : "",
                                  conv->thousands_sep ? conv->thousands_sep : "");
  std::setlocale(LC_NUMERIC, "C");
  return s;
}
