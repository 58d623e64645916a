/*
 * Hands each call to the system with its arguments, result and errno untouched, so retrying after
 * an interruption or a short transfer is left to the caller.
 */
#include "platform/file_calls.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

int CFileCalls::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
int CFileCalls::Lstat(const char* path, struct stat* st) { return ::lstat(path, st); }
int CFileCalls::Unlink(const char* path) { return ::unlink(path); }
int CFileCalls::Fstat(int fd, struct stat* st) { return ::fstat(fd, st); }
int CFileCalls::Ftruncate(int fd, off_t length) { return ::ftruncate(fd, length); }
ssize_t CFileCalls::Pread(int fd, void* buf, std::size_t size, off_t offset) { return ::pread(fd, buf, size, offset); }
ssize_t CFileCalls::Pwrite(int fd, const void* buf, std::size_t size, off_t offset) {
  return ::pwrite(fd, buf, size, offset);
}
ssize_t CFileCalls::Write(int fd, const void* buf, std::size_t size) { return ::write(fd, buf, size); }
int CFileCalls::Fsync(int fd) { return ::fsync(fd); }
int CFileCalls::Close(int fd) { return ::close(fd); }

// One instance, built on first use and shared by everyone who asks. It holds no data of its own,
// so sharing it needs no coordination.
CFileCalls& CFileCalls::System() {
  static CFileCalls calls;
  return calls;
}

}  // namespace platform
