// The special check: tax-id class masks and the named checks.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/filing_engine.h"
#include "engine/checks/record_check.h"
#include "tests/support/test_host.h"

namespace {

// Only the code varies between cases. Column, width and type stay fixed, and the values tested run
// from empty to 20 characters under this one width of 9.
CFieldDef Special(const char* code) { return CFieldDef(0, 9, 'X', "", "", "", 0, code, "", false, ' ', ' '); }

// Members are built in declaration order, so host must stay before engine and engine before check,
// since each is constructed from the one above it.
class SpecialCheck : public ::testing::Test {
 protected:
  // Gives 1 when the value is accepted and 0 when it is refused.
  int Check(const std::string& code, const std::string& value) {
    return check.CheckSpecial(value, Special(code.c_str()));
  }

  TestHost host{""};
  CFilingEngine engine{host};
  CRecipientCheck check{engine};
};

// One valid tax id of each class, in the order of the mask bits.
const std::array<const char*, 8> kIdOfMaskBit = {
    "012345678",  // 0
    "12345678Z",  // 1
    "K0123456S",  // 2
    "X1234567L",  // 3
    "A12345674",  // 20
    "H1234567D",  // 21
    "Q1234567D",  // 22
    "E12345674",  // 23
};

TEST_F(SpecialCheck, EachMaskBitAdmitsItsClassOnly) {
  for (std::size_t bit = 0; bit < kIdOfMaskBit.size(); ++bit) {
    // A mask is passed as decimal text: bit 4 gives "16", which must admit A12345674 and refuse
    // the other seven ids.
    const std::string code = std::to_string(1 << bit);
    for (std::size_t other = 0; other < kIdOfMaskBit.size(); ++other) {
      SCOPED_TRACE("mask " + code + " id " + kIdOfMaskBit[other]);
      EXPECT_EQ(Check(code, kIdOfMaskBit[other]), bit == other ? 1 : 0);
    }
  }
}

// 254 is 255 less bit 0, so only 012345678 loses its place among the valid ids. Codes above 255
// are not plain bit sums: 315 contains 16 and 32 but not 4, yet K0123456S passes and A12345674
// fails. The results fit 315 - 300 = 15, the first four classes, and 554 - 300 = 254. Blank and
// empty ids pass under all three.
TEST_F(SpecialCheck, TheMasksOfTheFieldTables) {
  const struct {
    std::string id;
    int ok254, ok554, ok315;
  } cases[] = {
      {"012345678", 0, 0, 1}, {"12345678Z", 1, 1, 1}, {"K0123456S", 1, 1, 1},
      {"X1234567L", 1, 1, 1}, {"A12345674", 1, 1, 0}, {"H1234567D", 1, 1, 0},
      {"Q1234567D", 1, 1, 0}, {"E12345674", 1, 1, 0}, {"12345678A", 0, 0, 0},  // wrong control letter
      {"X0000000T", 1, 0, 0},                                                  // class 3, refused outright above 255
      {"         ", 1, 1, 1}, {"", 1, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("id \"" + c.id + "\"");
    EXPECT_EQ(Check("254", c.id), c.ok254);
    EXPECT_EQ(Check("554", c.id), c.ok554);
    EXPECT_EQ(Check("315", c.id), c.ok315);
  }
}

TEST_F(SpecialCheck, NamedChecks) {
  // The two accounts differ only in the tenth digit, 5 against 9. C03 takes either, while 00 in
  // the ninth and tenth places fails it.
  const std::string account1 = "21000418450200051332";  // right under the first scheme only
  const std::string account2 = "21000418490200051332";  // right under the second scheme only
  // An empty code accepts the value, but an unknown one such as Z99 refuses it.
  const struct {
    const char* code;
    std::string value;
    int ok;
  } cases[] = {
      {"F01", "01", 1},
      {"F01", "12", 1},
      {"F01", " 5", 1},
      {"F01", "+3", 1},
      {"F01", "5X", 1},  // read up to the first non-digit
      {"F01", "13", 0},
      {"F01", "00", 0},
      {"F01", "-3", 0},
      {"F01", "AB", 0},
      {"F02", "MAYO", 1},
      {"F02", "may", 1},
      {"F02", "SEP", 1},
      {"F02", "MAYO ", 0},
      {"F02", "MAYOS", 0},
      {"F03", "septiembre", 1},
      {"F03", "X", 0},
      {"C01", account1, 1},
      {"C01", account2, 0},
      {"C02", account1, 0},
      {"C02", account2, 1},
      {"C03", account1, 1},
      {"C03", account2, 1},
      {"C03", "21000418000200051332", 0},
      {"X01", "GARCIA LOPEZ JUAN   ", 1},
      {"X01", "GARCIA              ", 0},
      {"", "anything", 1},
      {"Z99", "MAYO", 0},
      {"f01", "01", 0},  // codes are case-sensitive
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("code \"") + c.code + "\" value \"" + c.value + "\"");
    EXPECT_EQ(Check(c.code, c.value), c.ok);
  }
}

}  // namespace
