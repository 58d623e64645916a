#include "print/print_view.h"

#include "engine/work_file.h"

CPrintVw::CPrintVw(const CEngineHost& host, CDoc* doc, QWidget* parent)
    : QWidget(parent), CFilingEngine(host), m_pDocument(doc) {}

// Placeholders for the barcode source writer and the print job: until they
// exist a clean filing gets neither, and nothing is reported.
void CPrintVw::WritePdfDataFile() {}

void CPrintVw::PrintFiling() {}

// Until the media seal is in place the shell's open writes only the work
// file, one line for every presenter and declarant record, and the data
// file stays as it is.
void CPrintVw::SealMedia() {
  CTextReader data;
  if (!data.Open(m_strDataFile)) {
    ReportError("90024");
    return;
  }
  CAuxRecordWriter workFile(*this);
  if (!workFile.Create(std::string(kWorkFileName))) return;
  m_nRecordCount = 0;
  std::string record;
  while (data.ReadLine(record)) {
    if (record.empty() || (record[0] != '0' && record[0] != '1')) continue;
    if (!workFile.Append(record)) return;
    m_nCurRecord = 1;
    ++m_nRecordCount;
  }
  if (data.Failed()) ReportError("90026");
  workFile.Close();
}
