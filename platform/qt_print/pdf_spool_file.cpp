#include "platform/qt_print/pdf_spool_file.h"

#include <unistd.h>

#include <string_view>

namespace platform::qt_print {

PdfSpoolFile::~PdfSpoolFile() { Remove(); }

bool PdfSpoolFile::Create() {
  Remove();
  auto file = std::make_unique<platform::CTempFile>();
  if (!file->Create("form847-print-")) return false;
  device_.Attach(file->Descriptor());
  device_.open(QIODevice::WriteOnly);
  file_ = std::move(file);
  return true;
}

// A whole PDF file ends in its cross-reference offset and the end marker.
bool PdfSpoolFile::EndsInTrailer() const {
  char tail[64];
  const off_t size = device_.Written();
  const off_t from = size > static_cast<off_t>(sizeof tail) ? size - static_cast<off_t>(sizeof tail) : 0;
  const ssize_t n = ::pread(file_->Descriptor(), tail, static_cast<std::size_t>(size - from), from);
  if (n != size - from) return false;
  std::string_view end(tail, static_cast<std::size_t>(n));
  while (!end.empty() && (end.back() == '\n' || end.back() == '\r')) end.remove_suffix(1);
  return end.ends_with("%%EOF") && end.find("startxref") != std::string_view::npos;
}

bool PdfSpoolFile::Finish() {
  if (!file_) return false;
  device_.close();
  const bool written = !device_.Failed() && ::fsync(file_->Descriptor()) == 0 && EndsInTrailer();
  // The file is read through a descriptor of its own, so that the close of
  // the one it was written through is checked before anything is sent.
  readFd_ = written ? ::dup(file_->Descriptor()) : -1;
  const bool closed = file_->Close();
  if (!written || readFd_ < 0 || !closed) {
    Remove();
    return false;
  }
  return true;
}

void PdfSpoolFile::Remove() {
  if (readFd_ >= 0) ::close(readFd_);
  readFd_ = -1;
  device_.close();
  device_.Attach(-1);
  file_.reset();  // the temporary file unlinks itself
}

}  // namespace platform::qt_print
