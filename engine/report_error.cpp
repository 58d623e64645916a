#include "engine/filing_engine.h"

#include <optional>

CFilingEngine::CFilingEngine(const CEngineHost& host) : m_host(host) {}

CFilingEngine::~CFilingEngine() = default;

void CFilingEngine::AppendToListing(std::string_view bytes) {
  if (m_bHoldListing)
    m_listingHeld += bytes;
  else
    m_fileErrors.Append(m_strErrorFile, bytes);
}

void CFilingEngine::ReportErrorEx(std::string_view key, int mode, std::string_view nif, std::string_view name) {
  m_bErrors = true;
  const std::size_t width = m_host.IsBatch() ? 65 : 80;

  // The key ends at its first blank, looked for in its first eight characters.
  std::size_t blank = key.substr(0, 8).find(' ');
  if (blank != std::string_view::npos) key = key.substr(0, blank);

  if (!m_pMessages) {
    m_pMessages = std::make_unique<CMessageFile>(m_host.GetModuleDir() + CMessageFile::kFileName);
    m_entries.Clear();  // laid out from the texts of the last message file
  }
  std::string& out = m_listingBuffer;
  out.clear();
  if (!m_pMessages->IsAvailable()) {
    out += "Error: No se pudo abrir el fichero ";
    out += CMessageFile::kFileName;
    out += "\r\n";
    AppendToListing(out);
    return;
  }
  const bool inRecord = mode != kModeFile;
  const std::string* entry = m_entries.Find(key, inRecord, width);
  std::optional<std::string_view> text;
  if (!entry) {
    text = m_pMessages->Lookup(key);
    if (!text) {
      AppendListingEntry(out, key, "Error Indefinido", true, width);
      AppendToListing(out);
      return;
    }
  }
  if (inRecord && m_nRecord != m_nLastErrRecord)
    AppendRecordHeader(out, m_nRecord, nif, name, mode == kModeRecipient ? &m_szDeclarantNif : nullptr);
  if (entry)
    out += *entry;
  else if (CListingEntryMemo::Fits(key, width))
    out += m_entries.Keep(key, *text, inRecord, width);
  else
    AppendListingEntry(out, key, *text, inRecord, width);
  AppendToListing(out);
  m_nLastErrRecord = m_nRecord;
}
