/*
 * Creates a uniquely named work file and has it removed by the destructor or, after a signal, by
 * the cleanup handler. Close gives up only the descriptor; the file keeps its name until
 * destruction.
 */
#include "platform/temp_file.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include "platform/fd_blocks.h"

namespace platform {

std::string TempDirectory() {
  for (const char* name : {"TMPDIR", "TMP"}) {
    const char* dir = std::getenv(name);
    if (dir != nullptr && *dir != '\0') return dir;
  }
  return "/tmp";
}

void ExportTempDirectory() { ::setenv("TMPDIR", TempDirectory().c_str(), 1); }

CTempFile::~CTempFile() {
  if (m_fd >= 0) ::close(m_fd);
  // Unlinking before the release leaves no moment when the file exists unregistered.
  if (!m_path.empty()) ::unlink(m_path.c_str());
  m_cleanup.Release();
}

bool CTempFile::Create(std::string_view prefix) {
  std::string dir = TempDirectory();
  if (dir.back() != '/') dir += '/';
  std::string name = dir + std::string(prefix) + "XXXXXX";
  std::vector<char> buffer(name.begin(), name.end());
  buffer.push_back('\0');
  // The name is only known once the file exists: a signal waits until the
  // handler knows it too.
  CHeldSignals held;
  const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
  if (fd < 0) return false;
  m_fd = fd;
  m_path = buffer.data();
  // A full table does not fail Create: the destructor still removes the file, but a signal would
  // not.
  if (m_cleanup.Register(m_path)) m_cleanup.Claim();
  return true;
}

bool CTempFile::ReadAll(std::string& bytes) const {
  bytes.clear();
  if (m_fd < 0) return false;
  return AppendWholeFile(m_fd, bytes);
}

bool CTempFile::Close() {
  if (m_fd < 0) return false;
  const int fd = m_fd;
  // Cleared before closing, so the destructor cannot close the same number again.
  m_fd = -1;
  return ::close(fd) == 0;
}

}  // namespace platform
