#pragma once
// The checks a printer must pass before the form is printed on it: A4 paper,
// at least 300 dots per inch, portrait, no duplex.
#include "platform/gdi/printer.h"

struct PrinterCheckResult {
  int dpi = 0;                // the printer's resolution; 0 when it cannot be used
  const char* key = nullptr;  // why it cannot be used
};

// Checks the device mode and answers the resolution in dots per inch. A
// print quality of 0 to 299 is a resolution and gives the y resolution;
// otherwise the resolution is judged from the printable height in device
// lines (`vertres`).
PrinterCheckResult CheckPrinterSettings(const platform::gdi::DeviceMode& mode, int vertres);
