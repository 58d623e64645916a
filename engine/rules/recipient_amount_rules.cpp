// The recipient's amounts, years and codes: the signs and zeros of the two
// signed amounts (fields 11 and 13), the amounts of fields 12, 14 and 15
// against them, the accrual year against the filing year, the personal data
// by key letter, and the limits of fields 25 and 26.
#include <array>

#include "engine/text/byte_words.h"
#include "engine/rules/cross_field_rules.h"
#include "engine/text/record_columns.h"
#include "engine/filing_engine.h"
#include "engine/text/nif.h"
#include "engine/rules/recipient_key_matrix.h"
#include "engine/rules/recipient_rules.h"

namespace recipient_rules {

namespace {

// The sign is a field's first character. CheckField16 lets a character that is neither of these
// two count as no sign at all.
constexpr char kNegative = 'N';
constexpr char kPositive = ' ';

// The exemption limit of the sum of fields 11 and 13 under key letter "L".
struct SubkeyLimit {
  // An amount equal to the limit still passes. Under subkey 12 a sum of 3005061 is accepted and
  // 3005062 is a finding.
  int subkey;
  std::int64_t limit;
};
// The limit of subkey 13 is the largest number that thirteen digits can write, so one amount of
// that width cannot pass it alone.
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
  // The loop stops at the first character that is neither blank nor "N", so "N0000000001200" reads
  // as 1200.
  std::size_t i = 0;
  while (i < field.size() && (field[i] == ' ' || field[i] == kNegative)) ++i;
  return FieldNumber(field.substr(i));
}

// The tests up to the mixed signs each end the check, so their order decides which finding a
// record gets. The tests after them run on amounts that are not both zeros.
void CheckField11(CRuleFields& check, KeyList& keys) {
  const char moneySign = check.Money().Sign();
  const char kindSign = check.Kind().Sign();
  // This must come before the test for two zero amounts. Under these subkeys the money amount is
  // required by itself, and a record with both amounts zero would otherwise be reported as "02A".
  if (check.KeyLetter() == kLKeyLetter && recipient_keys::IsLSubkeyWithoutKind(check.Subkey()) && check.MoneyZeros()) {
    AddKey(keys, check, RuleKey{11, "02F"});
    return;
  }
  if (check.MoneyZeros() && check.KindZeros()) {
    AddKey(keys, check, RuleKey{11, "02A"});
    return;
  }
  // Opposite signs are an error when the positive amount is not zero, and the finding goes to the
  // negative one. A zero amount with a blank sign may stand beside a negative amount.
  if (!check.MoneyZeros() && moneySign == kPositive && kindSign == kNegative) {
    AddKey(keys, check, RuleKey{13, "02A"});
    return;
  }
  if (!check.KindZeros() && kindSign == kPositive && moneySign == kNegative) {
    AddKey(keys, check, RuleKey{11, "02B"});
    return;
  }
  if (check.KeyLetter() == kLKeyLetter) {
    // At most one row matches the subkey. The finding then names the amount that caused the
    // excess: field 11 or 13 when the other is 0, or "02D" when both contribute. Under subkey 15,
    // 4000000 and 2010121 reach the limit and pass; one more gives "02D".
    for (const SubkeyLimit& l : kLSubkeyLimits) {
      if (l.subkey != check.Subkey() || check.MoneyValue() + check.KindValue() <= l.limit) continue;
      if (check.KindValue() == 0)
        AddKey(keys, check, RuleKey{11, "02C"});
      else if (check.MoneyValue() == 0)
        AddKey(keys, check, RuleKey{13, "02B"});
      else
        AddKey(keys, check, RuleKey{11, "02D"});
    }
  }
  // Reached under "D" when field 13 is zeros or negative too; a positive value in kind has already
  // ended the check with "02B".
  if (check.KeyLetter() == kDKeyLetter && moneySign == kNegative) AddKey(keys, check, RuleKey{11, "02E"});
}

// The two conditions exclude each other. Of an amount of 1000, 999 may be withheld but 1000 may
// not; a zero or negative amount admits no withholding.
void CheckField12(CRuleFields& check, KeyList& keys) {
  const std::int64_t money = check.MoneyValue();
  const std::int64_t withholding = check.Withholding();
  if (money > 0 && withholding >= money) AddKey(keys, check, RuleKey{12, "02A"});
  if (money <= 0 && withholding != 0) AddKey(keys, check, RuleKey{12, "02B"});
}

// Outside key letter "J" the payment on account is measured against the value in kind alone and
// must stay below it. Under "J" the money amount counts too: with 300 in money and 200 in kind, a
// payment of 500 gives "02E" and 499 passes.
void CheckField14(CRuleFields& check, KeyList& keys) {
  const std::int64_t money = check.MoneyValue();
  const std::int64_t kind = check.KindValue();
  const std::int64_t paid = check.PaidOnAccount();
  if (check.KeyLetter() != kJKeyLetter) {
    if (kind <= 0 && paid != 0) AddKey(keys, check, RuleKey{14, "02A"});
    if (kind > 0 && paid >= kind) AddKey(keys, check, RuleKey{14, "02B"});
    return;
  }
  // Key letter "J": the first case that applies decides.
  if (paid == 0 && (money <= 0 || kind <= 0)) return;
  if (kind < 0 && paid != 0)
    AddKey(keys, check, RuleKey{14, "02A"});
  else if (money > 0 && kind > 0 && money + kind <= paid)
    AddKey(keys, check, RuleKey{14, "02E"});
  else if (kind != 0 && money == 0 && paid >= kind)
    AddKey(keys, check, RuleKey{14, "02B"});
  else if (kind == 0 && money != 0 && paid >= money)
    AddKey(keys, check, RuleKey{14, "02F"});
}

void CheckField15(CRuleFields& check, KeyList& keys) {
  // Equality is allowed: the whole payment on account may be passed on, but nothing when none was
  // paid.
  if (check.PassedOn() > check.PaidOnAccount()) AddKey(keys, check, RuleKey{15, "02B"});
}

void CheckField16(CRuleFields& check, KeyList& keys) {
  if (check.KeyLetter() == kDKeyLetter) return;
  const char moneySign = check.Money().Sign();
  const char kindSign = check.Kind().Sign();
  // Both flags can be true, since one amount may be positive and the other negative, and the blank
  // sign of a zero amount counts as positive.
  const bool positive = moneySign == kPositive || kindSign == kPositive;
  const bool negative = moneySign == kNegative || kindSign == kNegative;
  if (!positive && !negative) return;
  const std::string_view yearField = check.Field(kAccrualYear);
  const std::int64_t year = check.Number(kAccrualYear);
  const std::int64_t filingYear = check.FilingYear();
  // A zero year is accepted for positive amounts, so it falls through to the negative test, which
  // reports it as "02A". The return keeps a late year from being reported twice when both flags
  // are set.
  if (positive && year > 0 && year >= filingYear) {
    AddKey(keys, check, RuleKey{16, "02B"});
    return;
  }
  if (negative) {
    if (check.IsZeros(yearField))
      AddKey(keys, check, RuleKey{16, "02A"});
    else if (year >= filingYear)
      AddKey(keys, check, RuleKey{16, "02B"});
  }
}

void CheckField18(CRuleFields& check, KeyList& keys) {
  // PersonalData depends on the key letter and subkey, which is why the group declares those two
  // fields as read. The same holds for field 19.
  if (check.PersonalData() && check.IsZeros(check.Field(kBirthYear))) AddKey(keys, check, RuleKey{18, "02 "});
}

void CheckField19(CRuleFields& check, KeyList& keys) {
  const std::string_view family = check.Field(kFamilySituation);
  if (check.PersonalData() && check.IsZeros(family)) AddKey(keys, check, RuleKey{19, "02A"});
  // This test applies under every key letter. One count of children that is not zeros, in either
  // field, satisfies it.
  if (family == kFamilyWithChildren && check.IsZeros(check.Field(kYoungChildren)) &&
      check.IsZeros(check.Field(kOtherChildren)))
    AddKey(keys, check, RuleKey{19, "02B"});
}

void CheckField20(CRuleFields& check, KeyList& keys) {
  const bool withSpouse = check.Field(kFamilySituation) == kFamilyWithSpouse;
  const std::string_view spouse = check.Field(kSpouseNif);
  const bool hasSpouse = !check.IsBlank(spouse);
  if (withSpouse && !hasSpouse) AddKey(keys, check, RuleKey{20, "02A"});
  if (!withSpouse && hasSpouse) AddKey(keys, check, RuleKey{20, "02D"});
  if (hasSpouse) {
    const NifClass c = check.NifClassOf(kSpouseNif);
    // The comparison relies on the order of the class values: every class from kNineDigits to kNie
    // is accepted. An id outside them that also equals the recipient's own gives both findings.
    if (c < nif::kNineDigits || c > nif::kNie) AddKey(keys, check, RuleKey{20, "02B"});
    if (byte_words::Equal(spouse, check.Field(kNif))) AddKey(keys, check, RuleKey{20, "02C"});
  }
}

void CheckField22(CRuleFields& check, KeyList& keys) {
  const bool noContract = check.IsZeros(check.Field(kContract));
  // The code is required under "A" and "M" and must be zeros under any other letter. Under "B"
  // with subkey 1 or 2, "C" and "D", the key matrix reports the same code once more, under field
  // 9.
  if (IsOneOf(check.KeyLetter(), recipient_keys::kContractLetters)) {
    if (noContract) AddKey(keys, check, RuleKey{22, "02A"});
  } else if (!noContract) {
    AddKey(keys, check, RuleKey{22, "02B"});
  }
}

void CheckField23(CRuleFields& check, KeyList& keys) {
  const std::string_view birthYear = check.Field(kBirthYear);
  // A birth year of 1940 passes and 1941 does not. A year of zeros reads as 0 and passes as well.
  if (!check.IsZeros(check.Field(kProlongation)) && !check.IsBlank(birthYear) &&
      check.Number(kBirthYear) > kLastProlongationBirthYear)
    AddKey(keys, check, RuleKey{23, "02 "});
}

// Field 25 or 26 against the income.
void CheckAmountField(CRuleFields& check, KeyList& keys, int field) {
  const std::string_view amountField = check.Field(field);
  if (check.IsZeros(amountField)) return;
  // The income: both amounts without their signs, and what was paid on account
  // of the value in kind less what was passed on to the recipient.
  const std::int64_t income = UnsignedNumber(check.Field(kMoneyAmount)) + UnsignedNumber(check.Field(kKindValue)) +
                              check.PaidOnAccount() - check.PassedOn();
  const std::int64_t amount = check.Number(field);
  // Reductions must stay below the income, while expenses may equal it. With an income of 100000,
  // expenses of 210000 still pass and 210001 are a finding.
  if (field == kReductions && amount >= income) AddKey(keys, check, RuleKey{25, "02B"});
  if (field == kExpenses && amount > income && amount > kExpensesFreeAmount) AddKey(keys, check, RuleKey{26, "02B"});
}

// A rule group takes a function without a field number, so each field gets its own wrapper, and
// its findings are reused separately.
void CheckField25(CRuleFields& check, KeyList& keys) { CheckAmountField(check, keys, kReductions); }
void CheckField26(CRuleFields& check, KeyList& keys) { CheckAmountField(check, keys, kExpenses); }

}  // namespace

