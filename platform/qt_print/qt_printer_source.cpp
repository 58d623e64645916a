/*
 * Qt's printers are described here as GDI printer records, and such a record is turned back into a
 * device context. The lookups report a queue with its default settings, while ChooseInDialog also
 * keeps the QPrinter set up in the dialog in chosen_. CreateDC hands that printer over when its
 * name is the one asked for, and otherwise builds a new one from the queue's defaults. The
 * settings made in a dialog therefore serve a single CreateDC call.
 */
#include "platform/qt_print/qt_printer_source.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPrintDialog>

#include "platform/ascii.h"
#include "platform/qt_print/qt_print_dc.h"

namespace qt_print {

namespace {

std::int16_t PaperOf(const QPageSize& size) {
  switch (size.id()) {
    case QPageSize::A4: return gdi::DMPAPER_A4;
    case QPageSize::Letter: return gdi::DMPAPER_LETTER;
    case QPageSize::Legal: return gdi::DMPAPER_LEGAL;
    case QPageSize::A3: return gdi::DMPAPER_A3;
    case QPageSize::A5: return gdi::DMPAPER_A5;
    default: return 256;  // a size of its own
  }
}

// GDI names the duplex modes by the direction of the turn: horizontal flips the sheet on its short
// edge, vertical on its long edge.
std::int16_t DuplexOf(QPrinter::DuplexMode mode) {
  switch (mode) {
    case QPrinter::DuplexNone: return gdi::DMDUPLEX_SIMPLEX;
    case QPrinter::DuplexShortSide: return gdi::DMDUPLEX_HORIZONTAL;
    default: return gdi::DMDUPLEX_VERTICAL;  // long side, or the printer's own duplex
  }
}

bool NoDisplay() {
  const QString platform = QGuiApplication::platformName();
  // The cast gives null both when there is no application object and when it is a plain
  // QCoreApplication; a dialog can be shown in neither case.
  return !qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || platform == "offscreen" ||
         platform == "minimal";
}

// A printer for the queue as the queue is set: Qt keeps its own page size
// and one-sided printing for any queue, so the queue's default paper and
// duplex are taken over here and the printer checks see them.
std::unique_ptr<QPrinter> PrinterAsSet(const QPrinterInfo& info) {
  auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  const QPageSize paper = info.defaultPageSize();
  // A queue that reports no usable default leaves the printer with Qt's own page size.
  if (paper.isValid()) printer->setPageSize(paper);
  printer->setDuplex(info.defaultDuplexMode());
  return printer;
}

}  // namespace

gdi::DeviceMode DeviceModeOf(const QPrinter& printer) {
  gdi::DeviceMode m;
  const QPageLayout layout = printer.pageLayout();
  m.paperSize = PaperOf(layout.pageSize());
  m.orientation = layout.orientation() == QPageLayout::Portrait ? gdi::DMORIENT_PORTRAIT : gdi::DMORIENT_LANDSCAPE;
  // Clamped before the cast because the fields have 16 bits: 1200 is kept, while a value above
  // 32767 would not fit.
  m.printQuality = m.yResolution = static_cast<std::int16_t>(std::clamp(printer.resolution(), 0, 32767));
  m.duplex = DuplexOf(printer.duplex());
  return m;
}

gdi::PrinterInfo PrinterInfoOf(const QPrinterInfo& info) {
  gdi::PrinterInfo p;
  p.deviceName = info.printerName().toStdString();
  p.driverName = info.makeAndModel().toStdString();
  // CUPS queues have no port; the location, when the queue has one, says
  // where the printer stands, else the queue is named again.
  p.portName = (info.location().isEmpty() ? info.printerName() : info.location()).toStdString();
  // A printer is built just to read its settings and is destroyed at the end of this statement.
  p.devMode = DeviceModeOf(*PrinterAsSet(info));
  return p;
}

QPrinterInfo FindPrinterByName(const std::string& name) {
  const QStringList names = QPrinterInfo::availablePrinterNames();
  // Exact names get a pass of their own, so that with queues "LAB" and "lab" a search for "lab"
  // finds the second, not the first that matches without case.
  for (const QString& n : names)
    if (n.toStdString() == name) return QPrinterInfo::printerInfo(n);
  for (const QString& n : names)
    if (platform::AsciiUpper(n.toStdString()) == platform::AsciiUpper(name)) return QPrinterInfo::printerInfo(n);
  return QPrinterInfo();
}

bool QtPrinterSource::FindByName(const std::string& name, gdi::PrinterInfo* info) {
  const QPrinterInfo found = FindPrinterByName(name);
  // The caller's record is left untouched when no queue is found.
  if (found.isNull()) return false;
  *info = PrinterInfoOf(found);
  return true;
}

bool QtPrinterSource::FindDefault(gdi::PrinterInfo* info) {
  const QPrinterInfo found = QPrinterInfo::defaultPrinter();
  if (found.isNull()) return false;
  *info = PrinterInfoOf(found);
  return true;
}

bool QtPrinterSource::ChooseInDialog(gdi::PrinterInfo* info) {
  if (NoDisplay()) return false;
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrintDialog dialog(printer.get());
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  // Cancelling changes neither the caller's record nor a printer kept from an earlier dialog.
  if (dialog.exec() != QDialog::Accepted) return false;
  const QPrinterInfo chosen = QPrinterInfo::printerInfo(printer->printerName());
  *info = chosen.isNull() ? gdi::PrinterInfo{} : PrinterInfoOf(chosen);
  // PrinterInfoOf describes the queue's defaults, so the name and device mode are taken again from
  // the printer the dialog has set. This also fills them when the choice is no known queue and the
  // record starts out empty.
  info->deviceName = printer->printerName().toStdString();
  info->devMode = DeviceModeOf(*printer);
  chosen_ = std::move(printer);
  return true;
}

std::unique_ptr<gdi::DeviceContext> QtPrinterSource::CreateDC(const gdi::PrinterInfo& info) {
  // Moving the printer out leaves chosen_ empty. A kept printer of another name stays there for a
  // later call.
  if (chosen_ && chosen_->printerName().toStdString() == info.deviceName)
    return std::make_unique<QtPrintDC>(std::move(chosen_));
  const QPrinterInfo found = QPrinterInfo::printerInfo(QString::fromStdString(info.deviceName));
  if (found.isNull()) return nullptr;
  auto printer = PrinterAsSet(found);
  if (!printer->isValid()) return nullptr;
  return std::make_unique<QtPrintDC>(std::move(printer));
}

// The resolution decides the size of the page in pixels: an A4 sheet of 210 by 297 mm at 600 dpi
// is about 4961 by 7016.
std::unique_ptr<QPrinter> MakePdfPrinter(const std::string& path, int dpi) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QString::fromLocal8Bit(path.c_str()));
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setPageOrientation(QPageLayout::Portrait);
  printer->setResolution(dpi);
  return printer;
}

}  // namespace qt_print
