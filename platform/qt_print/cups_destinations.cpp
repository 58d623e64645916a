/*
 * Looks up CUPS queues and describes them as printer records. A lookup by name or for the default
 * queue yields a destination, InfoOf fills the record from its options, and DefaultsOf collects
 * the PPD and the queue's default settings, from which the device mode is built. The CUPS
 * structures are freed before each lookup returns.
 */
#include "platform/qt_print/cups_destinations.h"

#include <cups/cups.h>
#include <sys/mman.h>
#include <unistd.h>

#include <memory>
#include <string_view>

#include "platform/ascii.h"
#include "platform/fd_blocks.h"
#include "platform/qt_print/queue_defaults.h"

namespace platform::qt_print {

namespace {

// cupsFreeDests needs the length of the array as well as its address, so the deleter carries the
// count.
struct DestListDeleter {
  int count;
  void operator()(cups_dest_t* dests) const { cupsFreeDests(count, dests); }
};
struct DestInfoDeleter {
  void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using DestInfo = std::unique_ptr<cups_dinfo_t, DestInfoDeleter>;

std::string OptionOf(const cups_dest_t& dest, const char* name) {
  const char* value = cupsGetOption(name, dest.num_options, dest.options);
  return value ? value : "";
}

// The queue's PPD as the scheduler serves it; empty when it has none.
std::string PpdOf(const std::string& queue) {
  // cupsGetFd writes to a descriptor; a memory file provides one without leaving anything on disk.
  const int fd = ::memfd_create("form847-ppd", MFD_CLOEXEC);
  if (fd < 0) return {};
  std::string text;
  const bool read = cupsGetFd(CUPS_HTTP_DEFAULT, ("/printers/" + queue + ".ppd").c_str(), fd) == HTTP_STATUS_OK &&
                    platform::AppendWholeFile(fd, text);
  // Drops whatever was read before a failure, so a caller sees a whole PPD or none.
  if (!read) text.clear();
  ::close(fd);
  return text;
}

QueueDefaults DefaultsOf(cups_dest_t* dest) {
  QueueDefaults d;
  d.ppd = PpdOf(dest->name);
  const DestInfo info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest));
  // Without the destination info the defaults cannot be asked for, but the PPD already fetched is
  // still returned.
  if (!info) return d;
  const auto attribute = [&](const char* option) {
    return cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info.get(), option);
  };
  // Each value is read only when its tag has the expected type; otherwise the field keeps its
  // initial value.
  if (ipp_attribute_t* a = attribute(CUPS_MEDIA); a && ippGetValueTag(a) == IPP_TAG_KEYWORD)
    d.media = ippGetString(a, 0, nullptr);
  if (ipp_attribute_t* a = attribute(CUPS_SIDES); a && ippGetValueTag(a) == IPP_TAG_KEYWORD)
    d.sides = ippGetString(a, 0, nullptr);
  if (ipp_attribute_t* a = attribute("printer-resolution"); a && ippGetValueTag(a) == IPP_TAG_RESOLUTION) {
    int y = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    ippGetResolution(a, 0, &y, &units);
    // Dots per centimetre become dots per inch in whole numbers: 236 gives 236 * 254 / 100 = 599.
    // The vertical resolution is the one kept.
    d.resolution = units == IPP_RES_PER_CM ? y * 254 / 100 : y;
  }
  if (ipp_attribute_t* a = attribute(CUPS_ORIENTATION); a && ippGetValueTag(a) == IPP_TAG_ENUM)
    d.orientation = ippGetInteger(a, 0);
  return d;
}

gdi::PrinterInfo InfoOf(cups_dest_t* dest) {
  gdi::PrinterInfo p;
  p.deviceName = dest->name;
  p.driverName = OptionOf(*dest, "printer-make-and-model");
  // CUPS queues have no port; the location, when the queue has one, says
  // where the printer stands, else the queue is named again.
  const std::string location = OptionOf(*dest, "printer-location");
  p.portName = location.empty() ? p.deviceName : location;
  p.devMode = DeviceModeOfQueue(DefaultsOf(dest));
  return p;
}

}  // namespace

bool FindCupsDestination(const std::string& name, gdi::PrinterInfo* info) {
  cups_dest_t* list = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &list);
  const std::unique_ptr<cups_dest_t, DestListDeleter> owned(list, DestListDeleter{count});
  cups_dest_t* found = nullptr;
  // An exact match is sought through the whole list before case is ignored, so with queues "Laser"
  // and "laser" each name finds its own. Entries with an instance are passed over in both rounds.
  for (int i = 0; i < count && !found; ++i)
    if (!list[i].instance && name == list[i].name) found = &list[i];
  for (int i = 0; i < count && !found; ++i)
    if (!list[i].instance && platform::AsciiUpper(name) == platform::AsciiUpper(std::string(list[i].name)))
      found = &list[i];
  if (!found) return false;
  *info = InfoOf(found);
  return true;
}

bool FindDefaultCupsDestination(gdi::PrinterInfo* info) {
  // A null name asks CUPS for the default destination.
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
  if (!dest) return false;
  *info = InfoOf(dest);
  cupsFreeDests(1, dest);
  return true;
}

bool CupsDestinationAccepting(const std::string& name) {
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), nullptr);
  if (!dest) return false;
  // The option is text, and a missing one reads as empty, so a queue that does not report it
  // counts as not accepting.
  const bool accepting = OptionOf(*dest, "printer-is-accepting-jobs") == "true";
  cupsFreeDests(1, dest);
  return accepting;
}

}  // namespace platform::qt_print
