/*
 * Checks how a tax id is sorted into a class or a fault code, and how a class is looked up in a
 * bit mask. One parameterised body runs over two tables, the first with ids that get a class, the
 * second with ids that get a fault code. The rows share no state, so each can run alone and in any
 * order. The mask test uses the class values as bit numbers, which ties the numbering of the
 * classes to the masks.
 */
#include "engine/text/nif.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NifCase {
  std::string id;
  NifClass expected;
};

class ClassifyNifTest : public ::testing::TestWithParam<NifCase> {};

TEST_P(ClassifyNifTest, GivesClassOrFault) {
  // The id is quoted in the message because blanks at its end decide the result: eight digits
  // alone have a bad length, eight digits and a blank have a bad character.
  EXPECT_EQ(ClassifyNif(GetParam().id), GetParam().expected) << "id \"" << GetParam().id << "\"";
}

// Each id carries the control character that its digits give. In L5612345T, 5612345 is 23 *
// 244015, so the remainder 0 gives "T". The "X" adds nothing to the number: 1234567 mod 23 = 19
// gives "L". For A12345674 the digits in odd places are doubled and their digits added, 2 + 6 + 1
// + 5 = 14, the even places add 12, and 26 needs 4 to reach the next ten.
INSTANTIATE_TEST_SUITE_P(Classes, ClassifyNifTest,
                         ::testing::Values(NifCase{"012345678", nif::kNineDigits},
                                           NifCase{"12345678Z", nif::kDni},  // 12345678 mod 23 = 14: "Z"
                                           NifCase{"87654321X", nif::kDni},
                                           NifCase{"K0123456S", nif::kKlm},  // 123456 mod 23 = 15: "S"
                                           NifCase{"L5612345T", nif::kKlm},  // 56 is the highest prefix allowed
                                           NifCase{"X1234567L", nif::kNie}, NifCase{"X0000000T", nif::kNie},
                                           NifCase{"A12345674", nif::kCifDigit},   // sum 26: control value 4
                                           NifCase{"F00000000", nif::kCifDigit},   // sum 0: control value 0
                                           NifCase{"H1234567D", nif::kCifLetter},  // value 4: "D"
                                           NifCase{"A0000000J", nif::kCifLetter},  // value 0: "J"
                                           NifCase{"Q1234567D", nif::kCifLetterOnly},
                                           NifCase{"S9999999G", nif::kCifLetterOnly},  // sum 63: value 7, "G"
                                           NifCase{"E12345674", nif::kCifEgh}, NifCase{"G99999997", nif::kCifEgh}));

// An id with several faults gets the one tested first: length, then all blank, then characters,
// then the number of letters. Three letters are too many, while two, as in AB1234567, count as bad
// letters. 99999999R is refused although its letter is right (99999999 mod 23 = 1).
INSTANTIATE_TEST_SUITE_P(
    Faults, ClassifyNifTest,
    ::testing::Values(NifCase{"P12345674", nif::kBadLetters},  // a control digit after "P"
                      NifCase{"AB1234567", nif::kBadLetters},
                      NifCase{"1234567A8", nif::kBadLetters},  // one letter, neither first nor last
                      NifCase{"12345678I", nif::kBadLetters},  // "I" is no control letter of a DNI
                      NifCase{"E1234567T", nif::kBadLetters},  // a DNI letter after a CIF first letter
                      NifCase{"X1234567I", nif::kBadLetters},
                      NifCase{"00000000T", nif::kBadLetters},  // letter right, id reserved
                      NifCase{"00000001R", nif::kBadLetters}, NifCase{"99999999R", nif::kBadLetters},
                      NifCase{"K5712345L", nif::kBadLetters},  // 57 is above 56
                      NifCase{"M0012345V", nif::kBadLetters},  // 00 is below 1
                      NifCase{"12345678", nif::kBadLength}, NifCase{"12345678Z ", nif::kBadLength},
                      NifCase{"", nif::kBadLength}, NifCase{"         ", nif::kAllBlank},
                      NifCase{"12345O78Z", nif::kBadCharacter},  // the letter O
                      NifCase{"12345678\xD1", nif::kBadCharacter}, NifCase{"1234 5678", nif::kBadCharacter},
                      NifCase{"12345678z", nif::kBadCharacter},  // lower case
                      NifCase{"12345678 ", nif::kBadCharacter},  // eight digits, then a blank
                      NifCase{"        1", nif::kBadCharacter},  // blanks, not all of them
                      NifCase{"ABC12345?", nif::kBadCharacter},  // checked before the letters are counted
                      NifCase{"ABC123456", nif::kTooManyLetters}, NifCase{"B12345670", nif::kBadCifControl},
                      NifCase{"E12345675", nif::kBadCifControl}, NifCase{"H1234567E", nif::kBadCifControl},
                      NifCase{"Q1234567J", nif::kBadCifControl}, NifCase{"12345678A", nif::kBadDniLetter},
                      NifCase{"K0123456T", nif::kBadDniLetter}, NifCase{"X1234567A", nif::kBadDniLetter},
                      NifCase{"123456789", nif::kDigitsNoLeadingZero}, NifCase{"011111111", nif::kRepeatedDigits},
                      NifCase{"000000000", nif::kRepeatedDigits}));

// 254 is 11111110 in binary, so it leaves out only class 0 of the eight low bits, which is
// kNineDigits. 15 holds bits 0 to 3, 16 holds bit 4 and 64 holds bit 6. Even 255 must not admit a
// fault code.
TEST(NifClassMask, BitIAdmitsTheIthClass) {
  struct MaskCase {
    int mask;
    NifClass nifClass;
    bool admitted;
  };
  // clang-format off
  const MaskCase cases[] = {
      {254, nif::kDni, true},          {254, nif::kCifEgh, true},
      {254, nif::kNineDigits, false},  {15, nif::kNineDigits, true},
      {15, nif::kNie, true},           {15, nif::kCifDigit, false},
      {16, nif::kCifDigit, true},      {64, nif::kCifLetterOnly, true},
      {255, nif::kBadLetters, false},  {255, nif::kRepeatedDigits, false},
      {0, nif::kDni, false},
  };
  // clang-format on
  for (const MaskCase& c : cases)
    EXPECT_EQ(nif::MaskAdmits(c.mask, c.nifClass), c.admitted) << "mask " << c.mask << " class " << c.nifClass;
}

}  // namespace
