#pragma once
// The settings of a print queue as CUPS keeps them, turned into the values
// of the device mode that the printer checks read. A queue with a PPD has
// its defaults there ("*DefaultPageSize: A4"); every queue has them as IPP
// attributes of the scheduler ("media-default", "sides-default",
// "printer-resolution-default", "orientation-requested-default"). What the
// PPD says comes first; what neither says is taken as the form needs it.
#include <optional>
#include <string>
#include <string_view>

#include "platform/gdi/printer.h"

namespace platform::qt_print {

struct QueueDefaults {
  std::string ppd;      // the queue's PPD text, empty when it has none
  std::string media;    // media-default, e.g. "iso_a4_210x297mm"
  std::string sides;    // sides-default, e.g. "one-sided"
  int resolution = 0;   // printer-resolution-default (y, dots per inch); 0 when not given
  int orientation = 0;  // orientation-requested-default (3 portrait ...); 0 when not given
};

// The value of the PPD's "*Default<option>:" line; empty when it has none.
std::string PpdDefault(std::string_view ppd, std::string_view option);

// The device mode of a queue with those defaults. An unknown paper is a
// size of its own (256); no resolution at all is a print quality of
// DMRES_HIGH (judged by the page height); orientations other than portrait
// are landscape.
gdi::DeviceMode DeviceModeOfQueue(const QueueDefaults& defaults);

}  // namespace platform::qt_print
