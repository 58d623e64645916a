#include "engine/record_check_set.h"

#include "engine/filing_engine.h"

bool CRecordCheckSet::ValidateRecord(std::string_view) {
  static_cast<void>(m_engine);
  return true;
}
