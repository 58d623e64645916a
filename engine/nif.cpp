#include "engine/nif.h"

#include <array>
#include <cstddef>

#include "engine/byte_set.h"

namespace {

using lexical::ByteSet;
using lexical::kDecimalDigits;

constexpr std::size_t kNifLength = 9;

// Letters that may stand anywhere in a tax id: no "O", no "U", no 0xD1.
constexpr ByteSet kNifLetters{"ABCDEFGHIJKLMNPQRSTVWXYZ"};
// Control letter of a number n is the letter at index n modulo 23.
constexpr std::string_view kDniLetters = "TRWAGMYFPDXBNJZSQVHLCKE";
constexpr ByteSet kDniLetterSet{kDniLetters};
// First letters of legal entities with a control digit or letter, and with a
// control letter only.
constexpr ByteSet kCifDigitOrLetterFirst{"ABCDEFGH"};
constexpr ByteSet kCifLetterOnlyFirst{"PQSN"};
constexpr ByteSet kCifEghFirst{"EGH"};
constexpr ByteSet kKlmFirst{"KLM"};
// Control letter for the control values 1 to 9; "J" stands for 0.
constexpr std::string_view kCifControlLetters = "ABCDEFGHI";
constexpr ByteSet kCifControlLetterSet{"ABCDEFGHIJ"};

// Identity numbers whose control letter is right but which are never issued.
constexpr std::array<std::string_view, 3> kReservedDni = {"00000001R", "00000000T", "99999999R"};

// The number written by the digits id[first] to id[last - 1].
int NumberAt(std::string_view id, std::size_t first, std::size_t last) {
  int n = 0;
  for (std::size_t i = first; i < last; ++i) n = n * 10 + (id[i] - '0');
  return n;
}

char DniLetterOf(int n) { return kDniLetters[static_cast<std::size_t>(n % 23)]; }

// Control value of a legal entity's code over the seven digits at positions
// 2-8: digits at even positions are doubled, a product above 9 less 9.
int CifControlValue(std::string_view id) {
  int sum = 0;
  for (std::size_t i = 1; i <= 7; ++i) {
    int d = id[i] - '0';
    if (i % 2 == 1) {
      d *= 2;
      if (d > 9) d -= 9;
    }
    sum += d;
  }
  return (10 - sum % 10) % 10;
}

char CifControlLetter(int value) {
  return value == 0 ? 'J' : kCifControlLetters[static_cast<std::size_t>(value - 1)];
}

NifClass ClassifyDigitsOnly(std::string_view id) {
  if (id[0] != '0') return nif::kDigitsNoLeadingZero;
  if (id.substr(1).find_first_not_of(id[1]) == std::string_view::npos) return nif::kRepeatedDigits;
  return nif::kNineDigits;
}

NifClass ClassifyOneLetter(std::string_view id, std::size_t pos) {
  const char letter = id[pos];
  if (pos == 0 && kCifDigitOrLetterFirst.Contains(letter)) {
    // The only letter stands first, so position 9 is a digit.
    if (id[8] - '0' != CifControlValue(id)) return nif::kBadCifControl;
    return kCifEghFirst.Contains(letter) ? nif::kCifEgh : nif::kCifDigit;
  }
  if (pos != 8 || !kDniLetterSet.Contains(letter)) return nif::kBadLetters;
  if (letter != DniLetterOf(NumberAt(id, 0, 8))) return nif::kBadDniLetter;
  for (std::string_view reserved : kReservedDni)
    if (id == reserved) return nif::kBadLetters;
  return nif::kDni;
}

NifClass ClassifyTwoLetters(std::string_view id, std::size_t firstPos, std::size_t secondPos) {
  const char first = id[firstPos];
  const char second = id[secondPos];
  if (firstPos == 0 && (kCifDigitOrLetterFirst.Contains(first) || kCifLetterOnlyFirst.Contains(first)) &&
      secondPos == 8 && kCifControlLetterSet.Contains(second)) {
    if (second != CifControlLetter(CifControlValue(id))) return nif::kBadCifControl;
    return kCifDigitOrLetterFirst.Contains(first) ? nif::kCifLetter : nif::kCifLetterOnly;
  }
  const bool dniLetterLast = secondPos == 8 && kDniLetterSet.Contains(second);
  if (kKlmFirst.Contains(id[0]) && dniLetterLast) {
    const int prefix = NumberAt(id, 1, 3);
    if (prefix < 1 || prefix > 56) return nif::kBadLetters;
    return second == DniLetterOf(NumberAt(id, 1, 8)) ? nif::kKlm : nif::kBadDniLetter;
  }
  if (id[0] == 'X' && dniLetterLast)
    return second == DniLetterOf(NumberAt(id, 1, 8)) ? nif::kNie : nif::kBadDniLetter;
  return nif::kBadLetters;
}

}  // namespace

NifClass ClassifyNif(std::string_view id) {
  if (id.size() != kNifLength) return nif::kBadLength;
  if (id.find_first_not_of(' ') == std::string_view::npos) return nif::kAllBlank;

  for (char c : id)
    if (!kDecimalDigits.Contains(c) && !kNifLetters.Contains(c)) return nif::kBadCharacter;

  std::array<std::size_t, 2> letterPos{};
  std::size_t letters = 0;
  for (std::size_t i = 0; i < kNifLength; ++i) {
    if (kDecimalDigits.Contains(id[i])) continue;
    if (letters == 2) return nif::kTooManyLetters;
    letterPos[letters++] = i;
  }
  switch (letters) {
    case 0:
      return ClassifyDigitsOnly(id);
    case 1:
      return ClassifyOneLetter(id, letterPos[0]);
    default:
      return ClassifyTwoLetters(id, letterPos[0], letterPos[1]);
  }
}
