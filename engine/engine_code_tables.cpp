#include "engine/filing_engine.h"

CCodeTables& CFilingEngine::CodeTables() {
  if (!m_pCodeTables) m_pCodeTables = std::make_unique<CCodeTables>(m_host.GetModuleDir());
  return *m_pCodeTables;
}

void CFilingEngine::ForgetSupportFiles() {
  m_pTableCodes.reset();
  m_pCodeTables.reset();
  m_listing.ForgetMessages();
}

bool CFilingEngine::IsTableCode(std::string_view table, int keyWidth, std::string_view value) {
  if (!m_pTableCodes) m_pTableCodes = std::make_unique<CTableCodeMemo>(CodeTables());
  return m_pTableCodes->Contains(table, keyWidth, value);
}
