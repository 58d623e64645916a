// Stand-ins for the barcode steps of the print job until they exist: no
// barcode source file is written and no declaration id is made, the payload
// stays empty and no symbol is drawn.
#include "print/print_job.h"

void CPrintJob::WritePdfDataFile() {}

bool CPrintJob::BuildBarcodePayload() {
  m_barcode.m_payload.clear();
  return true;
}

int CPrintJob::DrawBarcode(gdi::DeviceContext& /*dc*/, const std::uint8_t* /*payload*/, std::size_t /*length*/,
                           int /*dpi*/) {
  return 0;
}
