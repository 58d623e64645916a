#pragma once
// A regular file held by its descriptor, for reads and writes at byte
// offsets. A directory, device, FIFO or (for writing) a symbolic link in its
// place is refused without blocking, and closing tells whether the written
// bytes reached the file.
#include <fcntl.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_calls.h"

namespace platform {

// Opens the path with the open(2) flags (O_NONBLOCK and O_CLOEXEC added) and
// answers the descriptor, or -1 when it cannot be opened or is not a regular
// file. `length`, when given, receives the file's length at the open.
int OpenRegularFile(const std::string& path, int flags, unsigned mode = 0, std::int64_t* length = nullptr);

// Creates the file anew with the open(2) flags (O_CREAT, O_EXCL,
// O_NOFOLLOW, O_NONBLOCK and O_CLOEXEC added) and answers its descriptor, or
// -1 with errno set. A regular file at the name is unlinked first, so that
// nothing is ever written through a hard link that stood there: its other
// names keep their file as it was. Anything else at the name (a symbolic
// link, a directory, a device, a FIFO), or a regular file that could not be
// opened for writing, is left as it is and refused.
int CreateNewRegularFile(const std::string& path, int flags = O_WRONLY, unsigned mode = 0666);

// Writes every byte to the open descriptor through `calls`, resuming after a
// short or interrupted write; false with errno set when a write fails (EIO
// for one that took nothing).
bool WriteAllBytes(CFileCalls& calls, int fd, std::string_view bytes);

class CRegularFile {
 public:
  // Every system call goes through `calls`.
  explicit CRegularFile(CFileCalls& calls = CFileCalls::System()) : m_calls(&calls) {}
  ~CRegularFile();  // closes a file still open, ignoring the outcome
  CRegularFile(const CRegularFile&) = delete;
  CRegularFile& operator=(const CRegularFile&) = delete;

  // Opens an existing regular file, for reading and writing when `writable`
  // (never through a symbolic link then).
  bool OpenExisting(const std::string& path, bool writable);
  // Creates the file anew for writing, as CreateNewRegularFile does: a
  // regular file at the name is replaced, never written through.
  bool CreateAnew(const std::string& path);
  // Opens an existing regular file for writing at its end, never through a
  // symbolic link; anything else at the name is not even opened.
  bool OpenToAppend(const std::string& path);
  bool IsOpen() const { return m_fd >= 0; }
  // The open file's descriptor, -1 when none; it stays the file's own.
  int Descriptor() const { return m_fd; }

  // Reads `size` bytes from `offset`, fewer only at the end of the file.
  bool ReadAt(std::int64_t offset, std::size_t size, std::string& bytes);
  // Writes every byte at `offset`.
  bool WriteAt(std::int64_t offset, std::string_view bytes);
  // Writes every byte at the current position.
  bool Write(std::string_view bytes);
  // Writes what the system holds of the file out to its device.
  bool Flush();
  // False when the file was not open or the close failed.
  bool Close();

  // The errno of the last call that failed; 0 when none has.
  int Error() const { return m_error; }

 private:
  bool Fail();
  bool FailWith(int error) {
    errno = error;
    return Fail();
  }

  CFileCalls* m_calls;
  int m_fd = -1;
  int m_error = 0;
};

}  // namespace platform
