// The order and number of the records: at most one presenter as the first
// record followed by two or more declarants, or exactly one declarant; every
// declarant followed by recipients; the file ends with a recipient. The check
// is fed the file's lines one by one and stops at its first fault.
#include <string>

#include "engine/text/byte_words.h"
#include "engine/filing_engine.h"
#include "engine/model/record_layout.h"
#include "engine/passes/whole_file_fields.h"

namespace {
using namespace record_fields;
using namespace whole_file;
constexpr int kBatchRecipientLimit = 25;
constexpr std::size_t kSeriesLength = 3;
}  // namespace

const char* CFilingEngine::PresenterOrderFault(char previous) {
  if (Host().IsBatch()) return "90019";
  if (++m_nPresenters > 1) return "WIN118";
  if (previous != '\0') return "WIN117";
  return nullptr;
}

const char* CFilingEngine::OrderStep(std::string_view record, char previous) {
  const std::string_view model = FieldText(record, kRecipientFields, kForm);
  if (!byte_words::Equal(model, m_strModel)) m_strModel.assign(model);
  switch (record.empty() ? '\0' : record[0]) {
    case '0':
      return PresenterOrderFault(previous);
    case '1':
      if (previous == '1') return "WIN120";
      if (++m_nDeclarants > 1 && m_nPresenters == 0) return "INDCM1";
      if (FieldText(record, kDeclarantFields, kDeclarationId).substr(0, kSeriesLength) != Host().Series())
        return "10901C";
      return nullptr;
    case '2':
      if (m_nDeclarants == 0) return "T2ST1";
      if (++m_nRecipients > kBatchRecipientLimit && Host().IsBatch()) return "90007";
      return nullptr;
    default:
      return "TIPERR";
  }
}

const char* CFilingEngine::OrderEnd(char last) const {
  if (m_nPresenters > 0 && m_nDeclarants == 0) return "T0ST1";
  if (m_nPresenters > 0 && m_nDeclarants < 2) return "T0ST1A";
  if (last != '2') return "T1ST2";
  return nullptr;
}
