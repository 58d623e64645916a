#include "print/barcode/pdf417_symbol_library.h"

#include <zint.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "platform/files.h"
#include "platform/gdi/metafile_writer.h"

namespace {

// A module is 1/150 inch (0.169 mm) wide. On the placement grid of an A4
// page, 210 mm over 790 units and 297 mm over 1100, that is these units.
constexpr double kModuleGridWidth = 25.4 / 150 / (210.0 / 790);
constexpr double kModuleGridHeight = 25.4 / 150 / (297.0 / 1100);
// Metafile units of one module's width.
constexpr int kModuleUnits = 10;
// A symbol holds at most 928 codewords; besides the data and the error
// correction they carry the byte-mode latch, the length descriptor and the
// structured-append control block, and the encoder keeps some in reserve.
// The figures leave room to spare for 14 columns and more.
constexpr int kSymbolCodewords = 928;
constexpr int kOverheadCodewords = 50;
constexpr int kMostBytes = 1000;
constexpr const char* kSequenceId = "001";

// The whole text as a number, read without the locale.
bool ReadNumber(std::string_view text, double& number) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, std::chars_format::general);
  return error == std::errc() && stop == end;
}

bool IsDark(const zint_symbol& symbol, int row, int column) {
  return (symbol.encoded_data[row][column >> 3] >> (column & 7)) & 1;
}

}  // namespace

void CPdf417SymbolLibrary::SymbolDeleter::operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }

CPdf417SymbolLibrary::CPdf417SymbolLibrary() = default;
CPdf417SymbolLibrary::~CPdf417SymbolLibrary() = default;

int CPdf417SymbolLibrary::SymbolCapacity(int level) {
  if (level < 0 || level > 8) return 0;
  const int dataCodewords = kSymbolCodewords - (2 << level) - kOverheadCodewords;
  return std::min(kMostBytes, dataCodewords * 6 / 5);  // byte mode packs six bytes into five codewords
}

void CPdf417SymbolLibrary::Begin() {
  m_symbology = kPdf417;
  m_level = 2;
  ResetOptions();
  m_resolution = 0;
  m_symbol.reset();
  m_number = 0;
  m_count = 0;
}

void CPdf417SymbolLibrary::SetSymbology(int symbology) { m_symbology = symbology; }
void CPdf417SymbolLibrary::SetErrorCorrection(int level) { m_level = level; }

void CPdf417SymbolLibrary::ResetOptions() {
  m_rows = 0;
  m_columns = 0;
  m_aspect = 3.0;
}

void CPdf417SymbolLibrary::SetResolution(std::uint32_t setting, int) { m_resolution = setting; }

void CPdf417SymbolLibrary::SetData(BarcodeEncoderState& state, int mode, const std::uint8_t* data) {
  state = {};
  state.data = data;
  state.mode = mode;
}

void CPdf417SymbolLibrary::SetSymbolShape(int rows, int columns) {
  m_rows = rows;
  m_columns = columns;
}

void CPdf417SymbolLibrary::SetModuleAspect(const char* ratio) {
  // "height:width", both positive numbers with "." as decimal point whatever
  // the numeric locale; anything else leaves the aspect.
  if (ratio == nullptr) return;
  const std::string_view text(ratio);
  const std::size_t colon = text.find(':');
  double height = 0, width = 0;
  if (colon == std::string_view::npos || !ReadNumber(text.substr(0, colon), height) ||
      !ReadNumber(text.substr(colon + 1), width) || !(height > 0) || !(width > 0))
    return;
  m_aspect = height / width;
}

int CPdf417SymbolLibrary::NextSymbol(BarcodeEncoderState& state, int length) {
  const int capacity = SymbolCapacity(m_level);
  if (m_symbology != kPdf417 || state.mode != kByteData || capacity == 0 || length < 0) return -1;
  if (state.symbol == 0) {
    state.length = static_cast<std::size_t>(length);
    state.count = static_cast<int>((state.length + capacity - 1) / capacity);
  }
  m_symbol.reset();
  if (state.symbol >= state.count) return 0;
  if (state.data == nullptr) return -1;

  std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
  if (!symbol) return -1;
  symbol->symbology = BARCODE_PDF417;
  symbol->input_mode = DATA_MODE;  // bytes as they stand, no character set
  symbol->option_1 = m_level;
  symbol->option_2 = m_columns;
  symbol->option_3 = m_rows;
  if (state.count > 1) {
    symbol->structapp.index = state.symbol + 1;
    symbol->structapp.count = state.count;
    std::strcpy(symbol->structapp.id, kSequenceId);
  }
  const std::size_t begin = static_cast<std::size_t>(state.symbol) * capacity;
  const std::size_t size = std::min<std::size_t>(capacity, state.length - begin);
  if (ZBarcode_Encode(symbol.get(), state.data + begin, static_cast<int>(size)) >= ZINT_ERROR) return -1;

  m_symbol = std::move(symbol);
  m_number = ++state.symbol;
  m_count = state.count;
  return kSymbolReady;
}

void CPdf417SymbolLibrary::BeginOutput(BarcodeOutputState& output, int format, int fd) {
  output.format = format;
  output.fd = fd;
}

int CPdf417SymbolLibrary::GetSymbolInfo(BarcodeSymbolInfo& info) {
  if (!m_symbol) return 0;
  info.number = static_cast<std::uint16_t>(m_number);
  info.count = static_cast<std::uint16_t>(m_count);
  info.width = static_cast<std::uint16_t>(std::lround(m_symbol->width * kModuleGridWidth));
  info.height = static_cast<std::uint16_t>(std::lround(m_symbol->rows * m_aspect * kModuleGridHeight));
  return 1;
}

std::string CPdf417SymbolLibrary::SymbolMetafile() const {
  if (!m_symbol) return {};
  const zint_symbol& s = *m_symbol;
  const int rowUnits = static_cast<int>(std::lround(m_aspect * kModuleUnits));
  platform::gdi::MetafileWriter w;
  w.SetMapMode(platform::gdi::MM_ANISOTROPIC);
  w.SetWindowOrg(0, 0);
  w.SetWindowExt(s.width * kModuleUnits, s.rows * rowUnits);
  const int brush = w.CreateBrush(platform::gdi::LogBrush::Solid(platform::gdi::kBlack));
  w.SelectObject(brush);
  for (int row = 0; row < s.rows; ++row) {
    for (int column = 0; column < s.width;) {
      if (!IsDark(s, row, column)) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < s.width && IsDark(s, row, column)) ++column;
      w.PatBlt(first * kModuleUnits, row * rowUnits, (column - first) * kModuleUnits, rowUnits, platform::gdi::PATCOPY);
    }
  }
  w.DeleteObject(brush);
  const std::vector<std::uint8_t> bytes = w.Finish();
  return {bytes.begin(), bytes.end()};
}

int CPdf417SymbolLibrary::EndOutput(BarcodeOutputState& output, int) {
  if (!m_symbol || output.format != kWindowsMetafile || output.fd < 0) return -1;
  const std::string metafile = SymbolMetafile();
  return platform::WriteAll(output.fd, metafile) ? 0 : -1;
}

void CPdf417SymbolLibrary::End() { m_symbol.reset(); }
