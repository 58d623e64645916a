#pragma once
// The cross-field rules of the recipient record, in the groups that
// CRecipientCheck::CheckRules runs in a fixed order. Each group declares,
// next to its code, the fields it reads, and reads the record only through a
// CRuleFields that holds that declaration; it keeps nothing and only appends
// its findings to the key list. The fields that many rules share are read
// once per record (Readings).
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/rules/cross_field_rules.h"
#include "engine/checks/record_check.h"
#include "engine/text/record_columns.h"

namespace recipient_rules {

// Recipient fields that the rules read, by number.
enum RecipientField : int {
  kDeclarantNif = 4,
  kNif = 5,
  kRepresentativeNif = 6,
  kName = 7,
  kKeyLetter = 9,
  kSubkey = 10,
  kMoneyAmount = 11,  // signed
  kWithholding = 12,
  kKindValue = 13,  // signed
  kKindPaidOnAccount = 14,
  kKindPassedOn = 15,
  kAccrualYear = 16,
  kCeutaMelilla = 17,
  kBirthYear = 18,
  kFamilySituation = 19,
  kSpouseNif = 20,
  kContract = 22,
  kProlongation = 23,
  kReductions = 25,
  kExpenses = 26,
  kYoungChildren = 29,
  kOtherChildren = 31,
  kLastField = 48,
};

// The key letter, or NUL when field 9 holds no single character.
char KeyLetter(const CRecordCheck& check);
// The subkey's number; a blank or non-numeric subkey reads as 0.
std::int64_t SubkeyNumber(const CRecordCheck& check);

// A signed amount field: a sign character, "N" for negative, and thirteen digits.
struct SignedAmountField {
  std::string_view signColumn;  // the first character
  std::string_view digits;      // the last thirteen characters

  char Sign() const { return signColumn.empty() ? '\0' : signColumn[0]; }
  // The digits read as a number, negated under "N".
  std::int64_t Value() const { return SignedAmount(signColumn, digits); }
};
SignedAmountField ReadSignedAmount(std::string_view field);

// What several rules read of the record, read once before they run.
struct Readings {
  char keyLetter;                                     // KeyLetter
  std::int64_t subkey;                                // SubkeyNumber
  bool personalData;                                  // recipient_keys::TakesPersonalData of the two
  SignedAmountField money, kind;                      // fields 11 and 13
  bool moneyZeros, kindZeros;                         // their digits are zeros
  std::int64_t moneyValue, kindValue;                 // their signed values
  std::int64_t withholding, paidOnAccount, passedOn;  // fields 12, 14 and 15
  std::int64_t filingYear;                            // the host's
};
Readings ReadRecipient(const CRecipientCheck& check);

// A set of fields, bit n for field n.
using FieldSet = std::uint64_t;
constexpr FieldSet Reads(std::initializer_list<int> fields) {
  FieldSet set = 0;
  for (int n : fields) set |= FieldSet{1} << n;
  return set;
}
// Fields `first` to `last` (both below 64).
constexpr FieldSet ReadsRange(int first, int last) {
  if (last < first) return 0;
  // Bits 0 to last, less bits 0 to first - 1; 2 << 63 wraps to 0.
  return ((FieldSet{2} << last) - 1) & ~((FieldSet{1} << first) - 1);
}

// What a group of rules sees of the record: each field it reads and each
// reading it takes names the fields behind it. A field outside the group's
// declaration is answered all the same, but marks the read as stray: then
// the group's findings are not reused on the next record (and the rules'
// tests fail).
class CRuleFields {
 public:
  CRuleFields(const CRecordCheck& check, const Readings& r, FieldSet declared)
      : m_check(check), m_r(r), m_declared(declared) {}

