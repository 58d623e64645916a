#pragma once
// Database values as the layout routes read them: first as text, then as a
// decimal number. Both steps are independent of the user's locale.
#include <string>
#include <string_view>

#include "platform/sqlite_db.h"

// NULL gives "", an integer its decimal digits, a real "%e" (six decimals and
// an exponent of at least two digits), a text itself and a blob "VT_BLOB".
std::string VariantToText(const platform::DbValue& value);

std::string BoolToText(bool value);

// The number at the start of a text: leading white space skipped, an optional
// sign, then a decimal number with an optional fraction and exponent; 0 when
// no number begins there. A number too large for a double is an infinity of
// its sign.
double DecimalTextToNumber(std::string_view text);
