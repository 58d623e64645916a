// The code-table check of a field value.
#include "engine/model/field_text.h"
#include "engine/filing_engine.h"
#include "engine/checks/record_check.h"
#include "engine/model/subkey_table.h"
#include "engine/model/type_letters.h"

// The value of the subkey field arrives with its key letter in front.
int CRecordCheck::CheckTable(std::string_view value, const CFieldDef& def) const {
  if (IsEmptyForType(value, def.m_chType)) return 1;
  if (TextEquals(kSubkeyTable, def.m_strTable) && (value.empty() || !kKeyLettersWithSubkeys.Contains(value[0])))
    return value.ends_with(kNoSubkey);
  return Engine().IsTableCode(def.m_strTable, def.m_nKeyWidth, value);
}
