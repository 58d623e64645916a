#include "engine/filing_engine.h"

#include <optional>

CFilingEngine::CFilingEngine(const CEngineHost& host) : m_host(host) {}

CFilingEngine::~CFilingEngine() = default;

std::string& CFilingEngine::ListingBytes(const std::string& path) {
  if (std::string* pending = m_fileErrors.Pending(path)) return *pending;
  m_listingBuffer.clear();  // the listing takes nothing: the bytes are dropped
  return m_listingBuffer;
}

void CFilingEngine::ListingBytesAppended() { m_fileErrors.Appended(); }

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

void CFilingEngine::ReportHeldOrWritten(std::string_view key, int mode, std::string_view nif, std::string_view name) {
  m_bErrors = true;
  if (m_bStreamListing) {
    m_bWriteAtOnce = false;  // a finding missing: the listing is cut back
    return;
  }
  if (m_bHoldListing) {
    // Held back: laid out when it is reported at last.
    if (!m_held.Hold(m_nRecord, mode, key, HeldHeader(mode, nif, name))) m_bHeldLost = true;
    return;
  }

  std::string& out = ListingBytes(m_strErrorFile);
  AppendReport(out, key, mode, nif, name);
  ListingBytesAppended();
}

std::size_t CFilingEngine::ListingWidth() const { return m_host.IsBatch() ? 65 : 80; }

void CFilingEngine::AppendReport(std::string& out, std::string_view key, int mode, std::string_view nif,
                                 std::string_view name, std::size_t width) {
  const std::string_view declarantNif = m_szDeclarantNif;
  LayOutReport(out, key, mode, nif, name, width == 0 ? ListingWidth() : width, m_nRecord,
               mode == kModeRecipient ? &declarantNif : nullptr, m_nLastErrRecord);
}

void CFilingEngine::PrepareMessages() {
  if (m_pMessages) return;
  m_pMessages = std::make_unique<CMessageFile>(m_host.GetModuleDir() + CMessageFile::kFileName);
  m_entries.Clear();  // laid out from the texts of the last message file
}

void CFilingEngine::LayOutReport(std::string& out, std::string_view key, int mode, std::string_view nif,
                                 std::string_view name, std::size_t width, int record,
                                 const std::string_view* declarantNif, int& lastErrRecord) {
  PrepareMessages();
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
      AppendListingEntry(out, key, "Error Indefinido", true, width);
      return;
    }
  }
  if (inRecord && record != lastErrRecord) AppendRecordHeader(out, record, nif, name, declarantNif);
  if (entry)
    out += *entry;
  else if (CListingEntryMemo::Fits(key, width))
    out += m_entries.Keep(key, *text, inRecord, width);
  else
    AppendListingEntry(out, key, *text, inRecord, width);
  lastErrRecord = record;
}

void CFilingEngine::LayOutHeld(const CHeldFindings& held, const std::string& path, std::size_t width,
                               int& lastErrRecord) {
  // Each record's findings go to the listing's bytes together.
  int record = 0;
  std::string* out = nullptr;
  held.ForEach([&](int number, const CHeldFindings::Header& header, int mode, std::string_view key) {
    if (number != record || !out) {
      if (out) ListingBytesAppended();
      record = number;
      out = &ListingBytes(path);
    }
    LayOutReport(*out, key, mode, header.nif, header.name, width, number,
                 mode == kModeRecipient ? &header.declarantNif : nullptr, lastErrRecord);
  });
  if (out) ListingBytesAppended();
}

void CFilingEngine::HandStream() {
  if (!m_layoutBehind) {
    // Made ready here, before the thread that lays the findings out reads them.
    PrepareMessages();
    const std::size_t width = ListingWidth();
    m_nStreamLastErrRecord = m_nLastErrRecord;
    m_bStreamFailed = false;
    m_fileErrors.WriteHere(true);
    // The thread keeps its own copy of the listing's name: it would read it
    // on every record from a cache line the run's own thread writes.
    m_layoutBehind = std::make_unique<platform::CWorkBehind<CHeldFindings>>(
        [this, width, path = m_strErrorFile](CHeldFindings& held) {
          // Nothing may leave the thread: a failure (memory) has the listing cut
          // back and the findings reported again on the run's own thread.
          try {
            if (!m_bStreamFailed) LayOutHeld(held, path, width, m_nStreamLastErrRecord);
          } catch (...) {
            m_bStreamFailed = true;
          }
          held.Forget();
        },
        platform::kBeyondCache / kStreamBlock);
  }
  m_layoutBehind->Hand(m_stream);
}

void CFilingEngine::EndStream() {
  if (!m_bStreamListing) return;
  m_bStreamListing = false;
  if (!m_stream.Empty()) HandStream();
  if (m_layoutBehind) {
    m_layoutBehind->Finish();
    m_layoutBehind.reset();
    m_nLastErrRecord = m_nStreamLastErrRecord;
    if (m_bStreamFailed) m_bWriteAtOnce = false;
  }
  m_fileErrors.WriteHere(false);
  m_stream.Clear();
}
