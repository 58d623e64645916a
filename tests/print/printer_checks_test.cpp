// The checks of the printer's settings and the resolution they give.
#include <gtest/gtest.h>

#include "print/job/printer_checks.h"

namespace {

// A refusal gives a key and dpi 0; an accepted printer gives a resolution and no key. Quality 200
// passes when the y resolution is 300. With quality -4 the line count decides: 3600 gives 300,
// 4000 gives 360, and 3000 is refused with 90003. Leaving a band at the top is no refusal: 600 dpi
// holds at 7008 lines and drops to 300 at 7009.
TEST(CheckPrinterSettings, PaperResolutionOrientationDuplex) {
  using platform::gdi::DeviceMode;
  const struct {
    std::string name;
    DeviceMode mode;
    int vertres;
    int dpi;
    std::string key;
  } cases[] = {
      {"A4 600 dpi", {9, 1, 600, 600, 1}, 6816, 600, ""},
      {"letter", {platform::gdi::DMPAPER_LETTER, 1, 600, 600, 1}, 6816, 0, "90002"},
      {"quality 200 dpi", {9, 1, 200, 200, 1}, 6816, 0, "90003"},
      {"quality 200, y resolution 300", {9, 1, 200, 300, 1}, 2000, 300, ""},
      {"quality 0 is a resolution", {9, 1, 0, 360, 1}, 2000, 360, ""},
      {"landscape", {9, 2, 600, 600, 1}, 6816, 0, "90004"},
      {"duplex long edge", {9, 1, 600, 600, 2}, 6816, 0, "90005"},
      {"duplex short edge", {9, 1, 600, 600, 3}, 6816, 0, "90005"},
      {"high quality, 3400 lines", {9, 1, -4, 0, 1}, 3400, 300, ""},
      {"high quality, 3600 lines", {9, 1, -4, 0, 1}, 3600, 300, ""},
      {"high quality, 4000 lines", {9, 1, -4, 0, 1}, 4000, 360, ""},
      {"high quality, 3000 lines", {9, 1, -4, 0, 1}, 3000, 0, "90003"},
      {"600 band top", {9, 1, 600, 600, 1}, 7008, 600, ""},
      {"above the 600 band", {9, 1, 600, 600, 1}, 7009, 300, ""},
      {"720 band", {9, 1, 720, 720, 1}, 8000, 720, ""},
      {"1200 band", {9, 1, 1200, 1200, 1}, 13600, 1200, ""},
      {"beyond every band", {9, 1, 2400, 2400, 1}, 27000, 300, ""},
  };
  for (const auto& c : cases) {
    const PrinterCheckResult r = CheckPrinterSettings(c.mode, c.vertres);
    EXPECT_EQ(r.dpi, c.dpi) << c.name;
    // The key is null on success, and a std::string must not be built from a null pointer.
    EXPECT_EQ(r.key ? std::string(r.key) : std::string(), c.key) << c.name;
  }
}

}  // namespace
