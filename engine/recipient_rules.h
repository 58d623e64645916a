#pragma once
// The cross-field rules of the recipient record, in the groups that
// CRecipientCheck::CheckRules runs in a fixed order. The fields that many
// rules share are read once per record (Readings); each group reads the rest
// from the checker, keeps nothing and only appends its findings to the key
// list.
#include <cstdint>
#include <string_view>

#include "engine/record_check.h"
#include "engine/record_columns.h"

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
  char keyLetter;        // KeyLetter
  std::int64_t subkey;   // SubkeyNumber
  bool personalData;     // recipient_keys::TakesPersonalData of the two
  SignedAmountField money, kind;  // fields 11 and 13
  bool moneyZeros, kindZeros;     // their digits are zeros
  std::int64_t moneyValue, kindValue;  // their signed values
  std::int64_t withholding, paidOnAccount, passedOn;  // fields 12, 14 and 15
  std::int64_t filingYear;  // the host's
};
Readings ReadRecipient(const CRecipientCheck& check);

// Fields 5 to 7: the recipient's tax ids and name.
void CheckFields05To07(const CRecordCheck& check, const Readings& r, KeyList& keys);
// Field 10 against the key letter.
void CheckSubkey(const CRecordCheck& check, const Readings& r, KeyList& keys);
// The key-letter and subkey matrix.
void CheckKeyFields(const CRecordCheck& check, const Readings& r, KeyList& keys);

// The amounts, years and codes.
void CheckField11(const CRecordCheck& check, const Readings& r, KeyList& keys);
void CheckField12(const CRecordCheck& check, const Readings& r, KeyList& keys);
void CheckField14(const CRecordCheck& check, const Readings& r, KeyList& keys);
void CheckField15(const CRecordCheck& check, const Readings& r, KeyList& keys);
void CheckField16(const CRecordCheck& check, const Readings& r, KeyList& keys);
void CheckField18(const CRecordCheck& check, const Readings& r, KeyList& keys);
void CheckField19(const CRecordCheck& check, const Readings& r, KeyList& keys);
void CheckField20(const CRecordCheck& check, const Readings& r, KeyList& keys);
void CheckField22(const CRecordCheck& check, const Readings& r, KeyList& keys);
void CheckField23(const CRecordCheck& check, const Readings& r, KeyList& keys);
// Field 25 or 26 against the amounts; nothing for any other field.
void CheckAmountField(const CRecordCheck& check, const Readings& r, KeyList& keys, int field);

// The two blocks of ten counts.
void CheckFields29To38(const CRecordCheck& check, const Readings& r, KeyList& keys);
void CheckFields39To48(const CRecordCheck& check, const Readings& r, KeyList& keys);

}  // namespace recipient_rules
