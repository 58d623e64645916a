/*
 * Keeps its own duplicate of a caller's descriptor together with the device and inode read from
 * it, and compares these with what the stored path shows before unlinking.
 */
#include "platform/held_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/paths.h"

namespace platform {

CHeldFile::~CHeldFile() { Release(); }

bool CHeldFile::Hold(const std::string& path, int fd) {
  Release();
  const std::optional<std::string> full = FullPath(path);
  struct stat st {};
  if (!full || fd < 0 || ::fstat(fd, &st) != 0) return false;
  // The duplicate keeps the inode in use even after the caller closes fd.
  m_fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (m_fd < 0) return false;
  m_path = *full;
  m_device = st.st_dev;
  m_inode = st.st_ino;
  return true;
}

void CHeldFile::Release() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}

bool CHeldFile::IsStillAtItsName() const {
  struct stat st {};
  // lstat does not follow links, so a symbolic link at the name does not match, even one pointing
  // to the held file.
  return IsHeld() && ::lstat(m_path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == m_device &&
         st.st_ino == m_inode;
}

void CHeldFile::DeleteIfStillOurs() {
  if (IsStillAtItsName()) ::unlink(m_path.c_str());
  Release();
}

}  // namespace platform
