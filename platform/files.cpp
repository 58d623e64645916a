/*
 * Whole-file writes, deletions and checks, built on the regular-file layer. WriteWholeFile takes a
 * CWriteFile through Create, Write and Close and deletes the result if a write or the close fails.
 * CWriteFile gathers failures in m_failed, which only the next open clears.
 */
#include "platform/files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/regular_file.h"

namespace platform {

bool WriteAll(int fd, std::string_view bytes) { return WriteAllBytes(CFileCalls::System(), fd, bytes); }

bool IsRegularOrAbsent(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) return S_ISREG(st.st_mode);
  // Any other error, such as a directory that may not be searched, does not count as absent.
  return errno == ENOENT;
}

bool CreateEmptyFile(const std::string& path, CFileCalls& calls) { return WriteWholeFile(path, {}, calls); }

bool WriteWholeFile(const std::string& path, std::string_view bytes, CFileCalls& calls) {
  CWriteFile file(calls);
  bool ok = file.Create(path);
  if (!ok) return false;
  ok = file.Write(bytes);
  // Close stands first in the expression so that it runs even after a failed write; the file is
  // then closed before it is deleted.
  ok = file.Close() && ok;
  if (!ok) DeleteFileQuietly(path);
  return ok;
}

void DeleteFileQuietly(const std::string& path) {
  if (!path.empty() && IsRegularOrAbsent(path)) ::unlink(path.c_str());
}

bool CanOpenForReading(const std::string& path) {
  // A device is not opened at all: opening some of them already acts.
  struct stat named {};
  if (::stat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return false;
  const int fd = OpenRegularFile(path, O_RDONLY);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

CWriteFile::~CWriteFile() { Close(); }

bool CWriteFile::Create(const std::string& path) { return Open(path, false); }

bool CWriteFile::OpenToAppend(const std::string& path) { return Open(path, true); }

bool CWriteFile::Open(const std::string& path, bool append) {
  // The result of closing the previous file is lost here, because the flag is reset next; a caller
  // who needs it calls Close first.
  Close();
  m_failed = false;
  if (!(append ? m_file.OpenToAppend(path) : m_file.CreateAnew(path))) return false;
  m_path = path;
  return true;
}

bool CWriteFile::Write(std::string_view bytes) {
  if (!IsOpen() || m_failed) return false;
  if (!m_file.Write(bytes)) m_failed = true;
  return !m_failed;
}

bool CWriteFile::Close() {
  if (IsOpen() && !m_file.Close()) m_failed = true;
  return !m_failed;
}

}  // namespace platform
