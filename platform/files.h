#pragma once
// The files the programs write and delete. Only regular files or new names
// are ever created, written or deleted, and never through a symbolic link:
// a link, device, FIFO or directory in the place of an output counts as a
// file that cannot be created, and deleting one is a failure to delete
// (which the programs ignore). An output is always created anew: a regular
// file at its name is unlinked first, so that a hard link standing there is
// never written through. Every write and close is checked.
// Text written by the programs is bytes as they stand (line ends are the
// caller's CR LF).
#include <string>
#include <string_view>

#include "platform/file_calls.h"
#include "platform/regular_file.h"

namespace platform {

// True when nothing stands at the name, or a regular file (the name itself,
// not what a link points to).
bool IsRegularOrAbsent(const std::string& path);

// Creates the file anew, empty. False when it cannot be created. Every
// system call goes through `calls`.
bool CreateEmptyFile(const std::string& path, CFileCalls& calls = CFileCalls::System());
// Creates the file anew and writes the bytes. False on any failure;
// the file is then removed again, so that no half-written file stands for a
// written one.
bool WriteWholeFile(const std::string& path, std::string_view bytes, CFileCalls& calls = CFileCalls::System());
// Writes every byte to the open descriptor, resuming after a short or
// interrupted write; false when a write fails.
bool WriteAll(int fd, std::string_view bytes);
// Deletes a regular file; a failure, or any other kind of file at the name,
// is ignored, as every deletion of the programs ignores it.
void DeleteFileQuietly(const std::string& path);
// True when the name is a regular file that can be opened for reading (a
// directory cannot, as on Windows).
bool CanOpenForReading(const std::string& path);

// One file being written: created anew or opened to append, then
// written piece by piece, then closed. Once a write fails the file takes
// nothing more, so that what it holds is a whole beginning of what was
// written; Failed() tells. A CRegularFile does the system calls.
class CWriteFile {
 public:
  // Every system call goes through `calls`.
  explicit CWriteFile(CFileCalls& calls = CFileCalls::System()) : m_file(calls) {}
  ~CWriteFile();
  CWriteFile(const CWriteFile&) = delete;
  CWriteFile& operator=(const CWriteFile&) = delete;

  // Creates the file anew, in place of a regular file at the name.
  bool Create(const std::string& path);
  // Opens an existing regular file; writes go to its end.
  bool OpenToAppend(const std::string& path);
  bool IsOpen() const { return m_file.IsOpen(); }
  // The open file's descriptor, -1 when none; it stays the file's own.
  int Descriptor() const { return m_file.Descriptor(); }

  // Writes all the bytes; false when the file is not open, or a write failed
  // now or before.
  bool Write(std::string_view bytes);
  // Closes the file; true when it is closed and every write and the close
  // itself succeeded. Closing a file that is not open answers true unless a
  // write failed.
  bool Close();
  bool Failed() const { return m_failed; }
  const std::string& Path() const { return m_path; }

 private:
  bool Open(const std::string& path, bool append);

  CRegularFile m_file;
  bool m_failed = false;
  std::string m_path;
};

}  // namespace platform
