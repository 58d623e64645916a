#include "platform/text_reader.h"

#include <cstring>

namespace platform {

namespace {
constexpr char kEndOfFile = '\x1A';
}  // namespace

bool CTextReader::Open(const std::string& path, std::size_t blockSize) {
  m_outOfMemory = false;
  return m_file.Open(path) && Start(blockSize);
}

bool CTextReader::Start(std::size_t blockSize) {
  m_outOfMemory = false;
  // A small file needs no large buffer; one that grows after the opening is
  // read in more blocks.
  const std::int64_t length = m_file.Length();
  if (length >= 0 && static_cast<std::uint64_t>(length) < blockSize)
    blockSize = length > 0 ? static_cast<std::size_t>(length) : 1;
  if (!m_file.Allocate(blockSize)) {
    m_file.Close();
    m_outOfMemory = true;
    return false;
  }
  m_pos = m_len = 0;
  m_bufPos = 0;
  m_eof = false;
  return true;
}

bool CTextReader::Fill() {
  if (m_eof || !m_file.IsOpen()) return false;
  // Taken before the read moves the file on, so that m_bufPos plus m_pos stays the raw offset Tell
  // answers.
  m_bufPos = m_file.Tell();
  m_pos = 0;
  m_len = m_file.Read().size();
  if (m_len == 0) m_eof = true;
  return m_len > 0;
}

bool CTextReader::ReadLine(std::string& line, std::size_t limit) {
  // Room for the limit, one CR that a following LF drops, and one character
  // more to show that the line is too long.
  return Scan(line, limit < kNoLimit ? limit + 2 : kNoLimit, false);
}

bool CTextReader::ReadLineCut(std::string& line, std::size_t limit) {
  // Room for the limit and one CR that a following LF drops.
  const bool read = Scan(line, limit < kNoLimit ? limit + 1 : kNoLimit, true);
  if (line.size() > limit) line.resize(limit);
  return read;
}

bool CTextReader::Scan(std::string& line, std::size_t keep, bool passOverRest) {
  line.clear();
  for (;;) {
    if (m_pos == m_len && !Fill()) break;
    const char* start = m_file.Buffer() + m_pos;
    std::size_t avail = m_len - m_pos;
    const char* nl = static_cast<const char*>(std::memchr(start, '\n', avail));
    std::size_t chunk = nl ? static_cast<std::size_t>(nl - start) : avail;
    const char* sub = static_cast<const char*>(std::memchr(start, kEndOfFile, chunk));
    if (sub) {
      chunk = static_cast<std::size_t>(sub - start);
      nl = nullptr;
    }
    const std::size_t room = keep - line.size();
    if (chunk > room && !passOverRest) {
      // Too long: stop inside the line.
      line.append(start, room);
      m_pos += room;
      return true;
    }
    line.append(start, chunk > room ? room : chunk);
    m_pos += chunk;
    if (sub) {
      // Text mode stops at the end-of-file byte: nothing after it is read.
      m_eof = true;
      m_len = m_pos;
      return !line.empty();
    }
    if (nl) {
      ++m_pos;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return true;
    }
  }
  return !line.empty() && !Failed();
}

bool CTextReader::ReadLine(std::string_view& line, std::string& storage, std::size_t limit) {
  const std::size_t keep = limit < kNoLimit ? limit + 2 : kNoLimit;
  if (m_pos < m_len) {
    const char* start = m_file.Buffer() + m_pos;
    const std::size_t avail = m_len - m_pos;
    const char* nl = static_cast<const char*>(std::memchr(start, '\n', avail));
    const std::size_t chunk = nl ? static_cast<std::size_t>(nl - start) : avail;
    if (nl && chunk <= keep && !std::memchr(start, kEndOfFile, chunk)) {
      m_pos += chunk + 1;
      line = std::string_view(start, chunk > 0 && start[chunk - 1] == '\r' ? chunk - 1 : chunk);
      return true;
    }
  }
  // Nothing has been consumed yet, so the copying overload starts at the same byte.
  const bool read = ReadLine(storage, limit);
  line = storage;
  return read;
}

bool CTextReader::Seek(std::int64_t offset) {
  if (!m_file.Seek(offset)) return false;
  m_bufPos = offset;
  m_pos = m_len = 0;
  m_eof = false;
  return true;
}

}  // namespace platform
