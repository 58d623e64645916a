#pragma once
// A printer as the print code sees it: its device mode (the settings that
// the print job checks before it prints), its names, and a source that
// finds printers and makes their device contexts. The Qt implementation
// lives in platform/qt_print; tests hand the print code a source of their
// own that makes recording device contexts.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/gdi/device_context.h"

namespace platform::gdi {

// Values of the device-mode fields (those of the Windows interface).
constexpr std::int16_t DMPAPER_LETTER = 1;
constexpr std::int16_t DMPAPER_LEGAL = 5;
constexpr std::int16_t DMPAPER_A3 = 8;
constexpr std::int16_t DMPAPER_A4 = 9;
constexpr std::int16_t DMPAPER_A5 = 11;
constexpr std::int16_t DMORIENT_PORTRAIT = 1;
constexpr std::int16_t DMORIENT_LANDSCAPE = 2;
constexpr std::int16_t DMDUPLEX_SIMPLEX = 1;
constexpr std::int16_t DMDUPLEX_VERTICAL = 2;
constexpr std::int16_t DMDUPLEX_HORIZONTAL = 3;
// Negative print qualities are the draft-to-high codes; positive ones a
// resolution in dots per inch.
constexpr std::int16_t DMRES_DRAFT = -1;
constexpr std::int16_t DMRES_LOW = -2;
constexpr std::int16_t DMRES_MEDIUM = -3;
constexpr std::int16_t DMRES_HIGH = -4;

// The printer settings the print job reads, 16-bit signed as in the
// Windows device mode.
struct DeviceMode {
  std::int16_t paperSize = DMPAPER_A4;
  std::int16_t orientation = DMORIENT_PORTRAIT;
  std::int16_t printQuality = 600;  // x resolution in dpi, or a DMRES_ code
  std::int16_t yResolution = 600;
  std::int16_t duplex = DMDUPLEX_SIMPLEX;
  friend bool operator==(const DeviceMode&, const DeviceMode&) = default;
};

// A printer found by a PrinterSource: enough to make its device context.
struct PrinterInfo {
  std::string deviceName;  // the printer (queue) name
  std::string driverName;
  std::string portName;
  DeviceMode devMode;
};

class PrinterSource {
 public:
  virtual ~PrinterSource() = default;
  // The printer of that name: an exact match first, else the first whose
  // name matches ignoring ASCII case. False (info untouched) when none.
  virtual bool FindByName(const std::string& name, PrinterInfo* info) = 0;
  // The system's default printer; false when there is none.
  virtual bool FindDefault(PrinterInfo* info) = 0;
  // Lets the user choose a printer in the print dialog; false when the
  // dialog is cancelled or cannot be shown (no display).
  virtual bool ChooseInDialog(PrinterInfo* info) = 0;
  // A device context that prints on the printer; null when it cannot be
  // made. Printing starts with StartDoc.
  virtual std::unique_ptr<DeviceContext> CreateDC(const PrinterInfo& info) = 0;
};

}  // namespace platform::gdi
