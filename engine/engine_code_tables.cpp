/*
 * The tables are built at first use and kept until ForgetSupportFiles drops them, so a reference
 * from CodeTables() must not be held across that call.
 */
#include "engine/filing_engine.h"

CCodeTables& CFilingEngine::CodeTables() {
  if (!m_pCodeTables) m_pCodeTables = std::make_unique<CCodeTables>(m_host.GetModuleDir(), m_host.Files());
  return *m_pCodeTables;
}

void CFilingEngine::ForgetSupportFiles() {
  m_pCodeTables.reset();
  m_listing.ForgetMessages();
}

bool CFilingEngine::IsTableCode(std::string_view table, int keyWidth, std::string_view value) {
  return CodeTables().Contains(std::string(table), static_cast<std::size_t>(keyWidth), value);
}
