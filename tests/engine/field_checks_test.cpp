// The single field checks by type letter: format, fixed value, range,
// mandatory flag and the emptiness tests.
#include <gtest/gtest.h>

#include <string>

#include "engine/filing_engine.h"
#include "engine/checks/record_check.h"
#include "engine/model/type_letters.h"
#include "tests/support/test_host.h"

namespace {

// Start and length stay 0 because these tests hand the value straight to a check and never cut it
// out of a record. Arguments left out are empty texts, and value1 and value2 default to blanks.
CFieldDef Def(char type, const char* min = "", const char* max = "", const char* fixed = "", char value1 = ' ',
              char value2 = ' ') {
  return CFieldDef(0, 0, type, min, max, "", 0, "", fixed, false, value1, value2);
}

// The order of the members matters: each is constructed from the one before it, and C++
// initialises members in the order of declaration. DefineFields is not called, so each test
// supplies its own descriptor.
class FieldChecks : public ::testing::Test {
 protected:
  TestHost host{""};
  CFilingEngine engine{host};
  CRecipientCheck check{engine};
};

std::string Trace(char type, const std::string& value) {
  return std::string("type ") + type + " value \"" + value + "\"";
}

// The empty value shows how the letters differ: "9" accepts it, while "N" refuses it because its
// first character must be "N" or a blank, with digits after it. For "B" the first character must
// equal value1 or value2, so a blank passes with 'C' and ' ' but fails with '1' and '0'. The text
// "GARC\xD1" "A" is split because a hex escape would otherwise take the following A as one more
// digit.
TEST_F(FieldChecks, FormatByTypeLetter) {
  const struct {
    char type;
    char value1, value2;
    std::string value;
    int ok;
    // clang-format off
  } cases[] = {
      {'9', ' ', ' ', "0123456789", 1},
      {'9', ' ', ' ', "12 4", 0},
      {'9', ' ', ' ', "", 1},
      {'D', ' ', ' ', "00", 1},
      {'D', ' ', ' ', " 1", 0},
      {'I', ' ', ' ', "5", 1},
      {'I', ' ', ' ', "X", 0},
      {'P', ' ', ' ', "7", 1},
      {'P', ' ', ' ', "-7", 0},
      {'A', ' ', ' ', "GARC\xD1" "A \xC7',-.\xB4", 1},
      {'A', ' ', ' ', "garcia", 0},
      {'A', ' ', ' ', "A1", 0},
      {'A', ' ', ' ', "\xC1", 0},
      {'X', ' ', ' ', "B12345674 &'/:;_-.,\xB4\xD1\xC7", 1},
      {'X', ' ', ' ', "b1", 0},
      {'X', ' ', ' ', "A+B", 0},
      {'E', ' ', ' ', "A1/", 1},
      {'E', ' ', ' ', "a", 0},
      {'N', ' ', ' ', "N0000000000123", 1},
      {'N', ' ', ' ', " 0000000000123", 1},
      {'N', ' ', ' ', "N", 1},
      {'N', ' ', ' ', "-0000000000123", 0},
      {'N', ' ', ' ', "0N000000000012", 0},
      {'N', ' ', ' ', "N00000 0000012", 0},
      {'N', ' ', ' ', "", 0},
      {'B', '1', '0', "1", 1},
      {'B', '1', '0', "0", 1},
      {'B', '1', '0', " ", 0},
      {'B', '1', '0', "1X", 1},  // only the first character counts
      {'B', 'C', ' ', " ", 1},
      {'B', 'C', ' ', "C", 1},
      {'B', 'C', ' ', "X", 0},
      {'C', ' ', ' ', "any\x01text", 1},
      {'F', ' ', ' ', "abc", 1},
      {'?', ' ', ' ', "abc", 1},
  };
  // clang-format on
  for (const auto& c : cases) {
    // The trace names the row in a failure message, and EXPECT lets the remaining rows run after
    // one has failed.
    SCOPED_TRACE(Trace(c.type, c.value));
    EXPECT_EQ(check.CheckFieldFormat(c.value, Def(c.type, "", "", "", c.value1, c.value2)), c.ok);
  }
}

// The whole text is compared, without trimming or folding case, so "847 " does not match "847".
TEST_F(FieldChecks, FixedValueIsExact) {
  EXPECT_EQ(check.CheckFixedValue("847", Def('C', "", "", "847")), 1);
  EXPECT_EQ(check.CheckFixedValue("848", Def('C', "", "", "847")), 0);
  EXPECT_EQ(check.CheckFixedValue("847 ", Def('C', "", "", "847")), 0);
  EXPECT_EQ(check.CheckFixedValue("a", Def('C', "", "", "A")), 0);
}

// Both limits are inclusive, and an empty limit leaves that side open. The order is that of texts,
// not numbers: "5300A" lies above "52999" because the second character decides, '3' against '2'.
// The byte 0xD1 is 209 unsigned and so above 'Z' at 90; compared as a signed char it would be -47
// and would pass.
TEST_F(FieldChecks, RangeComparesTexts) {
  const struct {
    char type;
    std::string min, max, value;
    int ok;
    // clang-format off
  } cases[] = {
      {'D', "01000", "52999", "01000", 1},
      {'D', "01000", "52999", "52999", 1},
      {'D', "01000", "52999", "00999", 0},
      {'D', "01000", "52999", "53000", 0},
      {'D', "01000", "52999", "00000", 1},  // empty for its type
      {'D', "01000", "52999", "5300A", 0},  // above as text
      {'D', "01000", "52999", "0100A", 1},  // the format check refuses it
      {'D', "1882", "2005", "1881", 0},
      {'D', "1882", "2005", "2006", 0},
      {'D', "1882", "2005", "1882", 1},
      {'D', "1882", "", "9999", 1},
      {'D', "", "2005", "0001", 1},
      {'N', "N001", "N999", " 0 0", 1},  // zeros and blanks are empty for "N"
      {'C', "B", "Y", "Z", 0},           // "C" is never empty
      {'X', "", "Z", "\xD1", 0},          // bytes compare unsigned
      {'X', "AB", "", "A", 0},            // a prefix compares lower
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(Trace(c.type, c.value));
    EXPECT_EQ(check.CheckRange(c.value, Def(c.type, c.min.c_str(), c.max.c_str())), c.ok);
  }
}

// What counts as empty for the mandatory, range and table checks, and for the
// record check's own test before the table and special checks.
TEST_F(FieldChecks, EmptinessByTypeLetter) {
  // The two results are independent and must not be merged. "N0000" of type "N" satisfies the
  // mandatory check, yet it is blank for its type; " 0000" is the reverse, failing the mandatory
  // check without being blank. For "E", zeros fail the mandatory check but blanks pass it.
  const struct {
    char type;
    std::string value;
    bool mandatoryOk;
    bool blankForType;
    // clang-format off
  } cases[] = {
      {'D', "000", false, true},
      {'D', "   ", true, false},  // the format check refuses it
      {'D', "010", true, false},
      {'D', "", false, false},
      {'9', "N00", true, true},
      {'N', "0 0 0", false, false},
      {'N', "N0000", true, true},
      {'N', " 0000", false, false},
      {'F', "00", false, true},
      {'I', "0", false, true},
      {'P', "0", false, true},
      {'E', "000", false, false},
      {'E', "   ", true, true},
      {'A', "   ", false, true},
      {'A', " A ", true, false},
      {'A', "", false, true},
      {'X', "  0", true, false},
      {'B', " ", false, true},
      {'C', "", true, true},
      {'C', "000", true, false},
      {'?', "   ", true, true},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(Trace(c.type, c.value));
    // The descriptor carries only the type letter, so the verdict expected here comes from the
    // letter and the value. CheckMandatory answers 1 or 0, hence the conversion.
    EXPECT_EQ(check.CheckMandatory(c.value, Def(c.type)), c.mandatoryOk ? 1 : 0);
    EXPECT_EQ(IsBlankForType(c.value, c.type), c.blankForType);
  }
}

// HasOtherThan counts a blank as a different character, while HasOtherThanOrBlank skips it: "0 0"
// tested against '0' gives true for the first and false for the second. An empty text has no
// character that could differ, so both give false.
TEST(CharacterTests, OtherThan) {
  const struct {
    std::string value;
    char ch;
    bool other, otherOrBlank;
  } cases[] = {
      {"000", '0', false, false}, {"0 0", '0', true, false},  {"", '0', false, false},
      {"N00", '0', true, true},   {"   ", ' ', false, false}, {" A ", ' ', true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.value + "\"");
    EXPECT_EQ(CRecordCheck::HasOtherThan(c.value, c.ch), c.other);
    EXPECT_EQ(CRecordCheck::HasOtherThanOrBlank(c.value, c.ch), c.otherOrBlank);
  }
}

}  // namespace
