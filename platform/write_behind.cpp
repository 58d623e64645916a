#include "platform/write_behind.h"

namespace platform {

CWriteBehind::CWriteBehind(CWriteFile& file) : m_file(file), m_thread([this] { Run(); }) {}

void CWriteBehind::Hand(std::string& bytes) {
  std::unique_lock lock(m_mutex);
  m_changed.wait(lock, [this] { return !m_hasWaiting; });
  m_waiting.swap(bytes);
  m_hasWaiting = true;
  bytes.swap(m_spare);
  bytes.clear();
  lock.unlock();
  m_changed.notify_all();
}

bool CWriteBehind::Finish() {
  {
    std::lock_guard lock(m_mutex);
    m_finishing = true;
  }
  m_changed.notify_all();
  if (m_thread.joinable()) m_thread.join();
  return !m_failed;
}

void CWriteBehind::Run() {
  std::string writing;
  for (;;) {
    {
      std::unique_lock lock(m_mutex);
      m_changed.wait(lock, [this] { return m_hasWaiting || m_finishing; });
      if (!m_hasWaiting) return;  // finishing, and everything is written
      writing.swap(m_waiting);
      m_hasWaiting = false;
    }
    m_changed.notify_all();
    // The file's Write writes nothing once a write has failed.
    const bool written = m_file.Write(writing);
    writing.clear();
    std::lock_guard lock(m_mutex);
    if (!written) m_failed = true;
    if (m_spare.capacity() < writing.capacity()) m_spare.swap(writing);
  }
}

}  // namespace platform
