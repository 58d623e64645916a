#include "engine/report/held_findings.h"

#include "engine/text/byte_words.h"

void CHeldFindings::Clear() {
  m_records.clear();
  m_records.shrink_to_fit();
  m_bytes.clear();
  m_bytes.shrink_to_fit();
  m_bLost = false;
}

void CHeldFindings::Reserve() {
  // Room for the findings of a small file; a larger one grows the room by
  // doubling, so that a run with few findings maps no large block.
  m_records.reserve(kRecordsReserved);
  m_bytes.reserve(kBytesReserved);
}

char* CHeldFindings::PutText(char* to, std::string_view text) {
  *to++ = static_cast<char>(text.size());
  return to + text.copy(to, text.size());
}

bool CHeldFindings::Hold(int record, int mode, std::string_view key, const Header& header) {
  if (key.size() > kLongest || mode < 0 || mode > 0xFF) return false;
  // The bytes of the record's header, when this is its first finding, and of
  // the finding, put together and appended at once.
  char bytes[4 * (kLongest + 1) + 2];
  char* to = bytes;
  const bool firstOfRecord = m_records.empty() || m_records.back().number != record;
  if (firstOfRecord) {
    if (header.nif.size() > kLongest || header.name.size() > kLongest || header.declarantNif.size() > kLongest)
      return false;
    if (m_records.empty()) Reserve();
    const std::size_t blanks = byte_words::TrailingBlanks(header.name);
    to = PutText(to, header.nif);
    *to++ = static_cast<char>(blanks);
    to = PutText(to, header.name.substr(0, header.name.size() - blanks));
    to = PutText(to, header.declarantNif);
  }
  *to++ = static_cast<char>(mode);
  to = PutText(to, key);
  const std::size_t length = static_cast<std::size_t>(to - bytes);
  if (m_bytes.size() + length > UINT32_MAX) return false;  // the ends of the records are 32-bit
  // Room made before anything changes, so that memory running out leaves
  // nothing half held.
  if (firstOfRecord && m_records.size() == m_records.capacity()) m_records.reserve(2 * m_records.capacity());
  m_bytes.append(bytes, length);
  if (firstOfRecord) m_records.push_back({record, 0});
  m_records.back().end = static_cast<std::uint32_t>(m_bytes.size());
  return true;
}
