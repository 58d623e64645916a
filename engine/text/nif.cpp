#include "engine/text/nif.h"

#include <array>
#include <bit>
#include <cstddef>

#include "engine/text/byte_set.h"
#include "engine/text/byte_words.h"
#include "engine/text/record_columns.h"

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

// The numbers of the identity numbers "00000001R", "00000000T" and
// "99999999R": their control letters are right, but they are never issued.
constexpr std::array<int, 3> kReservedDniNumbers = {1, 0, 99999999};

// The number written by the digits id[first] to id[last - 1].
int NumberAt(std::string_view id, std::size_t first, std::size_t last) {
  int n = 0;
  for (std::size_t i = first; i < last; ++i) n = n * 10 + (id[i] - '0');
  return n;
}

// The number written by the eight digits that begin the id.
int FirstEightDigits(std::string_view id) {
  if constexpr (std::endian::native == std::endian::little)
    return static_cast<int>(EightDigitsValue(byte_words::Load(id.data())));
  return NumberAt(id, 0, 8);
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

char CifControlLetter(int value) { return value == 0 ? 'J' : kCifControlLetters[static_cast<std::size_t>(value - 1)]; }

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
  const int number = FirstEightDigits(id);
  if (letter != DniLetterOf(number)) return nif::kBadDniLetter;
  // The letter is that of the number, so the number alone tells a reserved id.
  for (int reserved : kReservedDniNumbers)
    if (number == reserved) return nif::kBadLetters;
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
  if (id[0] == 'X' && dniLetterLast) return second == DniLetterOf(NumberAt(id, 1, 8)) ? nif::kNie : nif::kBadDniLetter;
  return nif::kBadLetters;
}

}  // namespace

NifClass ClassifyNif(std::string_view id) {
  if (id.size() != kNifLength) return nif::kBadLength;

  // Most ids begin with eight digits: nine digits, or a number and its
  // letter. The eight are tested in one word.
  if (EightDigits(byte_words::Load(id.data()))) {
    if (kDecimalDigits.Contains(id[8])) return ClassifyDigitsOnly(id);
    if (kNifLetters.Contains(id[8])) return ClassifyOneLetter(id, 8);
    return nif::kBadCharacter;
  }

  // A byte that is neither a digit nor a letter decides before the letters
  // are counted; nine blanks are such bytes.
  std::array<std::size_t, 3> letterPos{};
  std::size_t letters = 0;
  for (std::size_t i = 0; i < kNifLength; ++i) {
    const char c = id[i];
    if (kDecimalDigits.Contains(c)) continue;
    if (!kNifLetters.Contains(c))
      return id.find_first_not_of(' ') == std::string_view::npos ? nif::kAllBlank : nif::kBadCharacter;
    if (letters < letterPos.size()) letterPos[letters] = i;
    ++letters;
  }
  if (letters > 2) return nif::kTooManyLetters;
  switch (letters) {
    case 0:
      return ClassifyDigitsOnly(id);
    case 1:
      return ClassifyOneLetter(id, letterPos[0]);
    default:
      return ClassifyTwoLetters(id, letterPos[0], letterPos[1]);
  }
}
