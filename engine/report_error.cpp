/*
 * Turns finding keys into listing text. ReportErrorEx either holds a finding back or has
 * AppendReport lay it out into the string ListingBytes gives, after which ListingBytesAppended
 * must be called. The message file object is created at first use, and entries laid out from it
 * are kept in m_entries. m_nLastErrRecord carries over between calls, so consecutive findings of
 * one record share a header.
 */
#include "engine/filing_engine.h"

#include <optional>

CFilingEngine::CFilingEngine(const CEngineHost& host) : m_host(host) {}

CFilingEngine::~CFilingEngine() = default;

std::string& CFilingEngine::ListingBytes() {
  if (std::string* pending = m_fileErrors.Pending(m_strErrorFile)) return *pending;
  m_listingBuffer.clear();  // the listing takes nothing: the bytes are dropped
  return m_listingBuffer;
}

void CFilingEngine::ListingBytesAppended() { m_fileErrors.Appended(); }

void CFilingEngine::ReportErrorEx(std::string_view key, int mode, std::string_view nif, std::string_view name) {
  m_bErrors = true;

  // The key ends at its first blank, looked for in its first eight characters.
  for (std::size_t i = 0; i < key.size() && i < 8; ++i) {
    // A key "F01 X" is cut to "F01"; a blank from the ninth character on stays.
    if (key[i] == ' ') {
      key = key.substr(0, i);
      break;
    }
  }

  // Held back: laid out when it is reported at last.
  if (m_bHoldListing) {
    // The declarant's tax id is held with the finding, since m_szDeclarantNif moves on with the
    // sweep.
    const CHeldFindings::Header header{nif, name, mode == kModeRecipient ? std::string_view(m_szDeclarantNif) : ""};
    if (!m_held.Hold(m_nRecord, mode, key, header)) m_bHeldLost = true;
    return;
  }

  std::string& out = ListingBytes();
  AppendReport(out, key, mode, nif, name);
  ListingBytesAppended();
}

std::size_t CFilingEngine::ListingWidth() const { return m_host.IsBatch() ? 65 : 80; }

void CFilingEngine::AppendReport(std::string& out, std::string_view key, int mode, std::string_view nif,
                                 std::string_view name, std::size_t width) {
  // ReportHeld passes a width it worked out once; 0 asks for it here.
  if (width == 0) width = ListingWidth();
  if (!m_pMessages) {
    m_pMessages = std::make_unique<CMessageFile>(m_host.GetModuleDir() + CMessageFile::kFileName);
    m_entries.Clear();  // laid out from the texts of the last message file
  }
  if (!m_pMessages->IsAvailable()) {
    out += "Error: No se pudo abrir el fichero ";
    out += CMessageFile::kFileName;
    out += "\r\n";
    return;
  }
  const bool inRecord = mode != kModeFile;
  const std::string* entry = m_entries.Find(key, inRecord, width);
  std::optional<std::string_view> text;
  if (!entry) {
    text = m_pMessages->Lookup(key);
    if (!text) {
      // Returns without touching m_nLastErrRecord, so the record's next known finding still gets
      // its header.
      AppendListingEntry(out, key, "Error Indefinido", true, width);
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
  m_nLastErrRecord = m_nRecord;
}
