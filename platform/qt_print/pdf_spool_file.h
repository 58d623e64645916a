#pragma once
// The PDF file a print job is painted into before it is handed to CUPS: a
// new temporary file (mkstemp in $TMPDIR, else $TMP, else /tmp, as every
// temporary file of the programs), written through a device that checks
// every write, and removed on every path: after the hand-over, on an abort,
// when the object goes.
#include <memory>
#include <string>

#include "platform/qt_print/checked_fd_device.h"
#include "platform/temp_file.h"

namespace platform::qt_print {

class PdfSpoolFile {
 public:
  PdfSpoolFile() = default;
  ~PdfSpoolFile();
  PdfSpoolFile(const PdfSpoolFile&) = delete;
  PdfSpoolFile& operator=(const PdfSpoolFile&) = delete;

  // Makes the file and opens the device that writes it; false when the file
  // cannot be made.
  bool Create();
  // The device the PDF is written through; it writes nothing before Create.
  QIODevice* Device() { return &device_; }
  // Ends the writing and checks it: every write whole, the data on the disk,
  // the file ending in a PDF trailer, the close without error. On success
  // ReadDescriptor reads the file; on failure the file is removed.
  bool Finish();
  // A descriptor that reads the finished file; -1 when there is none.
  int ReadDescriptor() const { return readFd_; }
  // Deletes the file (when there is one).
  void Remove();

  // The spool file's path, "" while there is none.
  std::string Path() const { return file_ ? file_->Path() : std::string(); }

 private:
  bool EndsInTrailer() const;

  std::unique_ptr<platform::CTempFile> file_;
  CheckedFdDevice device_;
  int readFd_ = -1;
};

}  // namespace platform::qt_print
