#pragma once
// Writes the bytes of an open file on a thread of its own, in the order they
// were handed over, so that the caller lays out the next bytes while the
// kernel copies the last ones. At most one buffer waits while another is
// being written: the memory stays that of three buffers whatever is written.
// Once a write fails nothing more is written, as with the file's own writes.
#include <string>

#include "platform/files.h"
#include "platform/work_behind.h"

namespace platform {

class CWriteBehind {
 public:
  // The file must stay open until Finish has answered.
  explicit CWriteBehind(CWriteFile& file)
      : m_work([this, &file](std::string& bytes) {
          // The file's Write writes nothing once a write has failed.
          if (!file.Write(bytes)) m_failed = true;
          bytes.clear();
        }) {}

  // Hands the bytes over, to be written after every earlier hand-over;
  // `bytes` comes back empty, with the room of an earlier buffer. Waits while
  // a buffer is already waiting.
  void Hand(std::string& bytes) { m_work.Hand(bytes); }
  // Waits until everything handed over is written and ends the thread; true
  // when every write succeeded. Later calls answer the same.
  bool Finish() {
    m_work.Finish();
    return !m_failed;
  }

 private:
  bool m_failed = false;            // written by the thread, read once it has ended
  CWorkBehind<std::string> m_work;  // last: its thread reads the rest
};

}  // namespace platform
