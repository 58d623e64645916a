#pragma once
// Where the pages of a device context's document go. The device context
// paints each page as it is drawn on the target's paged device; the target
// opens the document, delivers it when the painting has ended, or abandons
// it so that nothing of it goes anywhere.
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <memory>
#include <string>

#include "platform/qt_print/pdf_spool_file.h"

namespace platform::qt_print {

class PageTarget {
 public:
  virtual ~PageTarget() = default;
  // The device painted on; also measured before the document starts.
  virtual QPagedPaintDevice& Device() = 0;
  // Opens a document of that name; false when it cannot start.
  virtual bool Open(const QString& docName) = 0;
  // Called once the painting has ended well: the document goes on; false
  // when it does not arrive whole.
  virtual bool Deliver() = 0;
  // Ends the painter, when it is active, and drops the document.
  virtual void Abandon(QPainter& painter) = 0;
  // The error key of the last failure, when the target has one of its own.
  virtual const char* FailureKey() const { return nullptr; }
};

// Pages on a Qt printer: a PDF file (a test's, or the one a print dialog
// names) or the pages of a print preview.
class PrinterTarget : public PageTarget {
 public:
  explicit PrinterTarget(std::unique_ptr<QPrinter> printer) : owned_(std::move(printer)), printer_(owned_.get()) {}
  explicit PrinterTarget(QPrinter& printer) : printer_(&printer) {}
  QPagedPaintDevice& Device() override { return *printer_; }
  QPrinter& Printer() { return *printer_; }
  bool Open(const QString& docName) override;
  bool Deliver() override { return true; }
  void Abandon(QPainter& painter) override;

 private:
  std::unique_ptr<QPrinter> owned_;
  QPrinter* printer_;
};

// Pages painted into a PDF file of our own (a new temporary file, A4
// portrait at the given resolution), which goes to a CUPS queue whole when
// the document ends; an abandoned document is a deleted file. Memory is
// that of one page: each page is written out when the next starts.
class CupsQueueTarget : public PageTarget {
 public:
  CupsQueueTarget(std::string queue, int dpi);
  QPagedPaintDevice& Device() override { return *writer_; }
  bool Open(const QString& docName) override;
  bool Deliver() override;
  void Abandon(QPainter& painter) override;
  const char* FailureKey() const override { return key_; }

 private:
  std::unique_ptr<QPdfWriter> MakeWriter();

  std::string queue_;
  int dpi_;
  PdfSpoolFile spool_;
  std::unique_ptr<QPdfWriter> writer_;
  QString title_;
  const char* key_ = nullptr;
};

// The page every printed document is drawn on: A4 portrait with Qt's
// usual PDF margins of 10 points, so that the printable height at the
// common resolutions falls in the band the printer checks expect.
QPageLayout PrintPageLayout();

}  // namespace platform::qt_print
