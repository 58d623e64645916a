#pragma once
// The print queues of this machine as CUPS gives them: lookup by name, the
// default destination, whether a queue takes jobs now, and the device mode
// of a queue's own defaults (its PPD where it has one, the scheduler's
// attributes otherwise), which the printer checks read.
#include <string>

#include "platform/gdi/printer.h"

namespace platform::qt_print {

// The queue of that name: an exact match, else the first whose name matches
// ignoring ASCII case. False (info untouched) when there is none or the
// scheduler does not answer.
bool FindCupsDestination(const std::string& name, gdi::PrinterInfo* info);
// CUPS's default destination (PRINTER, LPDEST, lpoptions, the server's).
bool FindDefaultCupsDestination(gdi::PrinterInfo* info);
// True when the queue exists and accepts jobs now.
bool CupsDestinationAccepting(const std::string& name);

}  // namespace platform::qt_print
