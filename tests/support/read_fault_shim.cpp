// A preloaded library that makes reads of one file fail with EIO, for tests
// that run a program as its callers do. The environment says where:
//   FORM847_FAIL_FILE   the file, by the end of its path ("/filing.txt")
//   FORM847_FAIL_SWEEP  which sweep over the file fails: a read at offset 0
//                       starts the next sweep, counted from 1
//   FORM847_FAIL_AT     the first read of that sweep at or after this offset
//                       fails, and every read of the file after it
//   FORM847_FAIL_MARK   a file created when the fault was injected
// Without FORM847_FAIL_FILE every read is passed on unchanged.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using ReadFn = ssize_t (*)(int, void*, size_t);

int g_sweeps = 0;
bool g_failing = false;

bool IsTarget(int fd, const char* suffix) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char path[4096];
  const ssize_t n = ::readlink(link, path, sizeof path - 1);
  if (n <= 0) return false;
  path[n] = '\0';
  const std::size_t len = std::strlen(suffix);
  return static_cast<std::size_t>(n) >= len && std::strcmp(path + n - len, suffix) == 0;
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

extern "C" ssize_t read(int fd, void* buf, size_t count) {
  static const ReadFn real = reinterpret_cast<ReadFn>(dlsym(RTLD_NEXT, "read"));
  const char* file = std::getenv("FORM847_FAIL_FILE");
  if (file && IsTarget(fd, file)) {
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
  return real(fd, buf, count);
}
