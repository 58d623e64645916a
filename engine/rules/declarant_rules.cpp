// The cross-field rules of the declarant record: the names, the kind of
// declaration (complementary "C", substitutive "S") against the id of the
// previous declaration, and the one-letter code of field 6.
#include "engine/text/byte_set.h"
#include "engine/text/check_util.h"
#include "engine/rules/cross_field_rules.h"
#include "engine/text/declaration_id_scheme.h"
#include "engine/text/record_columns.h"
#include "engine/filing_engine.h"
#include "engine/text/nif.h"

namespace {

enum DeclarantField : int {
  kNif = 4,
  kName = 5,
  kMediaCode = 6,
  kContactName = 8,
  kComplementary = 10,
  kSubstitutive = 11,
  kPreviousId = 12,
};

// Field 12 of a declaration that replaces none.
constexpr std::string_view kNoPreviousId = "0000000000000";
constexpr std::string_view kMediaCodes = "DTCP";

constexpr std::size_t kSeriesLength = 3;
constexpr std::size_t kCheckedLength = 12;  // the check digit covers characters 1-12

// True when the id begins with the series and its thirteenth character is the
// check digit that the declaration-id generator forms over the first twelve.
bool IsIdOfSeries(std::string_view id, std::string_view series) {
  if (id.substr(0, kSeriesLength) != series || id.size() <= kCheckedLength) return false;
  const int expected = declaration_id::CheckValue(RemainderOfDigits(id.substr(0, kCheckedLength)));
  const char last = id[kCheckedLength];
  const int found = lexical::kDecimalDigits.Contains(last) ? last - '0' : 0;
  return found == expected;
}

}  // namespace

bool CDeclarantCheck::CheckRules(KeyList& keys) {
  keys.clear();
  if (!CCheckUtil::CheckName(NifClassOf(kNif), Field(kName))) AddKey(keys, *this, RuleKey{5, "02 "});
  if (!CCheckUtil::CheckName(nif::kNineDigits, Field(kContactName))) AddKey(keys, *this, RuleKey{8, "02 "});

  // The values of fields 10 and 11 that mark the kind come from the field table.
  const bool complementary = Field(kComplementary) == GetFieldFlag(kComplementary);
  const bool substitutive = Field(kSubstitutive) == GetFieldFlag(kSubstitutive);
  const std::string_view previousId = Field(kPreviousId);
  const bool hasPreviousId = previousId != kNoPreviousId;
  if (complementary && substitutive) AddKey(keys, *this, RuleKey{10, "02A"});
  if (complementary && hasPreviousId) AddKey(keys, *this, RuleKey{10, "02B"});
  if (substitutive && !hasPreviousId) AddKey(keys, *this, RuleKey{12, "02A"});
  if (!substitutive && hasPreviousId) AddKey(keys, *this, RuleKey{12, "02C"});
  if (hasPreviousId && !IsIdOfSeries(previousId, Engine().Host().Series())) AddKey(keys, *this, RuleKey{12, "02B"});

  const std::string_view media = Field(kMediaCode);
  if (IsBlank(media))
    AddKey(keys, *this, RuleKey{6, "03 "});
  else if (!IsOneOf(media, kMediaCodes))
    AddKey(keys, *this, RuleKey{6, "01 "});
  return true;
}
