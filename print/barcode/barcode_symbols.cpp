#include "print/barcode/barcode_symbols.h"

#include <climits>
#include <string>

#include "platform/temp_file.h"

namespace barcode_symbols {

std::uint32_t ResolutionSetting(int dpi) {
  if (dpi <= 0) return 0;
  const int base = dpi % 300 == 0 ? 300 : dpi % 360 == 0 ? 360 : 300;
  const int shift = dpi / base + 16;
  if (shift >= 64) return 0;
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(dpi) << shift) & 0xFFFFFFFFu);
}

namespace {

// Plays the symbol's metafile into its box: the grid factors come from the
// viewport extent, the product of each rounded to single precision as the
// placement was first computed, every position truncated toward zero.
bool PlaySymbol(platform::gdi::DeviceContext& dc, const std::string& metafile, int index,
                const BarcodeSymbolInfo& info) {
  const int saved = dc.SaveDC();
  const platform::gdi::Size extent = dc.GetViewportExt();
  const double fx = static_cast<float>(static_cast<float>(extent.cx) * (1.0f / kGridWidth));
  const double fy = static_cast<float>(static_cast<float>(extent.cy) * (1.0f / kGridHeight));
  dc.SetViewportExt(static_cast<int>(info.width * fx), static_cast<int>(info.height * fy));
  dc.SetViewportOrg(static_cast<int>(kPlaces[index].x * fx), static_cast<int>(kPlaces[index].y * fy));
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(metafile.data());
  const bool played = dc.PlayMetafile({bytes, metafile.size()});
  // The page's mapping comes back also when the symbol could not be played.
  dc.RestoreDC(saved);
  return played;
}

}  // namespace
}  // namespace barcode_symbols

int DrawBarcodeSymbols(platform::gdi::DeviceContext& dc, CBarcodeSymbolLibrary& library,
                       std::span<const std::uint8_t> payload, int dpi, const ReportKey& report, int& symbols) {
  using namespace barcode_symbols;
  if (dpi < kMinResolution) {
    report("90003");
    return 3;
  }
  BarcodeEncoderState encoder;
  BarcodeOutputState output;
  BarcodeSymbolInfo info;
  const int length = payload.size() > INT_MAX ? INT_MAX : static_cast<int>(payload.size());

  library.Begin();
  library.SetSymbology(CBarcodeSymbolLibrary::kPdf417);
  library.SetErrorCorrection(kErrorCorrectionLevel);
  library.ResetOptions();
  library.SetResolution(ResolutionSetting(dpi), kResolutionUnitsPerInch);
  library.SetData(encoder, CBarcodeSymbolLibrary::kByteData, payload.data());
  library.SetSymbolShape(0, kColumns[0]);
  library.SetModuleAspect(kModuleAspect);
  int r = library.NextSymbol(encoder, length);

  int drawn = 0;
  while (r == CBarcodeSymbolLibrary::kSymbolReady) {
    // A barcode that lacks a symbol cannot be read: it is reported, not printed.
    if (drawn == kMaxSymbols) {
      report("ERRSIMB");
      return 1;
    }
    platform::CTempFile file;  // removed on every way out of this iteration
    if (!file.Create(kTempPrefix)) {
      report("90010");
      return 1;
    }
    library.BeginOutput(output, CBarcodeSymbolLibrary::kWindowsMetafile, file.Descriptor());
    if (library.GetSymbolInfo(info) == 0) {
      report("90014");
      return 1;
    }
    if (info.count > kMaxSymbols) {
      report("ERRSIMB");
      return 1;
    }
    const bool written = library.EndOutput(output, 0) >= 0;
    std::string metafile;
    const bool read = written && file.ReadAll(metafile);
    if (!file.Close() || !read) {
      report("90010");
      return 1;
    }
    if (!PlaySymbol(dc, metafile, drawn, info)) {
      report("90013");
      return 1;
    }
    ++drawn;
    if (drawn < kMaxSymbols) library.SetSymbolShape(0, kColumns[drawn]);
    r = library.NextSymbol(encoder, length);
  }
  library.End();
  if (r < 0) {
    report("90015");
    return 1;
  }
  symbols = drawn;
  return 0;
}
