#pragma once
// The barcode-symbol encoder as the symbol drawing drives it. The drawing
// makes its calls in one fixed order:
//
//   Begin, SetSymbology, SetErrorCorrection, ResetOptions, SetResolution,
//   SetData, SetSymbolShape, SetModuleAspect, NextSymbol; then, while
//   NextSymbol answers 1: BeginOutput (the symbol goes into the open file),
//   GetSymbolInfo, EndOutput, SetSymbolShape for the next symbol,
//   NextSymbol; and End once the symbols are done or NextSymbol failed.
//
// The three records belong to the caller, who hands them to the library and
// otherwise leaves them alone.
#include <cstddef>
#include <cstdint>

// The library's progress through the data.
struct BarcodeEncoderState {
  const std::uint8_t* data = nullptr;
  int mode = 0;
  std::size_t length = 0;
  int symbol = 0;  // symbols made so far
  int count = 0;   // symbols the data needs; 0 until planned
};

// Where and in which format the current symbol is written.
struct BarcodeOutputState {
  int format = 0;
  int fd = -1;
};

// The current symbol: its number (from 1), the symbols of the whole data,
// and its size in grid units.
struct BarcodeSymbolInfo {
  std::uint16_t number = 0;
  std::uint16_t count = 0;
  std::uint16_t width = 0;
  std::uint16_t height = 0;
};

class CBarcodeSymbolLibrary {
 public:
  // Values the drawing passes.
  static constexpr int kPdf417 = 0;           // SetSymbology
  static constexpr int kByteData = 1;         // SetData: the data are bytes
  static constexpr int kWindowsMetafile = 2;  // BeginOutput
  static constexpr int kSymbolReady = 1;      // NextSymbol; 0: no further symbol; below 0: failure

  virtual ~CBarcodeSymbolLibrary() = default;

  virtual void Begin() = 0;
  virtual void SetSymbology(int symbology) = 0;
  virtual void SetErrorCorrection(int level) = 0;
  virtual void ResetOptions() = 0;
  // The printer's resolution as the drawing encodes it, and the units per
  // inch it is counted in.
  virtual void SetResolution(std::uint32_t setting, int unitsPerInch) = 0;
  // The data stay the caller's; their length comes with NextSymbol.
  virtual void SetData(BarcodeEncoderState& state, int mode, const std::uint8_t* data) = 0;
  // Rows and columns of the next symbol; 0 rows: as many as the data need.
  virtual void SetSymbolShape(int rows, int columns) = 0;
  // Height of a row to the width of a module, as "2.4:1".
  virtual void SetModuleAspect(const char* ratio) = 0;
  virtual int NextSymbol(BarcodeEncoderState& state, int length) = 0;
  virtual void BeginOutput(BarcodeOutputState& output, int format, int fd) = 0;
  // Non-zero when `info` now describes the current symbol.
  virtual int GetSymbolInfo(BarcodeSymbolInfo& info) = 0;
  // Writes the current symbol to the output; below 0 when it was not written.
  virtual int EndOutput(BarcodeOutputState& output, int flags) = 0;
  virtual void End() = 0;
};