// CheckRules repeats a group's earlier findings while no field listed in Reads changes. A check
// that starts to read another field needs it added here.
const RuleGroup kField11Rules{CheckField11, Reads({kKeyLetter, kSubkey, kMoneyAmount, kKindValue})};
const RuleGroup kField12Rules{CheckField12, Reads({kMoneyAmount, kWithholding})};
const RuleGroup kField14Rules{CheckField14, Reads({kKeyLetter, kMoneyAmount, kKindValue, kKindPaidOnAccount})};
const RuleGroup kField15Rules{CheckField15, Reads({kKindPaidOnAccount, kKindPassedOn})};
const RuleGroup kField16Rules{CheckField16, Reads({kKeyLetter, kMoneyAmount, kKindValue, kAccrualYear})};
const RuleGroup kField18Rules{CheckField18, Reads({kKeyLetter, kSubkey, kBirthYear})};
const RuleGroup kField19Rules{CheckField19,
                              Reads({kKeyLetter, kSubkey, kFamilySituation, kYoungChildren, kOtherChildren})};
const RuleGroup kField20Rules{CheckField20, Reads({kNif, kFamilySituation, kSpouseNif})};
const RuleGroup kField22Rules{CheckField22, Reads({kKeyLetter, kContract})};
const RuleGroup kField23Rules{CheckField23, Reads({kBirthYear, kProlongation})};
// The income: both amounts, and what was paid on account of the value in
// kind and passed on.
constexpr FieldSet kIncome = Reads({kMoneyAmount, kKindValue, kKindPaidOnAccount, kKindPassedOn});
const RuleGroup kField25Rules{CheckField25, Reads({kReductions}) | kIncome};
const RuleGroup kField26Rules{CheckField26, Reads({kExpenses}) | kIncome};

}  // namespace recipient_rules
