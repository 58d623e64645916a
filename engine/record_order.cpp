// The order and number of the records: at most one presenter as the first
// record followed by two or more declarants, or exactly one declarant; every
// declarant followed by recipients; the file ends with a recipient.
#include <string>

#include "engine/filing_engine.h"
#include "engine/record_columns.h"

namespace {
constexpr int kBatchRecipientLimit = 25;
}

const char* CFilingEngine::PresenterOrderFault(char previous) {
  if (Host().IsBatch()) return "90019";
  if (++m_nPresenters > 1) return "WIN118";
  if (previous != '\0') return "WIN117";
  return nullptr;
}

bool CFilingEngine::CheckRecordOrder() {
  m_nPresenters = m_nDeclarants = m_nRecipients = 0;
  char previous = '\0';
  char last = '\0';
  std::string line;
  const char* key = nullptr;
  while (!key && ReadRecordLine(line)) {
    m_strModel = std::string(Columns(line, 2, 4));
    char type = line.empty() ? '\0' : line[0];
    last = type;
    switch (type) {
      case '0':
        key = PresenterOrderFault(previous);
        break;
      case '1':
        if (previous == '1') {
          key = "WIN120";
        } else if (++m_nDeclarants > 1 && m_nPresenters == 0) {
          key = "INDCM1";
        } else if (Columns(line, 108, 110) != Host().Series()) {
          key = "10901C";
        }
        break;
      case '2':
        if (m_nDeclarants == 0) {
          key = "T2ST1";
        } else if (++m_nRecipients > kBatchRecipientLimit && Host().IsBatch()) {
          key = "90007";
        }
        break;
      default:
        key = "TIPERR";
        break;
    }
    previous = type;
  }
  if (!key && ReadFailed()) return false;
  if (!key) {
    if (m_nPresenters > 0 && m_nDeclarants == 0)
      key = "T0ST1";
    else if (m_nPresenters > 0 && m_nDeclarants < 2)
      key = "T0ST1A";
    else if (last != '2')
      key = "T1ST2";
  }
  if (key) {
    ReportError(key);
    return false;
  }
  return Reposition(0);
}
