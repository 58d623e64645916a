#pragma once
// Control digits of a twenty-digit bank account: bank (positions 1-4), branch
// (5-8), two control digits (9-10), account number (11-20).
#include <string_view>

// Results of the two checks.
namespace bank_account {
inline constexpr int kValid = 0;
inline constexpr int kFirstDigitWrong = 1;  // the second digit is then not tested
inline constexpr int kSecondDigitWrong = 2;
}  // namespace bank_account

// The published rule for both control digits.
int CheckBankAccount1(std::string_view account);
// The same first digit; the second digit by weights 2 to 7 from the right.
int CheckBankAccount2(std::string_view account);
