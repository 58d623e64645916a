#include "engine/held_findings.h"

#include "engine/byte_words.h"

void CHeldFindings::Clear() {
  m_records.clear();
  m_records.shrink_to_fit();
  m_bytes.clear();
  m_bytes.shrink_to_fit();
}

void CHeldFindings::Reserve() {
  // Room for a good many at once: the memory is taken only as it is used.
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
  if (m_records.empty() || m_records.back().number != record) {
    if (header.nif.size() > kLongest || header.name.size() > kLongest || header.declarantNif.size() > kLongest)
      return false;
    if (m_records.empty()) Reserve();
    const std::string_view name = header.name;
    std::size_t kept = name.size();
    // Trailing blanks eight at a time, then one by one.
    while (kept >= 8 && byte_words::AllBlanks(name.substr(kept - 8, 8), 0)) kept -= 8;
    while (kept > 0 && name[kept - 1] == ' ') --kept;
    m_records.push_back({record, 0});
    to = PutText(to, header.nif);
    *to++ = static_cast<char>(name.size() - kept);
    to = PutText(to, name.substr(0, kept));
    to = PutText(to, header.declarantNif);
  }
  *to++ = static_cast<char>(mode);
  to = PutText(to, key);
  m_bytes.append(bytes, static_cast<std::size_t>(to - bytes));
  if (m_bytes.size() > UINT32_MAX) return false;
  m_records.back().end = static_cast<std::uint32_t>(m_bytes.size());
  return true;
}
