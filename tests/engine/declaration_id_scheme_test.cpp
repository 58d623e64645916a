#include "engine/text/declaration_id_scheme.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text/check_util.h"

namespace {

TEST(DeclarationIdScheme, RemainderOfTheDigits) {
  struct Case {
    std::string digits;
    int remainder;
  };
  const Case cases[] = {
      {"", 0},
      {"0", 0},
      {"9", 9},
      {"735599998765", 5},
      {"000000000000", 0},
      {"99999999999999999999999999999999999991", 1},
      {"/", -1},   // a character below "0" adds a negative amount
      {" 7", -3},  // (-16 mod 10) * 10 + 7 = -53
  };
  for (const Case& c : cases) {
    EXPECT_EQ(declaration_id::Remainder(c.digits), c.remainder) << "digits \"" << c.digits << "\"";
    // The engine's check of a previous declaration takes the same remainder.
    EXPECT_EQ(RemainderOfDigits(c.digits), c.remainder) << "digits \"" << c.digits << "\"";
  }
}

TEST(DeclarationIdScheme, CheckDigitIsTheComplementOfTheRemainder) {
  EXPECT_EQ(declaration_id::CheckValue(0), 0);
  EXPECT_EQ(declaration_id::CheckDigit(0), '0');
  for (int r = 1; r < declaration_id::kCheckDigitModulus; ++r) {
    EXPECT_EQ(declaration_id::CheckValue(r), declaration_id::kCheckDigitModulus - r);
    EXPECT_EQ(declaration_id::CheckDigit(r), static_cast<char>('0' + declaration_id::kCheckDigitModulus - r));
  }
  // A negative remainder gives a value of two digits; the id keeps the first.
  EXPECT_EQ(declaration_id::CheckValue(-3), declaration_id::kCheckDigitModulus + 3);
  EXPECT_EQ(declaration_id::CheckDigit(-3), '1');
}

TEST(DeclarationIdScheme, MadeIdPassesTheCheck) {
  // An id as the print code forms it, checked as the engine checks it.
  const std::string firstTwelve =
      "735"
      "5"
      "99998765";
  const std::string id = firstTwelve + declaration_id::CheckDigit(declaration_id::Remainder(firstTwelve));
  ASSERT_EQ(id.size(), 13u);
  EXPECT_EQ(id, "7355999987655");
  EXPECT_EQ(id[12] - '0', declaration_id::CheckValue(RemainderOfDigits(id.substr(0, 12))));
}

}  // namespace
