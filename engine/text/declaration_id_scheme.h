#pragma once
// The constants of the declaration id and the check digit over its first
// twelve characters. The id is made by the print code and the id of a previous
// declaration is checked by the validation engine: both take every value from
// here, so that an id made by one passes the check of the other.
#include <cstdint>
#include <string_view>

namespace declaration_id {

// The remainder of the id's first twelve digits is taken modulo this value;
// at most 10, so that the check digit is one decimal digit.
inline constexpr std::int32_t kCheckDigitModulus = 10;
// Subtracted from the record's year before its last digit is taken.
inline constexpr std::int32_t kYearConstant = 2000;
// Added to the seconds value when it equals that of the id made just before.
inline constexpr std::int32_t kRepeatStep = 1;
// The eight-digit part is this value minus the number made of three tax-id
// characters and the seconds value.
inline constexpr std::int32_t kComplementConstant = 99999999;
// Offset of the second id made when the first equals the previous
// declaration's id.
inline constexpr std::int32_t kAlternativeOffset = 37;
// The media seal numbers record n as kCounterBase + n and makes a declarant's
// first id with the offset counter - kCounterShift.
inline constexpr std::int32_t kCounterBase = 100;
inline constexpr std::int32_t kCounterShift = 100;
// Fixed offset of the presenter's id.
inline constexpr std::int32_t kPresenterOffset = -1000;

static_assert(kCheckDigitModulus > 1 && kCheckDigitModulus <= 10);
static_assert(kPresenterOffset < 0);

// Remainder of the number that the characters write, modulo the check-digit
// modulus, built from the left one character at a time as r * 10 + (c - '0').
// A character below "0" adds a negative amount, and the remainder keeps the
// sign of its dividend, so such a text can give a negative remainder. The
// empty text gives 0.
std::int32_t Remainder(std::string_view digits);

// The value of the check digit for a remainder: 0 for 0, otherwise the
// modulus minus the remainder.
std::int32_t CheckValue(std::int32_t remainder);

// The check digit as the id carries it: the first character of the decimal
// text of CheckValue.
char CheckDigit(std::int32_t remainder);

}  // namespace declaration_id
