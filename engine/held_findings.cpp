/*
 * Grows the buffer of held findings and writes record headers into it. Hold makes room for the
 * longest header and finding beforehand, so HoldHeader writes without checking the capacity.
 */
#include "engine/held_findings.h"

#include <algorithm>
#include <cstdint>

#include "engine/byte_words.h"

void CHeldFindings::Clear() {
  m_records.clear();
  m_records.shrink_to_fit();
  m_bytes.reset();
  m_size = m_capacity = 0;
}

bool CHeldFindings::Grow(std::size_t more) {
  // Room for a good many at once: the memory is taken only as it is used.
  if (more > UINT32_MAX - m_size) return false;  // the ends of the records are 32-bit
  // The first growth takes 1 MiB and later ones at least double it, up to the 32-bit limit, which
  // still fits `more` after the test above.
  const std::size_t capacity =
      std::min<std::size_t>(std::max({m_size + more, 2 * m_capacity, kBytesReserved}), UINT32_MAX);
  std::unique_ptr<char[]> bytes(new char[capacity]);
  if (m_size != 0) std::memcpy(bytes.get(), m_bytes.get(), m_size);
  m_bytes = std::move(bytes);
  m_capacity = capacity;
  return true;
}

bool CHeldFindings::HoldHeader(int record, const Header& header) {
  if (header.nif.size() > kLongest || header.name.size() > kLongest || header.declarantNif.size() > kLongest)
    return false;
  if (m_records.capacity() == 0) m_records.reserve(kRecordsReserved);
  // "ANA" and five blanks are held as 5, 3, "ANA"; ForEach restores the blanks.
  const std::size_t blanks = byte_words::TrailingBlanks(header.name);
  char* to = PutText(m_bytes.get() + m_size, header.nif);
  *to++ = static_cast<char>(blanks);
  to = PutText(to, header.name.substr(0, header.name.size() - blanks));
  to = PutText(to, header.declarantNif);
  // The end stays 0 until Hold has written the finding.
  m_records.push_back({record, 0});
  m_size = static_cast<std::size_t>(to - m_bytes.get());
  return true;
}
