#pragma once
// The printers of this machine as Qt sees them (on Linux the CUPS queues):
// lookup by name, the default printer, the print dialog, and device
// contexts that print on them at high resolution. The device mode read
// from a printer gives its page size, orientation, resolution and duplex
// mode in the values of the Windows device mode.
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>
#include <string>

#include "platform/gdi/printer.h"

namespace qt_print {

// The device mode of a printer as configured: paper from its page layout,
// orientation, resolution (both fields) and duplex mode.
gdi::DeviceMode DeviceModeOf(const QPrinter& printer);

// The names and device mode of a printer.
gdi::PrinterInfo PrinterInfoOf(const QPrinterInfo& info);

// The queue of that name: an exact match, else the first whose name
// matches ignoring ASCII case; a null QPrinterInfo when none.
QPrinterInfo FindPrinterByName(const std::string& name);

class QtPrinterSource : public gdi::PrinterSource {
 public:
  bool FindByName(const std::string& name, gdi::PrinterInfo* info) override;
  bool FindDefault(gdi::PrinterInfo* info) override;
  // Not shown on a platform without a display: answers false.
  bool ChooseInDialog(gdi::PrinterInfo* info) override;
  // The chosen printer keeps the settings made in the dialog.
  std::unique_ptr<gdi::DeviceContext> CreateDC(const gdi::PrinterInfo& info) override;

 private:
  std::unique_ptr<QPrinter> chosen_;
};

// A printer that writes an A4 portrait PDF file at that resolution, for
// tests and previews of printed pages.
std::unique_ptr<QPrinter> MakePdfPrinter(const std::string& path, int dpi);

}  // namespace qt_print
