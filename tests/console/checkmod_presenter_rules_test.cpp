// checkmod's own presenter rules: presenter field 17 takes only "D" and "C".
// checkmod refuses presenter records before the record pass, so the rules
// are reached here through its host directly.
#include <gtest/gtest.h>

#include <string>

#include "console/console_validator.h"
#include "engine/checks/record_check.h"
#include "tests/support/filing_records.h"

namespace {

std::string PresenterWithCode(const char* code17) {
  std::string r = PresenterRecord();
  Put(r, 124, code17);
  return r;
}

TEST(CheckmodPresenterRules, Field17TakesOnlyDAndC) {
  const struct {
    const char* code;
    KeyList keys;
  } cases[] = {
      {"D", {}}, {"C", {}}, {"T", {"01701 "}}, {"P", {"01701 "}}, {"X", {"01701 "}}, {" ", {"01703 "}},
  };
  CConsoleValidator host({});
  CValidationEngine engine(host);
  for (const auto& c : cases) {
    CPresenterCheck check(engine);
    check.m_strRecord = PresenterWithCode(c.code);
    check.DefineFields();
    KeyList keys;
    check.CheckRecord(keys);
    EXPECT_EQ(keys, c.keys) << "field 17 \"" << c.code << "\"";
  }
}

TEST(CheckmodPresenterRules, OtherRulesAsInThePrintProgram) {
  CConsoleValidator host({});
  CValidationEngine engine(host);
  CPresenterCheck check(engine);
  std::string record = PresenterWithCode("T");
  Put(record, 18, std::string(40, ' '));
  Put(record, 60, " MAYOR");
  Put(record, 96, " MADRID");
  std::string oneWord = "GARCIA";
  oneWord.resize(40, ' ');
  Put(record, 134, oneWord);
  check.m_strRecord = record;
  check.DefineFields();
  KeyList keys;
  check.CheckRecord(keys);
  EXPECT_EQ(keys, (KeyList{"00501V", "00701C", "01301C", "01701 ", "01902 "}));
}

}  // namespace
