#pragma once
// Classification of a nine-character tax identifier by its form and its
// control character (national identity number, foreigner's number, legal
// entity's code).
#include <array>
#include <string_view>

// The class of a well-formed tax id (0, 1, 2, 3, 20, 21, 22, 23), or a
// negative fault code.
using NifClass = int;

namespace nif {

// Classes of well-formed ids.
inline constexpr NifClass kNineDigits = 0;      // nine digits, the first "0"
inline constexpr NifClass kDni = 1;             // eight digits and the control letter
inline constexpr NifClass kKlm = 2;             // "K", "L" or "M", seven digits, the control letter
inline constexpr NifClass kNie = 3;             // "X", seven digits, the control letter
inline constexpr NifClass kCifDigit = 20;       // "A" to "D" or "F", seven digits, control digit
inline constexpr NifClass kCifLetter = 21;      // "A" to "H", seven digits, control letter
inline constexpr NifClass kCifLetterOnly = 22;  // "P", "Q", "S" or "N", seven digits, control letter
inline constexpr NifClass kCifEgh = 23;         // "E", "G" or "H", seven digits, control digit

// Fault codes.
inline constexpr NifClass kBadLetters = -1;            // letters in no allowed place, or a reserved id
inline constexpr NifClass kBadLength = -2;             // not nine characters
inline constexpr NifClass kAllBlank = -3;              // nine blanks
inline constexpr NifClass kBadCharacter = -4;          // neither a tax-id letter nor a digit
inline constexpr NifClass kTooManyLetters = -5;        // more than two letters
inline constexpr NifClass kBadCifControl = -10;        // wrong CIF control digit or letter
inline constexpr NifClass kBadDniLetter = -11;         // wrong control letter of class 1, 2 or 3
inline constexpr NifClass kDigitsNoLeadingZero = -20;  // nine digits, the first not "0"
inline constexpr NifClass kRepeatedDigits = -21;       // "0" and one digit written eight times

// Legal entities are classes 20 to 23; names are judged apart for them.
constexpr bool IsLegalEntity(NifClass c) { return c >= kCifDigit && c <= kCifEgh; }

// The class that bit i of a class mask admits.
inline constexpr std::array<NifClass, 8> kClassOfMaskBit = {kNineDigits, kDni,       kKlm,           kNie,
                                                            kCifDigit,   kCifLetter, kCifLetterOnly, kCifEgh};

// True when one of the eight bits of `mask` is set and admits class `c`.
// Fault codes match no bit.
constexpr bool MaskAdmits(int mask, NifClass c) {
  for (std::size_t i = 0; i < kClassOfMaskBit.size(); ++i)
    if ((mask & (1 << i)) != 0 && kClassOfMaskBit[i] == c) return true;
  return false;
}

}  // namespace nif

// Classifies a tax id; the rules are applied in a fixed order and the first
// that decides gives the result.
NifClass ClassifyNif(std::string_view id);
