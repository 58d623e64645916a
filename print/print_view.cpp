#include "print/print_view.h"

#include "platform/file_calls.h"
#include "print/media_seal.h"

CPrintVw::CPrintVw(const CEngineHost& host, CDoc* doc, QWidget* parent)
    : QWidget(parent), CFilingEngine(host), m_pDocument(doc) {}

// Placeholders for the barcode source writer and the print job: until they
// exist a clean filing gets neither, and nothing is reported.
void CPrintVw::WritePdfDataFile() {}

void CPrintVw::PrintFiling() {}

void CPrintVw::SealMedia() {
  SealDataMedia(*this, CFileCalls::System(), {m_strPresenterId, m_nRecordCount, m_nCurRecord});
}
