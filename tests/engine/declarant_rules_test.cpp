// The declarant record's cross-field rules: one valid record and one change
// at a time, with the keys in order.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/declaration_id_scheme.h"
#include "tests/engine/cross_field_cases.h"
#include "tests/support/test_host.h"

namespace {

constexpr std::size_t kComplementary = 121;  // field 10
constexpr std::size_t kSubstitutive = 122;   // field 11
constexpr std::size_t kPreviousId = 123;     // field 12

// A previous declaration's id: twelve characters and the check digit that the
// declaration-id scheme forms over them.
std::string IdWithCheckDigit(const std::string& first12) {
  return first12 + declaration_id::CheckDigit(declaration_id::Remainder(first12));
}

// The same id with another digit in the check position.
std::string IdWithWrongDigit(const std::string& first12) {
  const char right = IdWithCheckDigit(first12).back();
  return first12 + (right == '9' ? '0' : static_cast<char>(right + 1));
}

// Twelve characters of the series whose remainder is 0, so that the check
// digit is "0".
std::string FirstTwelveOfRemainderZero() {
  for (char d = '0'; d <= '9'; ++d) {
    std::string first12 = std::string("73550000000") + d;
    if (declaration_id::Remainder(first12) == 0) return first12;
  }
  return {};
}

TEST(DeclarantRules, KeysInRuleOrder) {
  const std::string valid = IdWithCheckDigit("735512345678");
  const std::string zeroDigit = FirstTwelveOfRemainderZero();
  ASSERT_FALSE(zeroDigit.empty());
  const RuleCase cases[] = {
      {"valid record", {}, {}},
      {"legal entity's name begins with a blank", {{18, Name(" EMPRESA")}}, {"10502 "}},
      {"person's name of two words", {{9, "12345678Z"}, {18, Name("GARCIA LOPEZ")}}, {}},
      {"person's name of one word", {{9, "12345678Z"}, {18, Name("GARCIA")}}, {"10502 "}},
      {"contact of one word", {{68, Name("GARCIA")}}, {"10802 "}},
      {"complementary and substitutive", {{kComplementary, "CS"}}, {"11002A", "11202A"}},
      {"complementary with a previous id", {{kComplementary, "C"}, {kPreviousId, valid}}, {"11002B", "11202C"}},
      {"substitutive without a previous id", {{kSubstitutive, "S"}}, {"11202A"}},
      {"substitutive with a valid id", {{kSubstitutive, "S"}, {kPreviousId, valid}}, {}},
      {"previous id without substitutive", {{kPreviousId, valid}}, {"11202C"}},
      {"substitutive, wrong check digit",
       {{kSubstitutive, "S"}, {kPreviousId, IdWithWrongDigit("735512345678")}},
       {"11202B"}},
      {"substitutive, another series",
       {{kSubstitutive, "S"}, {kPreviousId, IdWithCheckDigit("736512345678")}},
       {"11202B"}},
      // The check position is read as a number: a letter reads as 0.
      {"check digit 0 written as a letter", {{kSubstitutive, "S"}, {kPreviousId, zeroDigit + "X"}}, {}},
      {"previous id of blanks", {{kPreviousId, std::string(13, ' ')}}, {"11202C", "11202B"}},
      {"previous id partly blank", {{kSubstitutive, "S"}, {kPreviousId, "000000000000 "}}, {"11202B"}},
      {"lower-case kind letters", {{kComplementary, "cs"}}, {}},
      {"field 6 T", {{58, "T"}}, {}},
      {"field 6 P", {{58, "P"}}, {}},
      {"field 6 blank", {{58, " "}}, {"10603 "}},
      {"field 6 unknown", {{58, "Q"}}, {"10601 "}},
      {"every rule",
       {{18, Name("")}, {68, Name("")}, {kComplementary, "CS"}, {kPreviousId, "7360000000000"}, {58, " "}},
       {"10502 ", "10802 ", "11002A", "11002B", "11202B", "10603 "}},
  };
  TestHost host("");
  for (const RuleCase& c : cases)
    EXPECT_EQ(CrossFieldKeys<CDeclarantCheck>(host, DeclarantRecord(1, 100000, 15000), c), c.keys) << c.what;
}

}  // namespace
