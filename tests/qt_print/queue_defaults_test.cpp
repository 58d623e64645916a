// A queue's defaults as CUPS keeps them (its PPD, the scheduler's
// attributes) turned into the device mode that the printer checks read.
#include "platform/qt_print/queue_defaults.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::gdi;
using platform::qt_print::QueueDefaults;

// The line endings are mixed on purpose of the checks below: the page size line ends in CR LF, the
// others in LF alone. The two resolution numbers differ, so a result shows which one was taken.
constexpr const char* kPpd =
    "*PPD-Adobe: \"4.3\"\n*OpenUI *PageSize/Page Size: PickOne\n*DefaultPageSize: Letter\r\n"
    "*DefaultResolution: 300x150dpi\n*DefaultDuplex: DuplexNoTumble\n";

// In the second row the PPD and the attributes disagree: Letter wins over A4, 150 over 600 and
// DuplexNoTumble over one-sided. The PPD text has no orientation, so portrait comes from the
// attribute 3.
TEST(QueueDefaults, DeviceModeOfTheQueuesOwnSettings) {
  const struct {
    const char* name;
    // Filled by position: PPD text, media, sides, resolution, orientation. In these rows 0 and 3
    // give portrait, 4 and 6 landscape.
    QueueDefaults defaults;
    DeviceMode mode;
  } cases[] = {
      {"IPP attributes only",
       {"", "iso_a4_210x297mm", "one-sided", 600, 3},
       {DMPAPER_A4, DMORIENT_PORTRAIT, 600, 600, DMDUPLEX_SIMPLEX}},
      {"the PPD before the attributes",
       {kPpd, "iso_a4_210x297mm", "one-sided", 600, 3},
       {DMPAPER_LETTER, DMORIENT_PORTRAIT, 150, 150, DMDUPLEX_VERTICAL}},
      {"landscape", {"", "iso_a4_210x297mm", "", 300, 4}, {DMPAPER_A4, DMORIENT_LANDSCAPE, 300, 300, DMDUPLEX_SIMPLEX}},
      {"reverse portrait is not portrait",
       {"", "iso_a4_210x297mm", "", 300, 6},
       {DMPAPER_A4, DMORIENT_LANDSCAPE, 300, 300, DMDUPLEX_SIMPLEX}},
      {"short-edge duplex, Letter media",
       {"", "na_letter_8.5x11in", "two-sided-short-edge", 150, 0},
       {DMPAPER_LETTER, DMORIENT_PORTRAIT, 150, 150, DMDUPLEX_HORIZONTAL}},
      {"a paper of its own",
       {"", "om_small-photo_100x150mm", "", 300, 0},
       {256, DMORIENT_PORTRAIT, 300, 300, DMDUPLEX_SIMPLEX}},
      {"nothing said: A4, judged by the page height",
       {},
       {DMPAPER_A4, DMORIENT_PORTRAIT, DMRES_HIGH, 0, DMDUPLEX_SIMPLEX}},
      {"an unreadable PPD resolution falls back",
       {"*DefaultResolution: fine\n", "", "", 300, 0},
       {DMPAPER_A4, DMORIENT_PORTRAIT, 300, 300, DMDUPLEX_SIMPLEX}},
  };
  // A mismatch doesn't stop the loop, so one run reports each failing row by its name.
  for (const auto& c : cases) EXPECT_EQ(platform::qt_print::DeviceModeOfQueue(c.defaults), c.mode) << c.name;
}

TEST(QueueDefaults, PpdDefaultReadsOnlyWholeDefaultLines) {
  // The value comes back without its carriage return.
  EXPECT_EQ(platform::qt_print::PpdDefault(kPpd, "PageSize"), "Letter");
  // The text is returned as written; reducing it to 150 is left to DeviceModeOfQueue.
  EXPECT_EQ(platform::qt_print::PpdDefault(kPpd, "Resolution"), "300x150dpi");
  EXPECT_EQ(platform::qt_print::PpdDefault(kPpd, "Page"), "");  // a prefix of an option is none
  // An option the PPD lacks gives an empty string, not an error.
  EXPECT_EQ(platform::qt_print::PpdDefault(kPpd, "InputSlot"), "");
}

}  // namespace
