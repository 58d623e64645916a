/*
 * Tests paper, resolution, orientation and duplex and answers with the first failure, so one key
 * at most comes back.
 */
#include "print/job/printer_checks.h"

namespace {

struct HeightBand {
  int lowest, highest, dpi;
};

// Printable heights of an A4 page at the usual resolutions.
constexpr HeightBand kHeightBands[] = {
    {3150, 3504, 300}, {3780, 4205, 360}, {6300, 7008, 600}, {7560, 8410, 720}, {9000, 14000, 1200},
};
constexpr int kLowestHeight = 3150;
constexpr int kLowestDpi = 300;

}  // namespace

PrinterCheckResult CheckPrinterSettings(const platform::gdi::DeviceMode& mode, int vertres) {
  const bool qualityIsDpi = mode.printQuality >= 0 && mode.printQuality < kLowestDpi;
  if (mode.paperSize != platform::gdi::DMPAPER_A4) return {0, "90002"};
  if (qualityIsDpi && mode.yResolution < kLowestDpi) return {0, "90003"};
  if (mode.orientation != platform::gdi::DMORIENT_PORTRAIT) return {0, "90004"};
  if (mode.duplex == platform::gdi::DMDUPLEX_VERTICAL || mode.duplex == platform::gdi::DMDUPLEX_HORIZONTAL)
    return {0, "90005"};
  if (qualityIsDpi) return {mode.yResolution, nullptr};
  for (const HeightBand& band : kHeightBands)
    if (vertres >= band.lowest && vertres <= band.highest) return {band.dpi, nullptr};
  // A height between two bands, or above the last, counts as the lowest resolution: 3600 lies past
  // 3504 but short of 3780 and gives 300. Below 3150 the printer is refused.
  if (vertres >= kLowestHeight) return {kLowestDpi, nullptr};
  return {0, "90003"};
}
