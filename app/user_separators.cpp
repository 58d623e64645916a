/*
 * Turns the C library's LC_NUMERIC conventions into separator characters and picks the numeric
 * locale of the process. The locale is shared process state: reading ends by going back to "C",
 * while setting stops at the first match.
 */
#include "app/user_separators.h"

#include <clocale>
#include <initializer_list>

UserSeparators SeparatorsOf(std::string_view decimalPoint, std::string_view thousandsSep) {
  UserSeparators s;
  if (decimalPoint.size() == 1) s.decimal = decimalPoint.front();
  // Decimal "," with no grouping gives "."; decimal "." gives ",". A separator of several bytes
  // leaves `thousands` empty.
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
  UserSeparators s =
      SeparatorsOf(conv->decimal_point ? conv->decimal_point : "", conv->thousands_sep ? conv->thousands_sep : "");
  std::setlocale(LC_NUMERIC, "C");
  return s;
}

namespace {

// Leaves the tried locale in force even on a mismatch, so the caller must try another or restore
// "C".
bool NumericLocaleHasDecimal(const char* name, char decimal) {
  if (std::setlocale(LC_NUMERIC, name) == nullptr) return false;
  const char* point = std::localeconv()->decimal_point;
  return point != nullptr && point[0] == decimal && point[1] == '\0';
}

}  // namespace

void SetNumericLocale(char decimal) {
  const std::initializer_list<const char*> spanish = {"es_ES.UTF-8", "es_ES", "es_ES@euro"};
  const std::initializer_list<const char*> english = {"en_US.UTF-8", "en_US", "en_GB.UTF-8"};
  for (const char* name : decimal == ',' ? spanish : english)
    if (NumericLocaleHasDecimal(name, decimal)) return;
  if (NumericLocaleHasDecimal("", decimal)) return;
  std::setlocale(LC_NUMERIC, "C");
}
