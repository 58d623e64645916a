// The checks of one field value by its descriptor's type letter, fixed value,
// range and mandatory flag.
#include "engine/text/check_util.h"
#include "engine/model/field_text.h"
#include "engine/checks/record_check.h"
#include "engine/model/type_letters.h"

int CRecordCheck::CheckFieldFormat(std::string_view value, const CFieldDef& def) const {
  using type_letters::Format;
  switch (type_letters::Of(def.m_chType).format) {
    case Format::kDigits:
      return CCheckUtil::IsNumeric(value);
    case Format::kAlpha:
      return CCheckUtil::IsAlphaSet(value);
    case Format::kAlnum:
      return CCheckUtil::IsAlnumSet(value);
    case Format::kSignThenDigits:
      return !value.empty() && (value[0] == 'N' || value[0] == ' ') && CCheckUtil::IsNumeric(value.substr(1));
    case Format::kOneOfTwo:
      return !value.empty() && (value[0] == def.m_chValue1 || value[0] == def.m_chValue2);
    case Format::kAny:
      break;
  }
  return 1;
}

int CRecordCheck::CheckFixedValue(std::string_view value, const CFieldDef& def) const {
  return TextEquals(value, def.m_strFixed);
}

// The bounds are inclusive and compared as texts, not as numbers.
int CRecordCheck::CheckRange(std::string_view value, const CFieldDef& def) const {
  if (IsEmptyForType(value, def.m_chType)) return 1;
  if (HasText(def.m_strMin) && CompareText(value, def.m_strMin) < 0) return 0;
  if (HasText(def.m_strMax) && CompareText(value, def.m_strMax) > 0) return 0;
  return 1;
}

// A digit field of blanks passes here: its format check fails instead.
int CRecordCheck::CheckMandatory(std::string_view value, const CFieldDef& def) const {
  return !IsEmptyForType(value, def.m_chType);
}
