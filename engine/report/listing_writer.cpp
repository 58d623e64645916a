/*
 * Turns each finding into listing bytes, built in the listing's own pending buffer, or in a
 * scratch string when the listing takes nothing. Layout runs in both cases, so the last reported
 * record advances either way. Message texts are searched only for keys the memo does not hold.
 */
#include "engine/report/listing_writer.h"

#include <optional>

void CListingWriter::Take(const Finding& finding) {
  std::string* pending = m_listing.Pending(m_path);
  std::string& out = pending ? *pending : m_dropped;
  if (!pending) m_dropped.clear();  // the listing takes nothing: the bytes are dropped
  const std::size_t before = out.size();
  try {
    LayOut(out, finding);
  } catch (...) {
    out.resize(before);  // no half-made entry is written
    throw;
  }
  // Outside the try: this may flush and empty the buffer, after which `before` would no longer be
  // a valid length to cut back to.
  if (pending) m_listing.Appended();
}

void CListingWriter::LayOut(std::string& out, const Finding& f) {
  if (!m_pMessages) {
    m_pMessages = std::make_unique<CMessageFile>(m_host.GetModuleDir() + CMessageFile::kFileName, m_host.Files());
    m_entries.Clear();  // laid out from the texts of the last message file
  }
  if (!m_pMessages->IsAvailable()) {
    out += "Error: No se pudo abrir el fichero ";
    out += CMessageFile::kFileName;
    out += "\r\n";
    return;
  }
  const std::size_t width = m_host.IsBatch() ? 65 : 80;
  const bool inRecord = f.mode != kModeFile;
  const std::string* entry = m_entries.Find(f.key, inRecord, width);
  std::optional<std::string_view> text;
  if (!entry) {
    text = m_pMessages->Lookup(f.key);
    if (!text) {
      AppendListingEntry(out, f.key, "Error Indefinido", true, width);
      return;
    }
  }
  if (inRecord && f.record != m_lastErrRecord)
    AppendRecordHeader(out, f.record, f.nif, f.name, f.mode == kModeRecipient ? &f.declarantNif : nullptr);
  if (entry)
    out += *entry;
  else if (CListingEntryMemo::Fits(f.key, width))
    out += m_entries.Keep(f.key, *text, inRecord, width);
  else
    AppendListingEntry(out, f.key, *text, inRecord, width);
  // Set last, so that when layout throws and its bytes are cut off, the record's next finding
  // still writes the header.
  m_lastErrRecord = f.record;
}
