#pragma once
// For the preloaded shims: the path an open descriptor names, from /proc,
// with no allocation (the shims run inside the program's own calls).
#include <unistd.h>

#include <cstdio>

// Puts the path into `path`; false when the descriptor names none.
inline bool PathOf(int fd, char (&path)[4096]) {
  if (fd < 0) return false;
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = ::readlink(link, path, sizeof path - 1);
  if (n <= 0) return false;
  path[n] = '\0';
  return true;
}
