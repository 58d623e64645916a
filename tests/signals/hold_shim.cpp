// Preloaded into a program under test (LD_PRELOAD), this holds the run at
// one step until a signal ends it; without its variables every call is passed
// on unchanged.
//
//   FORM847_HOLD_READ   a file, by the end of its path: the run holds at the
//                       first read of it once FORM847_HOLD_AFTER exists
//   FORM847_HOLD_AFTER  a file whose existence starts that hold (the flag
//                       file: the run is past its set-up)
//   FORM847_HOLD_TEMP   a name prefix: the run holds at the first read back
//                       (pread) of a file whose name begins with it, which
//                       the run made and wrote (a barcode symbol's file,
//                       the print file)
//   FORM847_HOLD_MARK   a file created when the run holds
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tests/support/descriptor_path.h"

namespace {

using ReadFunction = ssize_t (*)(int, void*, size_t);
using PreadFunction = ssize_t (*)(int, void*, size_t, off_t);

bool EndsWith(const char* text, const char* suffix) {
  const std::size_t n = std::strlen(text), len = std::strlen(suffix);
  return n >= len && std::strcmp(text + n - len, suffix) == 0;
}

bool IsTheHeldRead(int fd) {
  const char* suffix = std::getenv("FORM847_HOLD_READ");
  const char* after = std::getenv("FORM847_HOLD_AFTER");
  char path[4096];
  return suffix && after && ::access(after, F_OK) == 0 && PathOf(fd, path) && EndsWith(path, suffix);
}

bool IsTheHeldTempFile(int fd) {
  const char* prefix = std::getenv("FORM847_HOLD_TEMP");
  char path[4096];
  if (!prefix || !*prefix || !PathOf(fd, path)) return false;
  const char* name = std::strrchr(path, '/');
  return name && std::strncmp(name + 1, prefix, std::strlen(prefix)) == 0;
}

[[noreturn]] void Hold() {
  if (const char* mark = std::getenv("FORM847_HOLD_MARK")) {
    const int fd = ::open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
  }
  for (;;) ::pause();
}

}  // namespace

extern "C" ssize_t read(int fd, void* bytes, size_t count) {
  static const ReadFunction realRead = reinterpret_cast<ReadFunction>(dlsym(RTLD_NEXT, "read"));
  if (IsTheHeldRead(fd)) Hold();
  return realRead(fd, bytes, count);
}

extern "C" ssize_t pread(int fd, void* bytes, size_t count, off_t offset) {
  static const PreadFunction realPread = reinterpret_cast<PreadFunction>(dlsym(RTLD_NEXT, "pread"));
  if (IsTheHeldTempFile(fd)) Hold();
  return realPread(fd, bytes, count, offset);
}
