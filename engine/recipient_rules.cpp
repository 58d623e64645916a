// The recipient record's cross-field rules in their fixed order. Field 21
// has no rule of its own, and none runs between field 26 and the counts.
#include "engine/recipient_rules.h"

#include "engine/cross_field_rules.h"
#include "engine/field_values.h"

namespace recipient_rules {

char KeyLetter(const CRecordCheck& check) { return SingleChar(check.Field(kKeyLetter)); }

std::int64_t SubkeyNumber(const CRecordCheck& check) { return check.Number(kSubkey); }

SignedAmountField ReadSignedAmount(std::string_view field) {
  constexpr std::size_t kDigits = 13;
  return {field.substr(0, 1), field.size() > kDigits ? field.substr(field.size() - kDigits) : field};
}

}  // namespace recipient_rules

bool CRecipientCheck::CheckRecord(KeyList& keys) {
  using namespace recipient_rules;
  keys.clear();
  CheckFields05To07(*this, keys);
  CheckSubkey(*this, keys);
  CheckKeyFields(*this, keys);
  CheckField11(*this, keys);
  CheckField12(*this, keys);
  CheckField14(*this, keys);
  CheckField15(*this, keys);
  CheckField16(*this, keys);
  CheckField18(*this, keys);
  CheckField19(*this, keys);
  CheckField20(*this, keys);
  CheckField22(*this, keys);
  CheckField23(*this, keys);
  CheckAmountField(*this, keys, kReductions);
  CheckAmountField(*this, keys, kExpenses);
  CheckFields29To38(*this, keys);
  CheckFields39To48(*this, keys);
  return true;
}
