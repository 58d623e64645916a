// The recipient record's cross-field rules in their fixed order. Field 21
// has no rule of its own, and none runs between field 26 and the counts.
#include "engine/recipient_rules.h"

#include "engine/cross_field_rules.h"
#include "engine/field_values.h"
#include "engine/filing_engine.h"
#include "engine/recipient_key_matrix.h"

namespace recipient_rules {

char KeyLetter(const CRecordCheck& check) { return SingleChar(check.Field(kKeyLetter)); }

std::int64_t SubkeyNumber(const CRecordCheck& check) { return check.Number(kSubkey); }

// Splits without copying, so both views last only as long as the text behind them. Fourteen
// characters give one sign and thirteen digits; in a field of thirteen or fewer, the first
// character belongs to both parts.
SignedAmountField ReadSignedAmount(std::string_view field) {
  constexpr std::size_t kDigits = 13;
  return {field.substr(0, 1), field.size() > kDigits ? field.substr(field.size() - kDigits) : field};
}

Readings ReadRecipient(const CRecipientCheck& check) {
  Readings r;
  r.keyLetter = KeyLetter(check);
  r.subkey = SubkeyNumber(check);
  // Needs the key letter and subkey, so it must follow the two lines above.
  r.personalData = recipient_keys::TakesPersonalData(r.keyLetter, r.subkey);
  r.money = ReadSignedAmount(check.Field(kMoneyAmount));
  r.kind = ReadSignedAmount(check.Field(kKindValue));
  // Not the same as a value of 0: a blank amount has the value 0, yet its digits do not count as
  // zeros.
  r.moneyZeros = check.IsZeros(r.money.digits);
  r.kindZeros = check.IsZeros(r.kind.digits);
  r.moneyValue = check.SignedValue(kMoneyAmount);
  r.kindValue = check.SignedValue(kKindValue);
  r.withholding = check.Number(kWithholding);
  r.paidOnAccount = check.Number(kKindPaidOnAccount);
  r.passedOn = check.Number(kKindPassedOn);
  r.filingYear = check.FilingYear();
  return r;
}

}  // namespace recipient_rules

std::int64_t CRecipientCheck::FilingYear() const {
  // The year is kept for the checker's lifetime, not per record; a negative value means it has not
  // been read yet.
  if (m_filingYear < 0) m_filingYear = field_values::Number(Engine().Host().FilingYear());
  return m_filingYear;
}

// The record must have been read and the fields defined before this call. Earlier contents of
// `keys` are dropped, and the answer is true whatever is found, so callers must look at `keys` for
// the outcome.
bool CRecipientCheck::CheckRules(KeyList& keys) {
  using namespace recipient_rules;
  keys.clear();
  const Readings r = ReadRecipient(*this);
  CheckFields05To07(*this, r, keys);
  CheckSubkey(*this, r, keys);
  CheckKeyFields(*this, r, keys);
  CheckField11(*this, r, keys);
  CheckField12(*this, r, keys);
  CheckField14(*this, r, keys);
  CheckField15(*this, r, keys);
  CheckField16(*this, r, keys);
  CheckField18(*this, r, keys);
  CheckField19(*this, r, keys);
  CheckField20(*this, r, keys);
  CheckField22(*this, r, keys);
  CheckField23(*this, r, keys);
  CheckAmountField(*this, r, keys, kReductions);
  CheckAmountField(*this, r, keys, kExpenses);
  CheckFields29To38(*this, r, keys);
  CheckFields39To48(*this, r, keys);
  return true;
}
