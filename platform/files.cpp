#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/regular_file.h"

namespace platform {

namespace {

// Opens an existing output without following a link and without blocking on
// a FIFO, and makes sure that what was opened is a regular file. Names that
// stand for a device or a FIFO are not even opened, since opening some
// devices already acts.
int OpenOutput(const std::string& path, int flags, int access = O_WRONLY) {
  if (path.empty() || !IsRegularOrAbsent(path)) return -1;
  return OpenRegularFile(path, flags | access | O_NOFOLLOW | O_NOCTTY, 0666);
}

// Every byte of a pread or pwrite, retried when interrupted or short.
template <class Call, class Byte>
bool WholeAt(Call call, int fd, Byte* bytes, std::size_t size, std::int64_t offset) {
  while (size > 0) {
    const ssize_t n = call(fd, bytes, size, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
    offset += n;
  }
  return true;
}

}  // namespace

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool IsRegularOrAbsent(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) return S_ISREG(st.st_mode);
  return errno == ENOENT;
}

bool CreateEmptyFile(const std::string& path) { return WriteWholeFile(path, {}); }

bool WriteWholeFile(const std::string& path, std::string_view bytes) {
  CWriteFile file;
  bool ok = file.Create(path);
  if (!ok) return false;
  ok = file.Write(bytes);
  ok = file.Close() && ok;
  if (!ok) DeleteFileQuietly(path);
  return ok;
}

void DeleteFileQuietly(const std::string& path) {
  if (!path.empty() && IsRegularOrAbsent(path)) ::unlink(path.c_str());
}

bool CanOpenForReading(const std::string& path) {
  // A device is not opened at all: opening some of them already acts.
  struct stat named {};
  if (::stat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return false;
  const int fd = OpenRegularFile(path, O_RDONLY);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

CWriteFile::~CWriteFile() { Close(); }

bool CWriteFile::Create(const std::string& path) { return Open(path, false); }

bool CWriteFile::OpenToAppend(const std::string& path) { return Open(path, true); }

bool CWriteFile::Open(const std::string& path, bool append) {
  Close();
  m_failed = false;
  // A file appended to is read back where bytes are put in before its end.
  m_fd = append ? OpenOutput(path, O_APPEND, O_RDWR) : -1;
  m_readable = m_fd >= 0;
  if (m_fd < 0) m_fd = append ? OpenOutput(path, O_APPEND) : CreateNewRegularFile(path);
  if (m_fd < 0) return false;
  m_path = path;
  return true;
}

bool CWriteFile::Write(std::string_view bytes) {
  if (m_fd < 0 || m_failed) return false;
  if (!WriteAll(m_fd, bytes)) m_failed = true;
  return !m_failed;
}

std::int64_t CWriteFile::Size() const {
  struct stat st {};
  if (m_fd < 0 || ::fstat(m_fd, &st) != 0) return -1;
  return static_cast<std::int64_t>(st.st_size);
}

bool CWriteFile::TruncateTo(std::int64_t size) {
  if (m_fd < 0 || size < 0 || size > Size() || ::ftruncate(m_fd, static_cast<off_t>(size)) != 0) return false;
  m_failed = false;
  return true;
}

bool CWriteFile::InsertAt(std::int64_t offset, std::string_view bytes) {
  const std::int64_t size = Size();
  if (m_fd < 0 || m_failed || !m_readable || offset < 0 || size < offset) return false;
  if (bytes.empty()) return true;
  // Writes at offsets: appending is off while the bytes after `offset` move.
  const int flags = ::fcntl(m_fd, F_GETFL);
  if (flags < 0 || ::fcntl(m_fd, F_SETFL, flags & ~O_APPEND) != 0) {
    m_failed = true;
    return false;
  }
  const auto shift = static_cast<std::int64_t>(bytes.size());
  std::string block(std::size_t{1} << 20, '\0');
  bool ok = true;
  // From the end back, so that no byte is overwritten before it has moved.
  for (std::int64_t end = size; ok && end > offset;) {
    const auto n =
        static_cast<std::size_t>(std::min<std::int64_t>(end - offset, static_cast<std::int64_t>(block.size())));
    const std::int64_t from = end - static_cast<std::int64_t>(n);
    ok = WholeAt(::pread, m_fd, block.data(), n, from) && WholeAt(::pwrite, m_fd, block.data(), n, from + shift);
    end = from;
  }
  ok = ok && WholeAt(::pwrite, m_fd, bytes.data(), bytes.size(), offset);
  if (::fcntl(m_fd, F_SETFL, flags) != 0) ok = false;
  if (!ok) m_failed = true;
  return ok;
}

bool CWriteFile::Close() {
  if (m_fd >= 0) {
    if (::close(m_fd) != 0) m_failed = true;
    m_fd = -1;
  }
  return !m_failed;
}

}  // namespace platform
