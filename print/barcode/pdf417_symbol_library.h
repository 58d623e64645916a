#pragma once
// The symbol library on libzint: the data are split into PDF417 symbols of
// at most a fixed number of bytes, joined by structured append when there is
// more than one, and each symbol is written as a Windows metafile of filled
// rectangles, one for each run of dark modules in a row.
#include <memory>
#include <string>

#include "print/barcode/barcode_symbol_library.h"

struct zint_symbol;

class CPdf417SymbolLibrary : public CBarcodeSymbolLibrary {
 public:
  CPdf417SymbolLibrary();
  ~CPdf417SymbolLibrary() override;

  void Begin() override;
  void SetSymbology(int symbology) override;
  void SetErrorCorrection(int level) override;
  void ResetOptions() override;
  void SetResolution(std::uint32_t setting, int unitsPerInch) override;
  void SetData(BarcodeEncoderState& state, int mode, const std::uint8_t* data) override;
  void SetSymbolShape(int rows, int columns) override;
  void SetModuleAspect(const char* ratio) override;
  int NextSymbol(BarcodeEncoderState& state, int length) override;
  void BeginOutput(BarcodeOutputState& output, int format, int fd) override;
  int GetSymbolInfo(BarcodeSymbolInfo& info) override;
  int EndOutput(BarcodeOutputState& output, int flags) override;
  void End() override;

  // The data bytes one symbol carries at most for an error correction level
  // (0 to 8): what fits, with the structured-append fields, in a symbol of
  // 14 columns or more (900 at level 6); 0 for another level.
  static int SymbolCapacity(int level);
  // The symbol's modules as a metafile: dark runs of each row, a module ten
  // units wide and a row its aspect times that high.
  std::string SymbolMetafile() const;

 private:
  struct SymbolDeleter {
    void operator()(zint_symbol* symbol) const;
  };

  int m_symbology = kPdf417;
  int m_level = 2;
  int m_rows = 0;
  int m_columns = 0;
  double m_aspect = 3.0;
  std::uint32_t m_resolution = 0;  // kept; the symbols' size is set in grid units
  std::unique_ptr<zint_symbol, SymbolDeleter> m_symbol;
  int m_number = 0;  // of the symbol in m_symbol
  int m_count = 0;
};
