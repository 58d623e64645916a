// The recipient's amounts, years and codes: the signs and zeros of the two
// signed amounts (fields 11 and 13), the amounts of fields 12, 14 and 15
// against them, the accrual year against the filing year, the personal data
// by key letter, and the limits of fields 25 and 26.
#include <array>

#include "engine/byte_words.h"
#include "engine/cross_field_rules.h"
#include "engine/field_values.h"
#include "engine/filing_engine.h"
#include "engine/nif.h"
#include "engine/recipient_key_matrix.h"
#include "engine/recipient_rules.h"

namespace recipient_rules {

namespace {

using field_values::Number;

constexpr char kNegative = 'N';
constexpr char kPositive = ' ';

// The exemption limit of the sum of fields 11 and 13 under key letter "L".
struct SubkeyLimit {
  int subkey;
  std::int64_t limit;
};
// Limits are inclusive: CheckField11 skips a sum that is equal or lower, so subkey 12 passes with
// 3005061 and is reported from 3005062. A subkey without a row here has no limit.
constexpr std::array<SubkeyLimit, 3> kLSubkeyLimits = {{
    {12, 3005061},
    {13, 9999999999999},
    {15, 6010121},
}};

// Key letters with rules of their own.
constexpr char kDKeyLetter = 'D';
constexpr char kJKeyLetter = 'J';
constexpr char kLKeyLetter = 'L';

// The prolongation flag is only for recipients born no later than this year.
constexpr std::int64_t kLastProlongationBirthYear = 1940;
// Field 26 above this amount must not exceed the income.
constexpr std::int64_t kExpensesFreeAmount = 210000;

constexpr std::string_view kFamilyWithChildren = "1";
constexpr std::string_view kFamilyWithSpouse = "2";

// The number of a signed amount without its sign: every "N" read as a blank.
std::int64_t UnsignedNumber(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && (field[i] == ' ' || field[i] == kNegative)) ++i;
  // Only the leading run of blanks and "N" is skipped, so "N0001250" is read as 1250. A field of
  // nothing else hands Number an empty text.
  return Number(field.substr(i));
}

}  // namespace

// Judges fields 11 and 13 as a pair, so a finding may carry either number. The sign and zero cases
// return at once; the limit and key letter "D" tests rely on them having passed, and one call
// reports at most one key.
void CheckField11(const CRecordCheck& check, const Readings& r, KeyList& keys) {
  const char moneySign = r.money.Sign();
  const char kindSign = r.kind.Sign();
  // Must stand before the test for two zero amounts: with these subkeys a zero field 11 gives
  // "02F" even when field 13 is zero too, where the next test would give "02A".
  if (r.keyLetter == kLKeyLetter && recipient_keys::IsLSubkeyWithoutKind(r.subkey) && r.moneyZeros) {
    AddKey(keys, check, RuleKey{11, "02F"});
    return;
  }
  if (r.moneyZeros && r.kindZeros) {
    AddKey(keys, check, RuleKey{11, "02A"});
    return;
  }
  // Opposite signs are reported at the negative amount, here field 13 and in the next test field
  // 11. The zero guard lets an amount of zero with a blank sign stand beside a negative one.
  if (!r.moneyZeros && moneySign == kPositive && kindSign == kNegative) {
    AddKey(keys, check, RuleKey{13, "02A"});
    return;
  }
  if (!r.kindZeros && kindSign == kPositive && moneySign == kNegative) {
    AddKey(keys, check, RuleKey{11, "02B"});
    return;
  }
  if (r.keyLetter == kLKeyLetter) {
    for (const SubkeyLimit& l : kLSubkeyLimits) {
      if (l.subkey != r.subkey || r.moneyValue + r.kindValue <= l.limit) continue;
      // The key points at the amount that makes up the sum alone, or "02D" when both contribute:
      // under subkey 15, 6000000 and 10122 add up to 6010122, one above the limit.
      if (r.kindValue == 0)
        AddKey(keys, check, RuleKey{11, "02C"});
      else if (r.moneyValue == 0)
        AddKey(keys, check, RuleKey{13, "02B"});
      else
        AddKey(keys, check, RuleKey{11, "02D"});
    }
  }
  if (r.keyLetter == kDKeyLetter && moneySign == kNegative) AddKey(keys, check, RuleKey{11, "02E"});
}

// Withholding must stay below a positive amount, so 1000 admits 999 but not 1000. An amount of
// zero or less admits no withholding at all.
void CheckField12(const CRecordCheck& check, const Readings& r, KeyList& keys) {
  const std::int64_t money = r.moneyValue;
  const std::int64_t withholding = r.withholding;
  if (money > 0 && withholding >= money) AddKey(keys, check, RuleKey{12, "02A"});
  if (money <= 0 && withholding != 0) AddKey(keys, check, RuleKey{12, "02B"});
}

// Outside key letter "J" the payment on account is measured against the value in kind alone; under
// "J" the money amount counts as well.
void CheckField14(const CRecordCheck& check, const Readings& r, KeyList& keys) {
  const std::int64_t money = r.moneyValue;
  const std::int64_t kind = r.kindValue;
  const std::int64_t paid = r.paidOnAccount;
  if (r.keyLetter != kJKeyLetter) {
    if (kind <= 0 && paid != 0) AddKey(keys, check, RuleKey{14, "02A"});
    if (kind > 0 && paid >= kind) AddKey(keys, check, RuleKey{14, "02B"});
    return;
  }
  // Key letter "J": the first case that applies decides.
  if (paid == 0 && (money <= 0 || kind <= 0)) return;
  // A negative value in kind is settled first, so the later test for a non-zero one meets only
  // positive values. With money 300 and kind 200 a payment of 499 passes and 500 gives "02E"; with
  // kind 0 and money 300, a payment of 300 gives "02F".
  if (kind < 0 && paid != 0)
    AddKey(keys, check, RuleKey{14, "02A"});
  else if (money > 0 && kind > 0 && money + kind <= paid)
    AddKey(keys, check, RuleKey{14, "02E"});
  else if (kind != 0 && money == 0 && paid >= kind)
    AddKey(keys, check, RuleKey{14, "02B"});
  else if (kind == 0 && money != 0 && paid >= money)
    AddKey(keys, check, RuleKey{14, "02F"});
}

