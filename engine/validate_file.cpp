// The whole-file validation run: the record length, the byte scan, the order
// and counts, the declarant totals and the recipient-to-declarant match, then
// every record through the record-checker set. The data file is only read.
#include <string>

#include "engine/check_util.h"
#include "engine/filing_engine.h"
#include "engine/record_check_set.h"
#include "engine/record_columns.h"

namespace {
constexpr std::size_t kRecordLength = 250;
}

bool CFilingEngine::ReadRecordLine(std::string& line) {
  // No record is longer: a longer line is cut, and the length pass refuses it.
  return m_fileData.ReadLine(line, kRecordLength);
}

bool CFilingEngine::ReadFailed() {
  if (!m_fileData.Failed()) return false;
  ReportError("DAT001");
  return true;
}

bool CFilingEngine::Reposition(std::int64_t offset) {
  if (m_fileData.Seek(offset)) return true;
  ReportError("DAT001");
  return false;
}

bool CFilingEngine::LengthPass() {
  std::string line;
  while (ReadRecordLine(line)) {
    if (line.size() != kRecordLength) {
      ReportError("ERRTAM");
      return false;
    }
  }
  return !ReadFailed();
}

void CFilingEngine::ValidateFile() {
  m_nRecord = 0;
  m_nLastErrRecord = 0;
  m_fileData.Close();
  ForgetSupportFiles();

  if (!m_fileData.Open(m_strDataFile)) {
    ReportError("90006");
    return;
  }
  bool lengthsOk = LengthPass();
  m_fileData.Close();
  if (!lengthsOk) return;

  if (!CheckDataFile(m_strDataFile)) {
    m_bErrors = true;
    return;
  }
  if (!m_fileData.Open(m_strDataFile)) {
    ReportError("90006");
    return;
  }
  if (!CheckRecordOrder() || !CountPass() || !CheckCover()) {
    m_bErrors = true;
    m_fileData.Close();
    return;
  }
  RecordPass();
  m_fileData.Close();
}

bool CFilingEngine::CheckPresenterCounts(std::string_view record) {
  std::string_view nif = Columns(record, 9, 17);
  std::string_view name = Columns(record, 18, 57);
  std::string_view declarants = Columns(record, 110, 114);
  std::string_view recipients = Columns(record, 115, 123);
  const char* key = nullptr;
  if (CCheckUtil::IsBlank(declarants) || !CCheckUtil::IsNumeric(declarants))
    key = "01501";
  else if (FieldNumber(declarants) != m_nDeclarants)
    key = "01501C";
  else if (CCheckUtil::IsBlank(recipients))
    key = "01603";
  else if (!CCheckUtil::IsNumeric(recipients))
    key = "01601";
  else if (FieldNumber(recipients) > m_nRecipients)
    key = "11309";
  else if (FieldNumber(recipients) < m_nRecipients)
    key = "11310";
  if (!key) return true;
  ReportErrorEx(key, kModePresenter, nif, name);
  return false;
}

// Numbers the records as the record pass does, so both report the same
// record numbers. Declarant totals do not stop the run; the other findings do.
bool CFilingEngine::CountPass() {
  std::string line;
  std::string declarantKey;  // columns 2-17 of the last declarant
  while (ReadRecordLine(line)) {
    ++m_nRecord;
    switch (line.empty() ? '\0' : line[0]) {
      case '0':
        if (!CheckPresenterCounts(line)) return false;
        break;
      case '1': {
        declarantKey = std::string(Columns(line, 2, 17));
        std::int64_t after = m_fileData.Tell();
        std::int64_t count = FieldNumber(Columns(line, 136, 144));
        std::int64_t amount = SignedAmount(Columns(line, 145, 145), Columns(line, 146, 160));
        std::int64_t withholding = FieldNumber(Columns(line, 161, 175));
        if (!CheckDeclarantTotals(count, amount, withholding)) m_bErrors = true;
        if (ReadFailed() || !Reposition(after)) return false;
        break;
      }
      case '2':
        m_szDeclarantNif = std::string(Columns(line, 9, 17));
        if (Columns(line, 2, 17) != declarantKey) {
          ReportErrorEx("20010I", kModeRecipient, Columns(line, 18, 26), Columns(line, 36, 75));
          return false;
        }
        break;
      default:
        break;
    }
  }
  return !ReadFailed();
}

void CFilingEngine::RecordPass() {
  m_nRecord = 0;
  m_nLastErrRecord = 0;
  if (!Reposition(0)) return;
  CRecordCheckSet checkSet(*this);
  std::string line;
  while (ReadRecordLine(line)) {
    ++m_nRecord;
    if (!line.empty() && line[0] == '2') m_szDeclarantNif = std::string(Columns(line, 9, 17));
    checkSet.ValidateRecord(line);
  }
  ReadFailed();
}
