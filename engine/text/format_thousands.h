#pragma once

#include <string>

// The user's thousands and decimal separators. The start-up sets them from the
// user's locale; until then they hold "." and ",".
extern char g_chThousandsSep;
extern char g_chDecimalSep;

// Regroups an amount text in place: the value right-aligned in the text's own
// length, leading zeros and trailing decimal zeros dropped, a thousands
// separator after every three integer digits from the right (at most
// maxSeparators of them; a negative maximum: as many as fit), a "-" kept in
// front of the first digit, a zero amount as a single "0" at the right.
// False when the text cannot be formatted; the text is then left as it was.
bool FormatThousands(std::string& text, int maxSeparators);

// The same with explicit separators instead of the globals.
bool FormatThousands(std::string& text, int maxSeparators, char thousandsSep, char decimalSep);
