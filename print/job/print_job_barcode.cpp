// The barcode steps of the print job: the barcode source file with the
// declaration id, the payload of each copy, and the symbols on page 1.
#include "print/job/print_job.h"

#include "platform/paths.h"
#include "print/barcode/barcode_payload.h"
#include "print/barcode/barcode_source.h"
#include "print/barcode/barcode_symbols.h"
#include "print/barcode/compression_library.h"
#include "print/barcode/pdf417_symbol_library.h"

namespace {

// The payload names the euro whatever currency the open dialog chose.
constexpr char kCurrencyLetter = 'E';

}  // namespace

void CPrintJob::WritePdfDataFile() {
  m_barcode.m_strPdfFile = std::string(barcode_source::kFileName);
  m_barcode.m_source.clear();
  // The source never takes the place of a file the run reads or reports into.
  for (const std::string* kept : {&m_engine.m_strDataFile, &m_strCoverFile, &m_engine.m_strErrorFile}) {
    if (platform::IsSameFile(m_barcode.m_strPdfFile, *kept)) {
      m_engine.ReportError("ERRFPDF");
      return;
    }
  }
  declaration_id::IdBuffer id{};
  const char* key = WriteBarcodeSource(m_engine.m_strDataFile, m_barcode.m_strPdfFile, m_engine.Host().Series(), id,
                                       m_barcode.m_source, barcode_source::MadeSourceFile());
  if (id[0] != '\0') m_state.m_szDeclarationId = std::string(declaration_id::IdText(id));
  if (key) m_engine.ReportError(key);
}

bool CPrintJob::BuildBarcodePayload() {
  m_barcode.m_payload.clear();
  // The payload is made of the bytes this run wrote as the source, never of
  // what its name holds now. Without them the source was not written whole
  // and is reported so, so that the failure has its key in the listing.
  const std::string& source = m_barcode.m_source;
  if (source.empty()) {
    m_engine.ReportError("ERRFPDF");
    return false;
  }
  CCompressionLibrary plugin(m_engine.Host().GetModuleDir());
  BarcodePayload payload;
  const char* key = nullptr;
  const bool complete = BuildPayload(source, m_szNif, kCurrencyLetter, plugin, payload, key);
  m_barcode.m_payload.assign(payload.bytes.begin(), payload.bytes.end());
  if (key) m_engine.ReportError(key);
  return complete;
}

int CPrintJob::DrawBarcode(platform::gdi::DeviceContext& dc, const std::uint8_t* payload, std::size_t length, int dpi) {
  CPdf417SymbolLibrary library;
  int symbols = 0;
  return DrawBarcodeSymbols(
      dc, library, {payload, length}, dpi, [this](const char* key) { m_engine.ReportError(key); }, symbols);
}
