#pragma once
// The barcode symbols on page 1 of a copy: the payload encoded by the symbol
// library, each symbol written as a Windows metafile into a temporary file,
// played at its place on the page and deleted.
#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "platform/gdi/device_context.h"
#include "print/barcode/barcode_symbol_library.h"

namespace barcode_symbols {

inline constexpr int kMaxSymbols = 4;
inline constexpr int kMinResolution = 300;

// The symbols are placed on a grid of 790 by 1100 units over the page's
// viewport; the top-left corner of each symbol, by its number.
inline constexpr int kGridWidth = 790;
inline constexpr int kGridHeight = 1100;
struct GridPoint {
  int x;
  int y;
};
inline constexpr std::array<GridPoint, kMaxSymbols> kPlaces = {{{60, 230}, {420, 230}, {60, 350}, {420, 705}}};
// The shape passed before each symbol is encoded: its columns.
inline constexpr std::array<int, kMaxSymbols> kColumns = {16, 14, 16, 14};

inline constexpr int kErrorCorrectionLevel = 6;
inline constexpr int kResolutionUnitsPerInch = 1024;
inline constexpr const char* kModuleAspect = "2.4:1";
inline constexpr const char* kTempPrefix = "PDF";

// The resolution as the library takes it: the dots per inch shifted left by
// (dpi / base + 16) bits, base 300 for multiples of 300, else 360 for
// multiples of 360, else 300. Computed in unsigned arithmetic and kept to its
// low 32 bits, so that no resolution overflows.
std::uint32_t ResolutionSetting(int dpi);

}  // namespace barcode_symbols

// Reports one error key.
using ReportKey = std::function<void(const char* key)>;

// Draws the symbols of the payload on the device context. Answers 0 when
// every symbol was drawn (`symbols` then holds their number), 1 after a
// failure it has reported, 3 (with "90003") for a resolution below 300. A
// payload that needs more than four symbols reports "ERRSIMB" and draws
// none. No temporary file outlives the call.
int DrawBarcodeSymbols(platform::gdi::DeviceContext& dc, CBarcodeSymbolLibrary& library,
                       std::span<const std::uint8_t> payload, int dpi, const ReportKey& report, int& symbols);
