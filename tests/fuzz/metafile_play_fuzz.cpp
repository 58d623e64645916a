// The metafile player on arbitrary bytes, as a whole file: played as it
// stands onto a printer page, and stretched into a rectangle of a form
// page. Besides crashes, reads out of bounds and undefined behaviour, a
// playback that leaves the device context's state changed stops the run.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/gdi/recording_dc.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::span<const std::uint8_t> metafile(bytes, size);
  {
    platform::gdi::RecordingDC dc(platform::gdi::RecordingDC::A4(600));
    dc.PlayMetafile(metafile);
    Check(dc.SaveLevel() == 0 && dc.GetMapMode() == platform::gdi::MM_TEXT);
  }
  {
    platform::gdi::RecordingDC dc(platform::gdi::RecordingDC::A4(300));
    dc.SetMapMode(platform::gdi::MM_ANISOTROPIC);
    dc.SetWindowExt(1008, 768);
    dc.SetViewportExt(dc.GetDeviceCaps(platform::gdi::HORZRES), dc.GetDeviceCaps(platform::gdi::VERTRES));
    dc.PlayMetafileInRect(metafile, {0, 0, 1008, 768});
    Check(dc.SaveLevel() == 0 && dc.GetWindowExt() == (platform::gdi::Size{1008, 768}) &&
          dc.GetViewportOrg() == (platform::gdi::Point{0, 0}));
  }
  return 0;
}