void CheckField15(const CRecordCheck& check, const Readings& r, KeyList& keys) {
  if (r.passedOn > r.paidOnAccount) AddKey(keys, check, RuleKey{15, "02B"});
}

void CheckField16(const CRecordCheck& check, const Readings& r, KeyList& keys) {
  if (r.keyLetter == kDKeyLetter) return;
  const char moneySign = r.money.Sign();
  const char kindSign = r.kind.Sign();
  const bool positive = moneySign == kPositive || kindSign == kPositive;
  const bool negative = moneySign == kNegative || kindSign == kNegative;
  if (!positive && !negative) return;
  const std::string_view yearField = check.Field(kAccrualYear);
  const std::int64_t year = check.Number(kAccrualYear);
  const std::int64_t filingYear = r.filingYear;
  // With positive amounts a year of zero is accepted, and any other must lie before the filing
  // year: for 2010, 2009 passes and 2010 is reported.
  if (positive && year > 0 && year >= filingYear) {
    AddKey(keys, check, RuleKey{16, "02B"});
    return;
  }
  // A negative amount needs an accrual year. When one sign is positive and the other negative, a
  // zero year passes the test above and is caught here.
  if (negative) {
    if (check.IsZeros(yearField))
      AddKey(keys, check, RuleKey{16, "02A"});
    else if (year >= filingYear)
      AddKey(keys, check, RuleKey{16, "02B"});
  }
}

void CheckField18(const CRecordCheck& check, const Readings& r, KeyList& keys) {
  if (r.personalData && check.IsZeros(check.Field(kBirthYear))) AddKey(keys, check, RuleKey{18, "02 "});
}

void CheckField19(const CRecordCheck& check, const Readings& r, KeyList& keys) {
  const std::string_view family = check.Field(kFamilySituation);
  if (r.personalData && check.IsZeros(family)) AddKey(keys, check, RuleKey{19, "02A"});
  if (family == kFamilyWithChildren && check.IsZeros(check.Field(kYoungChildren)) &&
      check.IsZeros(check.Field(kOtherChildren)))
    AddKey(keys, check, RuleKey{19, "02B"});
}

void CheckField20(const CRecordCheck& check, const Readings&, KeyList& keys) {
  const bool withSpouse = check.Field(kFamilySituation) == kFamilyWithSpouse;
  const std::string_view spouse = check.Field(kSpouseNif);
  const bool hasSpouse = !check.IsBlank(spouse);
  if (withSpouse && !hasSpouse) AddKey(keys, check, RuleKey{20, "02A"});
  if (!withSpouse && hasSpouse) AddKey(keys, check, RuleKey{20, "02D"});
  if (hasSpouse) {
    const NifClass c = check.NifClassOf(kSpouseNif);
    // Classes 0 to 3 pass; the range shuts out both the negative fault codes and the legal
    // entities, 20 to 23.
    if (c < nif::kNineDigits || c > nif::kNie) AddKey(keys, check, RuleKey{20, "02B"});
    if (byte_words::Equal(spouse, check.Field(kNif))) AddKey(keys, check, RuleKey{20, "02C"});
  }
}

void CheckField22(const CRecordCheck& check, const Readings& r, KeyList& keys) {
  const bool noContract = check.IsZeros(check.Field(kContract));
  if (IsOneOf(r.keyLetter, recipient_keys::kContractLetters)) {
    if (noContract) AddKey(keys, check, RuleKey{22, "02A"});
  } else if (!noContract) {
    AddKey(keys, check, RuleKey{22, "02B"});
  }
}

void CheckField23(const CRecordCheck& check, const Readings&, KeyList& keys) {
  const std::string_view birthYear = check.Field(kBirthYear);
  // The year itself is still admitted: 1940 passes, 1941 is reported. A blank birth year is not
  // judged here.
  if (!check.IsZeros(check.Field(kProlongation)) && !check.IsBlank(birthYear) &&
      check.Number(kBirthYear) > kLastProlongationBirthYear)
    AddKey(keys, check, RuleKey{23, "02 "});
}

// Income takes the amounts without signs, so a negative one raises it: money -1000, kind 500, paid
// 100 and passed on 40 give 1560.
void CheckAmountField(const CRecordCheck& check, const Readings& r, KeyList& keys, int field) {
  if (field != kReductions && field != kExpenses) return;
  const std::string_view amountField = check.Field(field);
  if (check.IsZeros(amountField)) return;
  // The income: both amounts without their signs, and what was paid on account
  // of the value in kind less what was passed on to the recipient.
  const std::int64_t income = UnsignedNumber(check.Field(kMoneyAmount)) + UnsignedNumber(check.Field(kKindValue)) +
                              r.paidOnAccount - r.passedOn;
  const std::int64_t amount = check.Number(field);
  // Reductions must stay below the income, while expenses may equal it. Expenses above it are
  // still accepted up to the free amount: with income 150000, 210000 passes and 210001 is
  // reported.
  if (field == kReductions && amount >= income) AddKey(keys, check, RuleKey{25, "02B"});
  if (field == kExpenses && amount > income && amount > kExpensesFreeAmount) AddKey(keys, check, RuleKey{26, "02B"});
}

}  // namespace recipient_rules
