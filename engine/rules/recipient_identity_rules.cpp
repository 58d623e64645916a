// The recipient's tax ids and name, the subkey against the key letter, and the
// key-letter and subkey matrix.
#include "engine/text/byte_words.h"
#include "engine/text/check_util.h"
#include "engine/rules/cross_field_rules.h"
#include "engine/text/record_columns.h"
#include "engine/text/nif.h"
#include "engine/rules/recipient_key_matrix.h"
#include "engine/rules/recipient_rules.h"

namespace recipient_rules {

namespace {

// A second tax id is only for recipients born in this year or later.
constexpr std::int64_t kFirstMinorBirthYear = 1987;
// Legal entities whose ids begin with this letter are non-resident.
constexpr char kNonResidentLetter = 'N';

bool IsPerson(NifClass c) { return c == nif::kDni || c == nif::kKlm || c == nif::kNie; }

// Fields 18 to 48 hold nothing: field 20 (a tax id) blank, every other one zeros.
bool AreEmpty18To48(CRuleFields& check) {
  return check.IsZeros(check.Fields(kBirthYear, kSpouseNif - 1)) && check.IsBlank(check.Field(kSpouseNif)) &&
         check.IsZeros(check.Fields(kSpouseNif + 1, kLastField));
}

bool Holds(CRuleFields& check, const recipient_keys::KeyRuleDef& rule, NifClass declarant) {
  using enum recipient_keys::KeyDemand;
  switch (rule.demand) {
    case kDeclarantOfClass22:
      return declarant == nif::kCifLetterOnly;
    case kDeclarantNotOfClass22:
      return declarant != nif::kCifLetterOnly;
    case kZeros:
      return check.IsZeros(check.Field(rule.field));
    case kZerosOrBlanks:
      return check.IsZerosOrBlanks(check.Field(rule.field));
    case kEmpty18To48:
      return AreEmpty18To48(check);
  }
  return true;
}

void CheckFields05To07(CRuleFields& check, KeyList& keys) {
  const std::string_view nif = check.Field(kNif);
  const bool hasNif = !check.IsBlank(nif);
  const bool hasRepresentative = !check.IsBlank(check.Field(kRepresentativeNif));
  if (!hasNif && !hasRepresentative) AddKey(keys, check, RuleKey{5, "02A"});
  if (hasNif && hasRepresentative) AddKey(keys, check, RuleKey{5, "02B"});

  const char keyLetter = check.KeyLetter();
  NifClass nameClass = nif::kDni;  // a recipient without a tax id is named as a person
  if (hasNif) {
    const NifClass c = check.NifClassOf(kNif);
    nameClass = c;
    if (IsOneOf(keyLetter, recipient_keys::kPersonLetters)) {
      if (!IsPerson(c)) AddKey(keys, check, RuleKey{5, "02D"});
    } else {
      const bool nonResident = c == nif::kCifLetterOnly && nif[0] == kNonResidentLetter;
      if (!IsPerson(c) && c != nif::kCifEgh && !nonResident) AddKey(keys, check, RuleKey{5, "02E"});
    }
    if (byte_words::Equal(nif, check.Field(kDeclarantNif))) AddKey(keys, check, RuleKey{5, "02H"});
  }

  if (hasRepresentative && check.PersonalData()) {
    const std::string_view birthYear = check.Field(kBirthYear);
    if (check.IsBlank(birthYear) || check.Number(kBirthYear) < kFirstMinorBirthYear)
      AddKey(keys, check, RuleKey{6, "02B"});
  }

  if (!CCheckUtil::CheckName(nameClass, check.Field(kName))) AddKey(keys, check, RuleKey{7, "02 "});
}

void CheckSubkey(CRuleFields& check, KeyList& keys) {
  const std::int64_t subkey = check.Subkey();
  const recipient_keys::SubkeyRange* range = recipient_keys::FindSubkeyRange(check.KeyLetter());
  if (!range) {
    if (subkey != 0) AddKey(keys, check, RuleKey{9, "02E"});
  } else if (subkey == 0) {
    AddKey(keys, check, RuleKey{10, "02A"});
  } else if (subkey > range->highest) {
    AddKey(keys, check, RuleKey{10, "02B"});
  }
}

void CheckKeyFields(CRuleFields& check, KeyList& keys) {
  using recipient_keys::KeyRule;
  const std::int64_t subkey = check.Subkey();
  const auto rules = recipient_keys::KeyRulesFor(check.KeyLetter(), subkey);
  if (rules.empty()) return;
  const NifClass declarant = check.NifClassOf(kDeclarantNif);
  for (KeyRule rule : rules) {
    if (rule == KeyRule::kF13Listed && !recipient_keys::IsLSubkeyWithoutKind(subkey)) continue;
    const recipient_keys::KeyRuleDef& def = recipient_keys::DefinitionOf(rule);
    if (!Holds(check, def, declarant)) AddKey(keys, check, def.finding);
  }
}

}  // namespace

const RuleGroup kFields05To07{CheckFields05To07,
                              Reads({kDeclarantNif, kNif, kRepresentativeNif, kName, kKeyLetter, kSubkey, kBirthYear})};
const RuleGroup kSubkeyRules{CheckSubkey, Reads({kKeyLetter, kSubkey})};
// The matrix's tests read the declarant's tax id and fields past the subkey.
const RuleGroup kKeyMatrix{CheckKeyFields,
                           Reads({kDeclarantNif, kKeyLetter, kSubkey}) | ReadsRange(kMoneyAmount, kLastField)};

}  // namespace recipient_rules
