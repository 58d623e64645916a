// Preloaded into a program under test (LD_PRELOAD), this injects the faults
// the environment asks for; without them every call is passed on unchanged.
//
// A full disk: every write of at least one byte to a file below the directory
// FORM847_FULL_DISK fails with ENOSPC. Files there can still be created,
// truncated and deleted, as on a real full disk.
//
// A failing read (EIO) of one file:
//   FORM847_FAIL_FILE   the file, by the end of its path ("/filing.txt")
//   FORM847_FAIL_SWEEP  which sweep over the file fails: a read at offset 0
//                       starts the next sweep, counted from 1
//   FORM847_FAIL_AT     the first read of that sweep at or after this offset
//                       fails, and every read of the file after it
//   FORM847_FAIL_MARK   a file created when the fault was injected
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tests/support/descriptor_path.h"

namespace {

using ReadFunction = ssize_t (*)(int, void*, size_t);
using WriteFunction = ssize_t (*)(int, const void*, size_t);

int g_sweeps = 0;
bool g_failing = false;

bool IsOnTheFullDisk(int fd) {
  const char* full = std::getenv("FORM847_FULL_DISK");
  char path[4096];
  return full && *full && PathOf(fd, path) && std::strncmp(path, full, std::strlen(full)) == 0;
}

bool IsTheFailingFile(int fd) {
  const char* suffix = std::getenv("FORM847_FAIL_FILE");
  char path[4096];
  if (!suffix || !PathOf(fd, path)) return false;
  const std::size_t n = std::strlen(path), len = std::strlen(suffix);
  return n >= len && std::strcmp(path + n - len, suffix) == 0;
}

long EnvNumber(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::strtol(v, nullptr, 10) : 0;
}

void Mark() {
  const char* mark = std::getenv("FORM847_FAIL_MARK");
  if (!mark) return;
  const int fd = ::open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
}

}  // namespace

extern "C" ssize_t read(int fd, void* bytes, size_t count) {
  static const ReadFunction realRead = reinterpret_cast<ReadFunction>(dlsym(RTLD_NEXT, "read"));
  if (IsTheFailingFile(fd)) {
    const off_t pos = ::lseek(fd, 0, SEEK_CUR);
    if (pos == 0) ++g_sweeps;
    if (!g_failing && g_sweeps == EnvNumber("FORM847_FAIL_SWEEP") && pos >= EnvNumber("FORM847_FAIL_AT")) {
      g_failing = true;
      Mark();
    }
    if (g_failing) {
      errno = EIO;
      return -1;
    }
  }
  return realRead(fd, bytes, count);
}

extern "C" ssize_t write(int fd, const void* bytes, size_t count) {
  static const WriteFunction realWrite = reinterpret_cast<WriteFunction>(dlsym(RTLD_NEXT, "write"));
  if (count > 0 && IsOnTheFullDisk(fd)) {
    errno = ENOSPC;
    return -1;
  }
  return realWrite(fd, bytes, count);
}
