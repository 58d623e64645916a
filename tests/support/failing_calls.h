#pragma once
// System calls of which one fails the way a full disk, a read-only file or a
// failing device would, for tests of what a failure reports and leaves.
#include <cerrno>

#include "platform/file_calls.h"

// Makes the k-th call of one kind fail with the given errno, doing nothing;
// with `andLater` every later call of that kind fails too.
class FailingCalls : public platform::CFileCalls {
 public:
  enum Kind { kNone, kOpen, kWrite, kFsync, kClose };
  FailingCalls(Kind kind = kNone, int k = 0, int error = 0, bool andLater = false)
      : m_kind(kind), m_k(k), m_error(error), m_andLater(andLater) {}

  int Open(const char* path, int flags, mode_t mode) override {
    return Hit(kOpen) ? -1 : platform::CFileCalls::Open(path, flags, mode);
  }
  ssize_t Pwrite(int fd, const void* buf, std::size_t size, off_t offset) override {
    return Hit(kWrite) ? -1 : platform::CFileCalls::Pwrite(fd, buf, size, offset);
  }
  ssize_t Write(int fd, const void* buf, std::size_t size) override {
    return Hit(kWrite) ? -1 : platform::CFileCalls::Write(fd, buf, size);
  }
  int Fsync(int fd) override { return Hit(kFsync) ? -1 : platform::CFileCalls::Fsync(fd); }
  int Close(int fd) override {
    if (!Hit(kClose)) return platform::CFileCalls::Close(fd);
    platform::CFileCalls::Close(fd);  // the descriptor goes all the same, as close(2) does
    errno = m_error;
    return -1;
  }

  // While false, no call fails and none is counted.
  bool armed = true;

 private:
  bool Hit(Kind kind) {
    if (!armed || kind != m_kind) return false;
    ++m_count;
    if (m_count != m_k && !(m_andLater && m_count > m_k)) return false;
    errno = m_error;
    return true;
  }

  Kind m_kind;
  int m_k;
  int m_error;
  bool m_andLater;
  int m_count = 0;
};
