// The cross-field rules of the presenter record. The codes that field 17 may
// hold come from the host, since the console program accepts fewer of them.
#include "engine/text/check_util.h"
#include "engine/rules/cross_field_rules.h"
#include "engine/text/record_columns.h"
#include "engine/filing_engine.h"
#include "engine/text/nif.h"

namespace {

enum PresenterField : int {
  kNif = 4,
  kName = 5,
  kStreet = 7,
  kMunicipality = 13,
  kMediaCode = 17,
  kContactName = 19,
};

bool BeginsWithBlank(std::string_view field) { return !field.empty() && field[0] == ' '; }

}  // namespace

bool CPresenterCheck::CheckRules(KeyList& keys) {
  keys.clear();
  if (!CCheckUtil::CheckName(NifClassOf(kNif), Field(kName))) AddKey(keys, *this, RuleKey{5, "01V"});
  if (BeginsWithBlank(Field(kStreet))) AddKey(keys, *this, RuleKey{7, "01C"});
  if (BeginsWithBlank(Field(kMunicipality))) AddKey(keys, *this, RuleKey{13, "01C"});

  const std::string_view media = Field(kMediaCode);
  if (IsBlank(media))
    AddKey(keys, *this, RuleKey{17, "03 "});
  else if (!IsOneOf(media, Engine().Host().PresenterMediaCodes()))
    AddKey(keys, *this, RuleKey{17, "01 "});

  if (!CCheckUtil::CheckName(nif::kNineDigits, Field(kContactName))) AddKey(keys, *this, RuleKey{19, "02 "});
  return true;
}
