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
//
// A disk that fills up: with FORM847_FULL_AFTER as well, the files below
// FORM847_FULL_DISK take that many bytes in all (the write that crosses it
// is cut there) before every write fails.
//
// A killed run: once FORM847_KILL_AFTER bytes have gone to the file whose
// path ends in FORM847_KILL_FILE, the process is killed (SIGKILL) in the
// middle of the write that crosses it, after its bytes up to that count.
//
// A data file deleted while it is read: the file whose path ends in
// FORM847_REMOVE_FILE is deleted by its name at its first read at or after
// the offset FORM847_REMOVE_AT in the sweep FORM847_REMOVE_SWEEP, counted
// from 1: a read at offset 0 or before the read preceding it starts the next
// sweep. FORM847_FAIL_MARK is created then.
//
// Writes through write, pwrite and pwrite64 all take these faults.
//
// No thread can be started: with FORM847_NO_THREADS set, pthread_create
// fails with EAGAIN, as under a process limit.
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using ReadFunction = ssize_t (*)(int, void*, size_t);
using WriteFunction = ssize_t (*)(int, const void*, size_t);
using WriteAtFunction = ssize_t (*)(int, const void*, size_t, off_t);

int g_sweeps = 0;
bool g_failing = false;
int g_removeSweeps = 0;
bool g_removed = false;
off_t g_lastRemoveRead = 0;
long g_fullDiskBytes = 0;  // taken by the full disk so far
long g_killFileBytes = 0;  // written to the file of a killed run so far

// Puts the path an open descriptor names into `path`; false when it names none.
bool PathOf(int fd, char (&path)[4096]) {
  if (fd < 0) return false;
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = ::readlink(link, path, sizeof path - 1);
  if (n <= 0) return false;
  path[n] = '\0';
  return true;
}

bool IsOnTheFullDisk(int fd) {
  const char* full = std::getenv("FORM847_FULL_DISK");
  char path[4096];
  return full && *full && PathOf(fd, path) && std::strncmp(path, full, std::strlen(full)) == 0;
}

// True when the descriptor names a file whose path ends as the variable says;
// `path` then holds it.
bool IsFileOf(const char* variable, int fd, char (&path)[4096]) {
  const char* suffix = std::getenv(variable);
  if (!suffix || !*suffix || !PathOf(fd, path)) return false;
  const std::size_t n = std::strlen(path), len = std::strlen(suffix);
  return n >= len && std::strcmp(path + n - len, suffix) == 0;
}

bool IsTheFailingFile(int fd) {
  char path[4096];
  return IsFileOf("FORM847_FAIL_FILE", fd, path);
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

// Deletes the data file by its name when the run reaches the point asked for.
void RemoveWhenDue(int fd) {
  char path[4096];
  if (g_removed || !IsFileOf("FORM847_REMOVE_FILE", fd, path)) return;
  const off_t pos = ::lseek(fd, 0, SEEK_CUR);
  if (pos == 0 || pos < g_lastRemoveRead) ++g_removeSweeps;
  g_lastRemoveRead = pos;
  if (g_removeSweeps == EnvNumber("FORM847_REMOVE_SWEEP") && pos >= EnvNumber("FORM847_REMOVE_AT")) {
    g_removed = true;
    ::unlink(path);
    Mark();
  }
}

// How many of `count` bytes a write to fd may write before its fault, or -1
// when it fails at once (errno set); `count` when no fault applies. A write
// past which the run is killed kills it once the bytes before are written
// (by `finish`).
template <class Finish>
ssize_t WriteFault(int fd, size_t count, Finish finish) {
  if (count == 0) return static_cast<ssize_t>(count);
  if (IsOnTheFullDisk(fd)) {
    const char* after = std::getenv("FORM847_FULL_AFTER");
    const long room = after && *after ? EnvNumber("FORM847_FULL_AFTER") - g_fullDiskBytes : 0;
    if (room <= 0) {
      errno = ENOSPC;
      return -1;
    }
    const size_t n = static_cast<size_t>(room) < count ? static_cast<size_t>(room) : count;
    g_fullDiskBytes += static_cast<long>(n);
    return static_cast<ssize_t>(n);
  }
  char path[4096];
  if (IsFileOf("FORM847_KILL_FILE", fd, path)) {
    const long left = EnvNumber("FORM847_KILL_AFTER") - g_killFileBytes;
    if (left < static_cast<long>(count)) {
      if (left > 0) finish(static_cast<size_t>(left));
      ::raise(SIGKILL);
    }
    g_killFileBytes += static_cast<long>(count);
  }
  return static_cast<ssize_t>(count);
}

extern "C" ssize_t read(int fd, void* bytes, size_t count) {
  static const ReadFunction realRead = reinterpret_cast<ReadFunction>(dlsym(RTLD_NEXT, "read"));
  RemoveWhenDue(fd);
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
  const ssize_t allowed = WriteFault(fd, count, [&](size_t n) { realWrite(fd, bytes, n); });
  if (allowed <= 0 && count > 0) return allowed;
  return realWrite(fd, bytes, static_cast<size_t>(allowed));
}

extern "C" ssize_t pwrite(int fd, const void* bytes, size_t count, off_t offset) {
  static const WriteAtFunction realWrite = reinterpret_cast<WriteAtFunction>(dlsym(RTLD_NEXT, "pwrite"));
  const ssize_t allowed = WriteFault(fd, count, [&](size_t n) { realWrite(fd, bytes, n, offset); });
  if (allowed <= 0 && count > 0) return allowed;
  return realWrite(fd, bytes, static_cast<size_t>(allowed), offset);
}

extern "C" ssize_t pwrite64(int fd, const void* bytes, size_t count, off_t offset) {
  static const WriteAtFunction realWrite = reinterpret_cast<WriteAtFunction>(dlsym(RTLD_NEXT, "pwrite64"));
  const ssize_t allowed = WriteFault(fd, count, [&](size_t n) { realWrite(fd, bytes, n, offset); });
  if (allowed <= 0 && count > 0) return allowed;
  return realWrite(fd, bytes, static_cast<size_t>(allowed), offset);
}

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attr, void* (*start)(void*), void* arg) {
  using CreateFunction = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
  static const CreateFunction realCreate = reinterpret_cast<CreateFunction>(dlsym(RTLD_NEXT, "pthread_create"));
  if (std::getenv("FORM847_NO_THREADS")) return EAGAIN;
  return realCreate(thread, attr, start, arg);
}
