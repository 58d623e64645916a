// The engine state's own members: its making, the entry every finding is
// reported through, and the code tables and message file it loads once.
#include "engine/filing_engine.h"

CFilingEngine::CFilingEngine(const CEngineHost& host) : m_host(host) {}

CFilingEngine::~CFilingEngine() = default;

void CFilingEngine::ReportErrorEx(std::string_view key, int mode, std::string_view nif, std::string_view name) {
  // The key ends at its first blank, looked for in its first eight characters.
  for (std::size_t i = 0; i < key.size() && i < 8; ++i) {
    if (key[i] == ' ') {
      key = key.substr(0, i);
      break;
    }
  }
  ReportCutKey(key, mode, nif, name);
}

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
