#include "engine/text/bank_account.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct AccountCase {
  std::string account;
  int scheme1;
  int scheme2;
};

TEST(BankAccount, ControlDigitsOfBothSchemes) {
  const AccountCase cases[] = {
      // Both digits right under the first scheme; the second digit of the
      // second scheme would be 9.
      {"21000418450200051332", bank_account::kValid, bank_account::kSecondDigitWrong},
      {"21000418490200051332", bank_account::kSecondDigitWrong, bank_account::kValid},
      // First digit wrong: the second is not looked at.
      {"21000418550200051332", bank_account::kFirstDigitWrong, bank_account::kFirstDigitWrong},
      // A first control value of 10 is written 1, of 11 written 0.
      {"21000003150200051332", bank_account::kValid, bank_account::kSecondDigitWrong},
      {"21000003050200051332", bank_account::kFirstDigitWrong, bank_account::kFirstDigitWrong},
      {"21000001050200051332", bank_account::kValid, bank_account::kSecondDigitWrong},
      // First scheme, second value 10 is written 1, 11 written 0.
      {"21000418410200000005", bank_account::kValid, bank_account::kSecondDigitWrong},
      {"21000418400200000005", bank_account::kSecondDigitWrong, bank_account::kSecondDigitWrong},
      {"21000418400200000003", bank_account::kValid, bank_account::kSecondDigitWrong},
      // Second scheme the other way round: 10 is written 0, 11 written 1.
      {"21000418400200000002", bank_account::kSecondDigitWrong, bank_account::kValid},
      {"21000418410200000002", bank_account::kSecondDigitWrong, bank_account::kSecondDigitWrong},
      {"21000418410200000007", bank_account::kSecondDigitWrong, bank_account::kValid},
      // Too short to hold an account.
      {"2100041845", bank_account::kFirstDigitWrong, bank_account::kFirstDigitWrong},
      {"", bank_account::kFirstDigitWrong, bank_account::kFirstDigitWrong},
  };
  for (const AccountCase& c : cases) {
    SCOPED_TRACE("account " + c.account);
    EXPECT_EQ(CheckBankAccount1(c.account), c.scheme1);
    EXPECT_EQ(CheckBankAccount2(c.account), c.scheme2);
  }
}

}  // namespace
