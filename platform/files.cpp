#include "platform/files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/regular_file.h"

namespace platform {

namespace {

// Opens an output without following a link and without blocking on a FIFO,
// and makes sure that what was opened is a regular file. Nothing is
// truncated here: a name that turns out to be something else is left as it
// was. Names that stand for a device or a FIFO are not even opened, since
// opening some devices already acts.
int OpenOutput(const std::string& path, int flags) {
  if (path.empty() || !IsRegularOrAbsent(path)) return -1;
  return OpenRegularFile(path, flags | O_WRONLY | O_NOFOLLOW | O_NOCTTY, 0666);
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
  m_fd = append ? OpenOutput(path, O_APPEND) : CreateNewRegularFile(path);
  if (m_fd < 0) return false;
  m_path = path;
  return true;
}

bool CWriteFile::Write(std::string_view bytes) {
  if (m_fd < 0 || m_failed) return false;
  if (!WriteAll(m_fd, bytes)) m_failed = true;
  return !m_failed;
}

bool CWriteFile::Close() {
  if (m_fd >= 0) {
    if (::close(m_fd) != 0) m_failed = true;
    m_fd = -1;
  }
  return !m_failed;
}

}  // namespace platform
