#pragma once
// The printers of this machine: the CUPS queues by name, CUPS's default
// queue, the print dialog on the application's one printer, and device
// contexts that print on them. The device mode of a queue is its own
// defaults as CUPS keeps them (cups_destinations.h); a job on a queue is
// painted into a PDF file of our own and handed to CUPS whole.
#include <QPrinter>
#include <memory>
#include <string>

#include "platform/gdi/printer.h"
#include "platform/qt_print/qt_print_dc.h"

namespace platform::qt_print {

// The device mode of a Qt printer as configured: paper from its page
// layout, orientation, resolution (both fields) and duplex mode.
gdi::DeviceMode DeviceModeOf(const QPrinter& printer);

// The application's one printer: what the printer set-up chooses, and where
// every print dialog opens (on the printer used last).
QPrinter& ApplicationPrinter();

// What a print dialog chose on that printer: a CUPS queue with its names
// and own defaults, or, printing to a file, the file as the device and
// "FILE:" as the port. False when the queue is gone.
bool PrinterInfoOfChoice(const QPrinter& printer, gdi::PrinterInfo* info);

// A device context for the choice of a print dialog (a queue or a file);
// null when it cannot be made.
std::unique_ptr<QtPrintDC> MakeDCForChoice(const QPrinter& printer, const gdi::PrinterInfo& info);

// The resolution a queue's pages are painted at: its own when it is one of
// the usual ones, else 600 dots per inch.
int PaintResolution(const gdi::DeviceMode& mode);

class QtPrinterSource : public gdi::PrinterSource {
 public:
  bool FindByName(const std::string& name, gdi::PrinterInfo* info) override;
  bool FindDefault(gdi::PrinterInfo* info) override;
  // The print dialog on the application's printer, without a page range.
  // Not shown on a platform without a display: answers false.
  bool ChooseInDialog(gdi::PrinterInfo* info) override;
  std::unique_ptr<gdi::DeviceContext> CreateDC(const gdi::PrinterInfo& info) override;

 private:
  bool chosenFile_ = false;  // the dialog chose a file, not a queue
};

// A printer that writes an A4 portrait PDF file at that resolution, for
// tests, previews and printing to a file.
std::unique_ptr<QPrinter> MakePdfPrinter(const std::string& path, int dpi);

}  // namespace platform::qt_print
