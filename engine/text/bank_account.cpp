/*
 * Tests the two control digits of a bank account against weighted sums modulo 11. Both checks
 * judge the first digit, over bank and branch, alike and return at once when it is wrong. They
 * part at the second digit, over the account number, where the weights and the mapping of 10 and
 * 11 differ. Characters after the twentieth are not read.
 */
#include "engine/text/bank_account.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::size_t kAccountLength = 20;
constexpr std::size_t kFirstControl = 8;   // position 9
constexpr std::size_t kSecondControl = 9;  // position 10
constexpr std::size_t kNumberStart = 10;   // position 11

constexpr std::array<int, 8> kBankBranchWeights = {4, 8, 5, 10, 9, 7, 3, 6};
constexpr std::array<int, 10> kNumberWeights1 = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};
constexpr std::array<int, 10> kNumberWeights2 = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};

int DigitAt(std::string_view account, std::size_t i) { return account[i] - '0'; }

// 11 less the weighted sum modulo 11, before the values 10 and 11 are mapped.
template <std::size_t N>
int RawControl(std::string_view account, std::size_t first, const std::array<int, N>& weights) {
  int sum = 0;
  for (std::size_t i = 0; i < N; ++i) sum += DigitAt(account, first + i) * weights[i];
  // For digits the result runs from 1 to 11. Bank and branch 12345678 sum to 231, which is 21
  // times 11, so this gives 11 and FirstControl maps it to 0.
  return 11 - sum % 11;
}

int MapControl(int raw, int forTen, int forEleven) {
  if (raw == 10) return forTen;
  if (raw == 11) return forEleven;
  return raw;
}

int FirstControl(std::string_view account) { return MapControl(RawControl(account, 0, kBankBranchWeights), 1, 0); }

}  // namespace

int CheckBankAccount1(std::string_view account) {
  // A text too short to hold the account cannot carry a right control digit.
  if (account.size() < kAccountLength) return bank_account::kFirstDigitWrong;
  if (DigitAt(account, kFirstControl) != FirstControl(account)) return bank_account::kFirstDigitWrong;
  const int second = MapControl(RawControl(account, kNumberStart, kNumberWeights1), 1, 0);
  return DigitAt(account, kSecondControl) == second ? bank_account::kValid : bank_account::kSecondDigitWrong;
}

int CheckBankAccount2(std::string_view account) {
  if (account.size() < kAccountLength) return bank_account::kFirstDigitWrong;
  if (DigitAt(account, kFirstControl) != FirstControl(account)) return bank_account::kFirstDigitWrong;
  // Here 10 becomes 0 and 11 becomes 1, the reverse of CheckBankAccount1: an account number of ten
  // zeros needs 1 as its second digit here, but 0 there.
  const int second = MapControl(RawControl(account, kNumberStart, kNumberWeights2), 0, 1);
  return DigitAt(account, kSecondControl) == second ? bank_account::kValid : bank_account::kSecondDigitWrong;
}
