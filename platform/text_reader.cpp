#include "platform/text_reader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr std::size_t kBufferSize = 1 << 20;
constexpr char kEndOfFile = '\x1A';
}  // namespace

CTextReader::~CTextReader() { Close(); }

bool CTextReader::Open(const std::string& path) {
  Close();
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  m_fd = fd;
  m_buf.resize(kBufferSize);
  m_pos = m_len = 0;
  m_bufPos = 0;
  m_eof = m_failed = false;
  return true;
}

void CTextReader::Close() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}

bool CTextReader::Fill() {
  if (m_eof || m_fd < 0) return false;
  m_bufPos += static_cast<std::int64_t>(m_len);
  m_pos = m_len = 0;
  for (;;) {
    ssize_t n = ::read(m_fd, m_buf.data(), m_buf.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) m_failed = true;
    if (n <= 0) {
      m_eof = true;
      return false;
    }
    m_len = static_cast<std::size_t>(n);
    return true;
  }
}

bool CTextReader::ReadLine(std::string& line) {
  line.clear();
  for (;;) {
    if (m_pos == m_len && !Fill()) break;
    const char* start = m_buf.data() + m_pos;
    std::size_t avail = m_len - m_pos;
    const char* nl = static_cast<const char*>(std::memchr(start, '\n', avail));
    std::size_t chunk = nl ? static_cast<std::size_t>(nl - start) : avail;
    const char* sub = static_cast<const char*>(std::memchr(start, kEndOfFile, chunk));
    if (sub) {
      // Text mode stops at the end-of-file byte: nothing after it is read.
      line.append(start, static_cast<std::size_t>(sub - start));
      m_pos += static_cast<std::size_t>(sub - start);
      m_eof = true;
      m_len = m_pos;
      return !line.empty();
    }
    line.append(start, chunk);
    m_pos += chunk;
    if (nl) {
      ++m_pos;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return true;
    }
  }
  return !line.empty();
}

bool CTextReader::Seek(std::int64_t offset) {
  if (m_fd < 0 || offset < 0) return false;
  if (::lseek(m_fd, offset, SEEK_SET) < 0) return false;
  m_bufPos = offset;
  m_pos = m_len = 0;
  m_eof = false;
  return true;
}
