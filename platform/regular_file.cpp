#include "platform/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Opens the path and keeps the descriptor only when it is a regular file;
// -1 with errno set otherwise (EINVAL for a file that is not regular).
int OpenRegular(CFileCalls& calls, const std::string& path, int flags, unsigned mode, std::int64_t* length = nullptr) {
  const int fd = calls.Open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode);
  if (fd < 0) return -1;
  struct stat st {};
  const bool known = calls.Fstat(fd, &st) == 0;
  if (!known || !S_ISREG(st.st_mode)) {
    const int error = known ? EINVAL : errno;
    calls.Close(fd);
    errno = error;
    return -1;
  }
  if (length) *length = st.st_size;
  return fd;
}

// Makes the name anew for writing. A regular file standing there goes
// first: a hard link in its place loses only this name, and the file it
// shares with another name keeps its bytes. One that could not be opened for
// writing counts as a file that cannot be created, as it did when outputs
// were truncated in place. Another process that makes the same name in
// between (a run sharing the directory) loses it as if it had come first.
int CreateNew(CFileCalls& calls, const std::string& path, int flags, unsigned mode) {
  constexpr int kAttempts = 8;
  for (int attempt = 1;; ++attempt) {
    struct stat st {};
    if (calls.Lstat(path.c_str(), &st) == 0) {
      if (!S_ISREG(st.st_mode)) {
        errno = EINVAL;
        return -1;
      }
      // A name another process removed meanwhile is simply absent now.
      if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        if (errno == ENOENT && attempt < kAttempts) continue;
        return -1;
      }
      if (calls.Unlink(path.c_str()) != 0 && errno != ENOENT) return -1;
    } else if (errno != ENOENT) {
      return -1;
    }
    const int fd = OpenRegular(calls, path, flags | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY, mode);
    if (fd >= 0 || errno != EEXIST || attempt == kAttempts) return fd;
  }
}

// The one write loop: `writeSome` writes from the front of what is left
// and answers how many bytes it took, as write(2) does.
template <class WriteSome>
bool WriteEvery(std::string_view bytes, WriteSome writeSome) {
  while (!bytes.empty()) {
    const ssize_t n = writeSome(bytes);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

bool WriteAllBytes(CFileCalls& calls, int fd, std::string_view bytes) {
  return WriteEvery(bytes, [&](std::string_view rest) { return calls.Write(fd, rest.data(), rest.size()); });
}

int CreateNewRegularFile(const std::string& path, int flags, unsigned mode) {
  return CreateNew(CFileCalls::System(), path, flags, mode);
}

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

bool CRegularFile::CreateAnew(const std::string& path) {
  Close();
  m_error = 0;
  m_fd = CreateNew(*m_calls, path, O_WRONLY, 0666);
  return m_fd >= 0 || Fail();
}

bool CRegularFile::OpenToAppend(const std::string& path) {
  Close();
  m_error = 0;
  // A device or a FIFO is not even opened: opening some devices already acts.
  struct stat st {};
  if (path.empty()) return FailWith(ENOENT);
  if (m_calls->Lstat(path.c_str(), &st) != 0) return Fail();
  if (!S_ISREG(st.st_mode)) return FailWith(EINVAL);
  m_fd = OpenRegular(*m_calls, path, O_WRONLY | O_APPEND | O_NOFOLLOW | O_NOCTTY, 0);
  return m_fd >= 0 || Fail();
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
  const bool written = WriteEvery(bytes, [&](std::string_view rest) {
    const ssize_t n = m_calls->Pwrite(m_fd, rest.data(), rest.size(), offset);
    if (n > 0) offset += n;
    return n;
  });
  return written || Fail();
}

bool CRegularFile::Write(std::string_view bytes) {
  if (m_fd < 0) return FailWith(EBADF);
  return WriteAllBytes(*m_calls, m_fd, bytes) || Fail();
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

}  // namespace platform
