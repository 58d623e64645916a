#pragma once
// A write-only Qt device over an open file descriptor that checks every
// write: a short write or an error (a full disk, a quota) fails the write
// and stays recorded, so that whoever wrote through it learns afterwards
// that the file is not whole, even where the writer ignores the answer.
#include <QIODevice>

namespace platform::qt_print {

class CheckedFdDevice : public QIODevice {
 public:
  // Writes go to the descriptor attached last, which stays the caller's:
  // the device neither closes it nor seeks on it.
  void Attach(int fd);

  bool isSequential() const override { return true; }
  // True when a write failed since the device was opened.
  bool Failed() const { return failed_; }
  // Bytes written whole.
  qint64 Written() const { return written_; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 size) override;

 private:
  int fd_ = -1;
  bool failed_ = false;
  qint64 written_ = 0;
};

}  // namespace platform::qt_print
