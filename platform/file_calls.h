#pragma once
// The system calls behind CRegularFile, in one replaceable place, so that a
// test can make any of them fail the way a full disk, a read-only file or a
// failing device would.
#include <cstddef>
#include <sys/stat.h>
#include <sys/types.h>

namespace platform {

class CFileCalls {
 public:
  virtual ~CFileCalls() = default;
  // Each behaves as its system call: -1 with errno set on failure.
  virtual int Open(const char* path, int flags, mode_t mode);
  virtual int Lstat(const char* path, struct stat* st);
  virtual int Unlink(const char* path);
  virtual int Fstat(int fd, struct stat* st);
  virtual int Ftruncate(int fd, off_t length);
  virtual ssize_t Pread(int fd, void* buf, std::size_t size, off_t offset);
  virtual ssize_t Pwrite(int fd, const void* buf, std::size_t size, off_t offset);
  virtual ssize_t Write(int fd, const void* buf, std::size_t size);
  virtual int Fsync(int fd);
  virtual int Close(int fd);

  // The calls of the system itself.
  static CFileCalls& System();
};

}  // namespace platform
