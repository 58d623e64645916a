/*
 * Pushes each block to the attached descriptor until all of it is out; after a failure it refuses
 * further blocks until Attach resets the state.
 */
#include "platform/qt_print/checked_fd_device.h"

#include <unistd.h>

#include <cerrno>

namespace platform::qt_print {

void CheckedFdDevice::Attach(int fd) {
  fd_ = fd;
  failed_ = false;
  written_ = 0;
}

qint64 CheckedFdDevice::readData(char*, qint64) { return -1; }

qint64 CheckedFdDevice::writeData(const char* data, qint64 size) {
  if (failed_ || fd_ < 0) return -1;
  for (qint64 done = 0; done < size;) {
    const ssize_t n = ::write(fd_, data + done, static_cast<std::size_t>(size - done));
    // An interrupted call wrote nothing, so the same bytes are tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      setErrorString("write failed");
      return -1;
    }
    // A partial write goes on from where it stopped: 60 of 100 bytes taken leaves 40 for the next
    // round.
    done += n;
    written_ += n;
  }
  return size;
}

}  // namespace platform::qt_print
