// The recipient record's cross-field rules in their fixed order, and the
// reuse of a group's findings while the fields it declares repeat.
#include "engine/rules/recipient_rules.h"

#include "engine/rules/cross_field_rules.h"
#include "engine/rules/recipient_key_matrix.h"

namespace recipient_rules {

char KeyLetter(const CRecordCheck& check) { return SingleChar(check.Field(kKeyLetter)); }

std::int64_t SubkeyNumber(const CRecordCheck& check) { return check.Number(kSubkey); }

SignedAmountField ReadSignedAmount(std::string_view field) {
  constexpr std::size_t kDigits = 13;
  return {field.substr(0, 1), field.size() > kDigits ? field.substr(field.size() - kDigits) : field};
}

Readings ReadRecipient(const CRecipientCheck& check) {
  Readings r;
  r.keyLetter = KeyLetter(check);
  r.subkey = SubkeyNumber(check);
  r.personalData = recipient_keys::TakesPersonalData(r.keyLetter, r.subkey);
  r.money = ReadSignedAmount(check.Field(kMoneyAmount));
  r.kind = ReadSignedAmount(check.Field(kKindValue));
  r.moneyZeros = check.IsZeros(r.money.digits);
  r.kindZeros = check.IsZeros(r.kind.digits);
  const RecipientAmounts& known = check.Amounts();
  r.moneyValue = known.known ? known.money : check.SignedValue(kMoneyAmount);
  r.kindValue = known.known ? known.kind : check.SignedValue(kKindValue);
  r.withholding = known.known ? known.moneyWithholding : check.Number(kWithholding);
  r.paidOnAccount = known.known ? known.kindWithholding : check.Number(kKindPaidOnAccount);
  r.passedOn = check.Number(kKindPassedOn);
  r.filingYear = check.FilingYear();
  return r;
}

}  // namespace recipient_rules

namespace recipient_rules {

std::span<const RuleGroup* const> RecipientRuleGroups() {
  // Field 21 has no rule of its own, and none runs between field 26 and the
  // counts.
  static constexpr const RuleGroup* kGroups[] = {
      &kFields05To07, &kSubkeyRules,  &kKeyMatrix,    &kField11Rules, &kField12Rules, &kField14Rules,
      &kField15Rules, &kField16Rules, &kField18Rules, &kField19Rules, &kField20Rules, &kField22Rules,
      &kField23Rules, &kField25Rules, &kField26Rules, &kFields29To38, &kFields39To48,
  };
  return kGroups;
}

}  // namespace recipient_rules

bool CRecipientCheck::CheckRules(KeyList& keys) {
  using namespace recipient_rules;
  keys.clear();
  const Readings r = ReadRecipient(*this);
  m_amounts.known = false;  // told for one record
  const FieldSet changed = ChangedFields();
  const std::span<const RuleGroup* const> groups = RecipientRuleGroups();
  m_found.resize(groups.size());
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const RuleGroup& group = *groups[i];
    RulesFound& found = m_found[i];
    // A group reads its declared fields alone: while none of them changed,
    // it finds what it found on the record before.
    if (found.reusable && !(changed & group.reads)) {
      if (!found.keys.empty()) keys.insert(keys.end(), found.keys.begin(), found.keys.end());
      continue;
    }
    const std::size_t before = keys.size();
    CRuleFields fields(*this, r, group.reads);
    group.rules(fields, keys);
    // Most groups find nothing, on this record as on the one before.
    if (keys.size() != before || !found.keys.empty())
      found.keys.assign(keys.begin() + static_cast<std::ptrdiff_t>(before), keys.end());
    found.reusable = !fields.Stray();
  }
  return true;
}
