#pragma once
// Reads a file through a descriptor from its start, block by block, without
// moving the descriptor's offset.
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>

namespace platform {

// Hands every block to `use` (which answers false to stop); true when the
// whole file was read and used.
template <typename Use>
bool ForEachBlock(int fd, Use use) {
  char block[65536];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(fd, block, sizeof block, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (!use(block, static_cast<std::size_t>(n))) return false;
    at += n;
  }
}

// The whole file appended to `bytes`; false when a read failed.
inline bool AppendWholeFile(int fd, std::string& bytes) {
  return ForEachBlock(fd, [&bytes](const char* block, std::size_t size) {
    bytes.append(block, size);
    return true;
  });
}

}  // namespace platform
