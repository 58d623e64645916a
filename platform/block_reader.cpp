/*
 * Serves reads from a file descriptor or from bytes in memory through one position and one failure
 * flag. An open descriptor selects the system calls; otherwise ReadAt copies out of m_bytes.
 * Opening allocates nothing, so Allocate has to succeed before a read delivers data: with a
 * capacity of 0, ReadAt returns 0.
 */
#include "platform/block_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "platform/regular_file.h"

namespace platform {

namespace {
constexpr std::size_t kPageSize = 4096;
static_assert(CBlockReader::kPorch % kPageSize == 0);
}  // namespace

void CBlockReader::FreeBuffer::operator()(char* p) const { std::free(p); }

CBlockReader::~CBlockReader() { Close(); }

bool CBlockReader::Open(const std::string& path) {
  Close();
  m_fd = OpenRegularFile(path, O_RDONLY, 0, &m_length);
  if (m_fd < 0) return false;
  m_pos = 0;
  m_failed = false;
  return true;
}

void CBlockReader::OpenBytes(std::string_view bytes) {
  Close();
  // Never null, so that empty content is open too.
  m_bytes = bytes.data() ? bytes : std::string_view("", 0);
  m_length = static_cast<std::int64_t>(bytes.size());
  m_pos = 0;
  m_failed = false;
}

void CBlockReader::Close() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
  m_bytes = {};
  // The buffer goes with the file: a run that ran out of memory has it
  // back for its report.
  m_buf.reset();
  m_capacity = 0;
}

bool CBlockReader::Allocate(std::size_t size) {
  if (size <= m_capacity) return true;
  // 5000 bytes round up to 8192; with the porch that makes 12288, still a multiple of the
  // alignment. A buffer that grows is replaced without copying, so bytes kept in the old porch are
  // gone.
  const std::size_t rounded = (size + kPageSize - 1) / kPageSize * kPageSize;
  char* p = static_cast<char*>(std::aligned_alloc(kPageSize, kPorch + rounded));
  if (!p) return false;
  m_buf.reset(p);
  m_capacity = rounded;
  return true;
}

std::size_t CBlockReader::ReadAt(std::size_t offset, std::size_t size) {
  if (!IsOpen() || m_failed || offset >= m_capacity) return 0;
  if (size > m_capacity - offset) size = m_capacity - offset;
  char* dest = Buffer() + offset;
  if (m_fd < 0) {
    // Seek accepts a position past the end. The clamp keeps the subtraction below from wrapping,
    // and such a read returns 0.
    const std::size_t at = static_cast<std::size_t>(std::min(m_pos, m_length));
    const std::size_t got = std::min(size, m_bytes.size() - at);
    std::memcpy(dest, m_bytes.data() + at, got);
    m_pos += static_cast<std::int64_t>(got);
    return got;
  }
  std::size_t got = 0;
  while (got < size) {
    ssize_t n = ::read(m_fd, dest + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // The failure sticks: later reads return 0 until a file or bytes are opened successfully
      // again.
      m_failed = true;
      return 0;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  m_pos += static_cast<std::int64_t>(got);
  return got;
}

std::string_view CBlockReader::Read(std::size_t size) {
  const std::size_t n = ReadAt(0, size);
  return std::string_view(Buffer(), n);
}

bool CBlockReader::Seek(std::int64_t offset) {
  if (!IsOpen() || offset < 0) return false;
  if (m_fd >= 0 && ::lseek(m_fd, offset, SEEK_SET) < 0) {
    m_failed = true;
    return false;
  }
  m_pos = offset;
  return true;
}

}  // namespace platform
