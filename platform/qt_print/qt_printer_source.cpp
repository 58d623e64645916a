/*
 * Finds the printer to use and makes the device context for it. A lookup or the dialog fills a
 * PrinterInfo, and CreateDC later turns that into a CUPS queue target or, for a file chosen in the
 * dialog, a PDF printer. Between the two calls chosenFile_ remembers which way the last choice
 * went, so CreateDC belongs right after the lookup whose information it is given.
 */
#include "platform/qt_print/qt_printer_source.h"

#include <QGuiApplication>
#include <QPageLayout>

#include "platform/qt_print/cups_destinations.h"
#include "platform/qt_print/page_targets.h"
#include "platform/qt_print/print_dialogs.h"

namespace platform::qt_print {

namespace {

constexpr const char* kFilePort = "FILE:";

std::int16_t PaperOf(const QPageSize& size) {
  switch (size.id()) {
    case QPageSize::A4:
      return gdi::DMPAPER_A4;
    case QPageSize::Letter:
      return gdi::DMPAPER_LETTER;
    case QPageSize::Legal:
      return gdi::DMPAPER_LEGAL;
    case QPageSize::A3:
      return gdi::DMPAPER_A3;
    case QPageSize::A5:
      return gdi::DMPAPER_A5;
    default:
      return 256;  // a size of its own
  }
}

std::int16_t DuplexOf(QPrinter::DuplexMode mode) {
  switch (mode) {
    case QPrinter::DuplexNone:
      return gdi::DMDUPLEX_SIMPLEX;
    case QPrinter::DuplexShortSide:
      return gdi::DMDUPLEX_HORIZONTAL;
    default:
      return gdi::DMDUPLEX_VERTICAL;  // long side, or the printer's own duplex
  }
}

bool NoDisplay() {
  // A dialog nobody can see would block in exec for ever, so ChooseInDialog gives up first when
  // this is true.
  const QString platform = QGuiApplication::platformName();
  return !qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || platform == "offscreen" ||
         platform == "minimal";
}

bool PrintsToFile(const QPrinter& printer) { return !printer.outputFileName().isEmpty(); }

}  // namespace

gdi::DeviceMode DeviceModeOf(const QPrinter& printer) {
  gdi::DeviceMode m;
  const QPageLayout layout = printer.pageLayout();
  m.paperSize = PaperOf(layout.pageSize());
  m.orientation = layout.orientation() == QPageLayout::Portrait ? gdi::DMORIENT_PORTRAIT : gdi::DMORIENT_LANDSCAPE;
  // Both fields are 16 bits wide, so the resolution is clamped before the cast instead of wrapping
  // to a negative number.
  m.printQuality = m.yResolution = static_cast<std::int16_t>(std::clamp(printer.resolution(), 0, 32767));
  m.duplex = DuplexOf(printer.duplex());
  return m;
}

QPrinter& ApplicationPrinter() {
  static QPrinter* printer = new QPrinter(QPrinter::HighResolution);  // lives as long as the program
  return *printer;
}

bool PrinterInfoOfChoice(const QPrinter& printer, gdi::PrinterInfo* info) {
  if (PrintsToFile(printer)) {
    *info = gdi::PrinterInfo{};
    // For a file the path stands in the device name, where MakeDCForChoice reads it back; the port
    // marks it as a file.
    info->deviceName = printer.outputFileName().toStdString();
    info->portName = kFilePort;
    info->devMode = DeviceModeOf(printer);
    return true;
  }
  return FindCupsDestination(printer.printerName().toStdString(), info);
}

int PaintResolution(const gdi::DeviceMode& mode) {
  // Only a listed resolution is kept: 1200 stays 1200, while 0 or 2400 falls back to 600.
  for (int dpi : {300, 360, 600, 720, 1200})
    if (mode.yResolution == dpi) return dpi;
  return 600;
}

namespace {

// A device context that prints on the CUPS queue the information names.
std::unique_ptr<QtPrintDC> MakeQueueDC(const gdi::PrinterInfo& info) {
  // No queue name, no device context: callers get null here.
  if (info.deviceName.empty()) return nullptr;
  return std::make_unique<QtPrintDC>(std::make_unique<CupsQueueTarget>(info.deviceName, PaintResolution(info.devMode)));
}

}  // namespace

std::unique_ptr<QtPrintDC> MakeDCForChoice(const QPrinter& printer, const gdi::PrinterInfo& info) {
  // Both must agree, the information and the printer; otherwise the device name is taken as a
  // queue.
  if (info.portName == kFilePort && PrintsToFile(printer))
    return std::make_unique<QtPrintDC>(MakePdfPrinter(info.deviceName, PaintResolution(info.devMode)));
  return MakeQueueDC(info);
}

bool QtPrinterSource::FindByName(const std::string& name, gdi::PrinterInfo* info) {
  // Forgets an earlier file choice, so that CreateDC goes to the queue found here.
  chosenFile_ = false;
  return FindCupsDestination(name, info);
}

bool QtPrinterSource::FindDefault(gdi::PrinterInfo* info) {
  chosenFile_ = false;
  return FindDefaultCupsDestination(info);
}

bool QtPrinterSource::ChooseInDialog(gdi::PrinterInfo* info) {
  chosenFile_ = false;
  if (NoDisplay()) return false;
  QPrinter& printer = ApplicationPrinter();
  if (MakeFormPrintDialog(nullptr)->exec() != QDialog::Accepted) return false;
  // Set only after the dialog was accepted; a cancelled one leaves the flag false.
  chosenFile_ = PrintsToFile(printer);
  return PrinterInfoOfChoice(printer, info);
}

std::unique_ptr<gdi::DeviceContext> QtPrinterSource::CreateDC(const gdi::PrinterInfo& info) {
  if (chosenFile_) return MakeDCForChoice(ApplicationPrinter(), info);
  return MakeQueueDC(info);
}

std::unique_ptr<QPrinter> MakePdfPrinter(const std::string& path, int dpi) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QString::fromLocal8Bit(path.c_str()));
  // The same page as the queue's PDF writer has, so a form is laid out alike on both ways at equal
  // resolution.
  printer->setPageLayout(PrintPageLayout());
  printer->setResolution(dpi);
  return printer;
}

}  // namespace platform::qt_print
