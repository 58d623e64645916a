// The byte scan of the data file: only printable bytes, CR and LF in equal
// numbers, and with CR LF line ends a whole number of 252-byte records.
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/filing_engine.h"

namespace {

// Large blocks keep the scan fast; the block size has no effect on the outcome.
constexpr std::size_t kBlockSize = 1 << 20;
constexpr std::int64_t kRecordBytes = 252;

class CFd {
 public:
  explicit CFd(int fd) : m_fd(fd) {}
  ~CFd() {
    if (m_fd >= 0) ::close(m_fd);
  }
  CFd(const CFd&) = delete;
  CFd& operator=(const CFd&) = delete;
  int get() const { return m_fd; }

 private:
  int m_fd;
};

// Reads up to `size` bytes; -1 when the read fails.
ssize_t ReadBlock(int fd, char* buf, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    ssize_t n = ::read(fd, buf + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(got);
}

}  // namespace

bool CFilingEngine::CheckDataFile(const std::string& path) {
  m_bCrLf = false;
  CFd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat st {};
  if (file.get() < 0 || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    ReportError("90006");
    return false;
  }
  const std::int64_t length = st.st_size;
  if (length == 0) {
    ReportError("90027");
    return false;
  }
  const std::size_t blockSize = length < static_cast<std::int64_t>(kBlockSize) ? static_cast<std::size_t>(length) : kBlockSize;
  std::unique_ptr<char[]> block(new (std::nothrow) char[blockSize]);
  if (!block) {
    ReportError("90011");
    return false;
  }

  std::int64_t crs = 0, lfs = 0, eofBytes = 0, offset = 0;
  bool crPending = false;  // the last byte of the previous block was a CR
  for (;;) {
    ssize_t n = ReadBlock(file.get(), block.get(), blockSize);
    if (n < 0) {
      ReportError("DAT001");
      return false;
    }
    const char* b = block.get();
    for (ssize_t i = 0; i < n; ++i) {
      unsigned char c = static_cast<unsigned char>(b[i]);
      if (crPending) {
        if (c == '\n') m_bCrLf = true;
        crPending = false;
      }
      if (c >= 0x20) continue;
      if (c == '\r') {
        ++crs;
        if (!m_bCrLf) crPending = true;
      } else if (c == '\n') {
        ++lfs;
      } else if (c == 0x1A && offset + i + 1 == length) {
        // An end-of-file byte is accepted only as the very last byte: anywhere
        // else it would hide the rest of the file from the text-mode passes.
        ++eofBytes;
      } else {
        ReportError("90022");
        return false;
      }
    }
    offset += n;
    if (static_cast<std::size_t>(n) < blockSize || offset >= length) break;
  }
  if (crs != lfs) {
    ReportError("ERRTAM");
    return false;
  }
  if (m_bCrLf && (length - eofBytes) % kRecordBytes != 0) {
    ReportError("90023");
    return false;
  }
  return true;
}
