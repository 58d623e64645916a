/*
 * Files are opened without blocking, checked through the descriptor, and then read and written
 * through it. CRegularFile holds one descriptor in m_fd, which is -1 while closed, and opening
 * another file closes the current one first. A failed open, read, write, flush or close of an open
 * file goes through Fail, which keeps errno in m_error for Error().
 */
#include "platform/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens the path and keeps the descriptor only when it is a regular file;
// -1 with errno set otherwise (EINVAL for a file that is not regular).
int OpenRegular(CFileCalls& calls, const std::string& path, int flags, unsigned mode,
                std::int64_t* length = nullptr) {
  // Without O_NONBLOCK, opening a FIFO for reading would wait for a writer. The type is then
  // checked on the descriptor, so the file checked is the file kept even if the path is replaced
  // in between.
  const int fd = calls.Open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode);
  if (fd < 0) return -1;
  struct stat st {};
  const bool known = calls.Fstat(fd, &st) == 0;
  if (!known || !S_ISREG(st.st_mode)) {
    // Close may change errno, so the reason is saved first and put back afterwards.
    const int error = known ? EINVAL : errno;
    calls.Close(fd);
    errno = error;
    return -1;
  }
  if (length) *length = st.st_size;
  return fd;
}

}  // namespace

int OpenRegularFile(const std::string& path, int flags, unsigned mode, std::int64_t* length) {
  return OpenRegular(CFileCalls::System(), path, flags, mode, length);
}

CRegularFile::~CRegularFile() {
  if (m_fd >= 0) m_calls->Close(m_fd);
}

bool CRegularFile::Fail() {
  // Must directly follow the failed call, while errno is still its own. A zero errno becomes EIO,
  // so that Error() is not 0 after a failure.
  m_error = errno ? errno : EIO;
  return false;
}

bool CRegularFile::OpenExisting(const std::string& path, bool writable) {
  Close();
  m_error = 0;
  m_fd = OpenRegular(*m_calls, path, writable ? O_RDWR | O_NOFOLLOW : O_RDONLY, 0);
  return m_fd >= 0 || Fail();
}

bool CRegularFile::CreateOrTruncate(const std::string& path) {
  Close();
  m_error = 0;
  // No O_TRUNC: the file is emptied only once it is known to be a regular one.
  m_fd = OpenRegular(*m_calls, path, O_WRONLY | O_CREAT | O_NOFOLLOW, 0666);
  if (m_fd < 0) return Fail();
  if (m_calls->Ftruncate(m_fd, 0) == 0) return true;
  Fail();
  // Close overwrites m_error if it fails too, so the truncation error is kept across it.
  const int error = m_error;
  Close();
  m_error = error;
  return false;
}

bool CRegularFile::ReadAt(std::int64_t offset, std::size_t size, std::string& bytes) {
  bytes.assign(size, '\0');
  std::size_t done = 0;
  // Set in advance for a file that is not open: the loop is skipped and Fail reports EBADF. A read
  // of 0 bytes succeeds even then.
  errno = EBADF;
  while (m_fd >= 0 && done < size) {
    ssize_t n = m_calls->Pread(m_fd, bytes.data() + done, size - done, offset + static_cast<std::int64_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    // End of file is a success with fewer bytes: 100 bytes asked at offset 950 of a 1000-byte file
    // leave 50.
    if (n == 0) {
      bytes.resize(done);
      return true;
    }
    done += static_cast<std::size_t>(n);
  }
  if (done == size) return true;
  bytes.clear();
  return Fail();
}

bool CRegularFile::WriteAt(std::int64_t offset, std::string_view bytes) {
  if (m_fd < 0) return FailWith(EBADF);
  while (!bytes.empty()) {
    ssize_t n = m_calls->Pwrite(m_fd, bytes.data(), bytes.size(), offset);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fail();
    // A write that takes nothing would repeat forever, so it counts as an I/O error.
    if (n == 0) return FailWith(EIO);
    bytes.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
  return true;
}

bool CRegularFile::Write(std::string_view bytes) {
  if (m_fd < 0) return FailWith(EBADF);
  while (!bytes.empty()) {
    ssize_t n = m_calls->Write(m_fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fail();
    if (n == 0) return FailWith(EIO);
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool CRegularFile::Flush() {
  if (m_fd < 0) return FailWith(EBADF);
  return m_calls->Fsync(m_fd) == 0 || Fail();
}

bool CRegularFile::Close() {
  if (m_fd < 0) return false;
  const int fd = m_fd;
  // Forgotten before the close, even a failing one: Linux has released the number by then, and
  // closing it again could hit another file.
  m_fd = -1;
  return m_calls->Close(fd) == 0 || Fail();
}
