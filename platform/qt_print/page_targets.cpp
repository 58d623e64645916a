#include "platform/qt_print/page_targets.h"

#include <QFile>

#include "platform/qt_print/cups_destinations.h"
#include "platform/qt_print/cups_job.h"
#include "platform/qt_print/print_keys.h"

namespace platform::qt_print {

QPageLayout PrintPageLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

bool PrinterTarget::Open(const QString& docName) {
  if (!printer_->isValid()) return false;
  printer_->setDocName(docName);
  return true;
}

// Qt cannot take back what it has begun to write: a PDF file begun is
// removed, so that no half document stays.
void PrinterTarget::Abandon(QPainter& painter) {
  if (!painter.isActive()) return;
  printer_->abort();
  painter.end();
  if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty())
    QFile::remove(printer_->outputFileName());
}

CupsQueueTarget::CupsQueueTarget(std::string queue, int dpi) : queue_(std::move(queue)), dpi_(dpi) {
  writer_ = MakeWriter();
}

std::unique_ptr<QPdfWriter> CupsQueueTarget::MakeWriter() {
  auto writer = std::make_unique<QPdfWriter>(spool_.Device());
  writer->setPageLayout(PrintPageLayout());
  writer->setResolution(dpi_);
  writer->setCreator("printmod");
  writer->setTitle(title_);
  return writer;
}

// The queue must take jobs now; the file is made here and nowhere else.
bool CupsQueueTarget::Open(const QString& docName) {
  key_ = nullptr;
  title_ = docName;
  if (!CupsDestinationAccepting(queue_) || !spool_.Create()) return false;
  writer_ = MakeWriter();
  return true;
}

bool CupsQueueTarget::Deliver() {
  if (!spool_.Finish()) {
    key_ = kSpoolFileKey;
    return false;
  }
  const bool accepted = SubmitPdfJob(queue_, spool_.ReadDescriptor(), title_.toStdString());
  spool_.Remove();
  if (!accepted) key_ = kJobRefusedKey;
  return accepted;
}

void CupsQueueTarget::Abandon(QPainter& painter) {
  if (painter.isActive()) painter.end();
  spool_.Remove();
}

}  // namespace platform::qt_print
