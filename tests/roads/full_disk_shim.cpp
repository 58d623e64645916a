// Preloaded into a program under test (LD_PRELOAD), this makes one directory
// behave like a full disk: every write of at least one byte to a file below
// the directory named by FORM847_FULL_DISK fails with ENOSPC. Files there can
// still be created, truncated and deleted, as on a real full disk.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

using WriteFunction = ssize_t (*)(int, const void*, size_t);

bool IsOnTheFullDisk(int fd) {
  const char* full = std::getenv("FORM847_FULL_DISK");
  if (!full || !*full || fd < 0) return false;
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  char target[4096];
  ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
  if (n <= 0) return false;
  return std::strncmp(target, full, std::strlen(full)) == 0;
}

}  // namespace

extern "C" ssize_t write(int fd, const void* bytes, size_t count) {
  static WriteFunction realWrite = reinterpret_cast<WriteFunction>(dlsym(RTLD_NEXT, "write"));
  if (count > 0 && IsOnTheFullDisk(fd)) {
    errno = ENOSPC;
    return -1;
  }
  return realWrite(fd, bytes, count);
}