  std::string_view Type() const { return m_check.m_strType; }
  std::string_view Field(int n) {
    Read(FieldSet{1} << n);
    return m_check.Field(n);
  }
  std::string_view Fields(int first, int last) {
    Read(ReadsRange(first, last));
    return m_check.Fields(first, last);
  }
  std::int64_t Number(int n) {
    Read(FieldSet{1} << n);
    return m_check.Number(n);
  }
  NifClass NifClassOf(int n) {
    Read(FieldSet{1} << n);
    return m_check.NifClassOf(n);
  }
  // Tests of a part of the record that Field or Fields answered.
  bool IsBlank(std::string_view part) const { return m_check.IsBlank(part); }
  bool IsZeros(std::string_view part) const { return m_check.IsZeros(part); }
  bool IsZerosOrBlanks(std::string_view part) const { return m_check.IsZerosOrBlanks(part); }

  // The Readings, each with the fields it is read from.
  char KeyLetter() { return Reading(Reads({kKeyLetter}), m_r.keyLetter); }
  std::int64_t Subkey() { return Reading(Reads({kSubkey}), m_r.subkey); }
  bool PersonalData() { return Reading(Reads({kKeyLetter, kSubkey}), m_r.personalData); }
  const SignedAmountField& Money() { return Reading(Reads({kMoneyAmount}), m_r.money); }
  const SignedAmountField& Kind() { return Reading(Reads({kKindValue}), m_r.kind); }
  bool MoneyZeros() { return Reading(Reads({kMoneyAmount}), m_r.moneyZeros); }
  bool KindZeros() { return Reading(Reads({kKindValue}), m_r.kindZeros); }
  std::int64_t MoneyValue() { return Reading(Reads({kMoneyAmount}), m_r.moneyValue); }
  std::int64_t KindValue() { return Reading(Reads({kKindValue}), m_r.kindValue); }
  std::int64_t Withholding() { return Reading(Reads({kWithholding}), m_r.withholding); }
  std::int64_t PaidOnAccount() { return Reading(Reads({kKindPaidOnAccount}), m_r.paidOnAccount); }
  std::int64_t PassedOn() { return Reading(Reads({kKindPassedOn}), m_r.passedOn); }
  std::int64_t FilingYear() const { return m_r.filingYear; }  // the host's: the same for every record

  // True when the rules read a field outside the declaration.
  bool Stray() const { return m_stray; }

 private:
  void Read(FieldSet fields) {
    if (fields & ~m_declared) m_stray = true;
  }
  template <class T>
  const T& Reading(FieldSet fields, const T& value) {
    Read(fields);
    return value;
  }

  const CRecordCheck& m_check;
  const Readings& m_r;
  FieldSet m_declared;
  bool m_stray = false;
};

// Appends the key of the finding, built for the record's type.
inline void AddKey(KeyList& keys, const CRuleFields& fields, RuleKey key) {
  keys.push_back(CrossFieldKey(fields.Type(), key.field, key.code));
}

// A group of rules and the fields it reads. A group whose fields are all as
// on the record before finds what it found then.
struct RuleGroup {
  void (*rules)(CRuleFields& check, KeyList& keys);
  FieldSet reads;
};

// The groups in the order they run; each is declared next to its rules.
std::span<const RuleGroup* const> RecipientRuleGroups();

// Fields 5 to 7: the recipient's tax ids and name.
extern const RuleGroup kFields05To07;
// Field 10 against the key letter.
extern const RuleGroup kSubkeyRules;
// The key-letter and subkey matrix.
extern const RuleGroup kKeyMatrix;

// The amounts, years and codes.
extern const RuleGroup kField11Rules;
extern const RuleGroup kField12Rules;
extern const RuleGroup kField14Rules;
extern const RuleGroup kField15Rules;
extern const RuleGroup kField16Rules;
extern const RuleGroup kField18Rules;
extern const RuleGroup kField19Rules;
extern const RuleGroup kField20Rules;
extern const RuleGroup kField22Rules;
extern const RuleGroup kField23Rules;
// Fields 25 and 26 against the amounts.
extern const RuleGroup kField25Rules;
extern const RuleGroup kField26Rules;

// The two blocks of ten counts.
extern const RuleGroup kFields29To38;
extern const RuleGroup kFields39To48;

}  // namespace recipient_rules
