#pragma once
// Formatting of a printed field's value by its type letter: dates, amounts
// with thousands separators and decimals, zero suppression.
#include <string>

#include "print/job/print_field.h"

// How amounts are written: in euros an amount's last two digits are cents.
struct AmountStyle {
  bool euros = true;
  char thousandsSep = '.';
  char decimalSep = ',';
};

// The style of the user's separators (as read at start-up).
AmountStyle UserAmountStyle(bool euros);

// Rewrites the field's value by its type letter. False when an amount cannot
// be grouped; the value then keeps its record characters (with the sign "N"
// already turned into "-").
bool FormatFieldValue(CPrintField& field, const AmountStyle& style);

// "DD/MM/YYYY" from the last eight of the first `length` characters of the
// text, read as YYYYMMDD.
std::string FormatDateDMY(const std::string& text, int length);

// Thousands separators an amount field makes room for: by the field's length,
// for the amount types "N" and "9"; 0 for every other type.
int CountThousandsSeparators(const CPrintField& field);

// Width of the printed amount: for "N" and "9" the field length, but at least
// 19; for other types the length, plus the decimals and their separator.
int GetPrintedWidth(const CPrintField& field);
