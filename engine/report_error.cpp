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
