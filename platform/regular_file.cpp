#include "platform/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CRegularFile::~CRegularFile() {
  if (m_fd >= 0) ::close(m_fd);
}

int OpenRegularFile(const std::string& path, int flags, unsigned mode) {
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool CRegularFile::OpenExisting(const std::string& path, bool writable) {
  Close();
  m_fd = OpenRegularFile(path, writable ? O_RDWR | O_NOFOLLOW : O_RDONLY);
  return m_fd >= 0;
}

bool CRegularFile::CreateOrTruncate(const std::string& path) {
  Close();
  // No O_TRUNC: the file is emptied only once it is known to be a regular one.
  m_fd = OpenRegularFile(path, O_WRONLY | O_CREAT | O_NOFOLLOW, 0666);
  if (m_fd < 0) return false;
  if (::ftruncate(m_fd, 0) == 0) return true;
  Close();
  return false;
}

bool CRegularFile::ReadAt(std::int64_t offset, std::size_t size, std::string& bytes) {
  bytes.assign(size, '\0');
  std::size_t done = 0;
  while (m_fd >= 0 && done < size) {
    ssize_t n = ::pread(m_fd, bytes.data() + done, size - done, offset + static_cast<std::int64_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    if (n == 0) {
      bytes.resize(done);
      return true;
    }
    done += static_cast<std::size_t>(n);
  }
  if (done == size) return true;
  bytes.clear();
  return false;
}

bool CRegularFile::WriteAt(std::int64_t offset, std::string_view bytes) {
  while (m_fd >= 0 && !bytes.empty()) {
    ssize_t n = ::pwrite(m_fd, bytes.data(), bytes.size(), offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
  return m_fd >= 0;
}

bool CRegularFile::Write(std::string_view bytes) {
  while (m_fd >= 0 && !bytes.empty()) {
    ssize_t n = ::write(m_fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return m_fd >= 0;
}

bool CRegularFile::Close() {
  if (m_fd < 0) return false;
  const int fd = m_fd;
  m_fd = -1;
  return ::close(fd) == 0;
}
