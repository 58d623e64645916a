#pragma once
// Writes the bytes of an open file on a thread of its own, in the order they
// were handed over, so that the caller lays out the next bytes while the
// kernel copies the last ones. At most one buffer waits while another is
// being written: the memory stays that of three buffers whatever is written.
// Once a write fails nothing more is written, as with the file's own writes.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "platform/files.h"

namespace platform {

class CWriteBehind {
 public:
  // The file must stay open until Finish has answered.
  explicit CWriteBehind(CWriteFile& file);
  ~CWriteBehind() { Finish(); }
  CWriteBehind(const CWriteBehind&) = delete;
  CWriteBehind& operator=(const CWriteBehind&) = delete;

  // Hands the bytes over, to be written after every earlier hand-over;
  // `bytes` comes back empty, with the room of an earlier buffer. Waits while
  // a buffer is already waiting.
  void Hand(std::string& bytes);
  // Waits until everything handed over is written and ends the thread; true
  // when every write succeeded. Later calls answer the same.
  bool Finish();

 private:
  void Run();

  CWriteFile& m_file;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::string m_waiting;  // handed over, not yet taken by the thread
  bool m_hasWaiting = false;
  std::string m_spare;  // a written buffer, for the next hand-over
  bool m_finishing = false;
  bool m_failed = false;
  std::thread m_thread;  // last: it starts once the rest is set up
};

}  // namespace platform
