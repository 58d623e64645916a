/*
 * Sums the recipients of one declarant at a time and passes any faults in its totals to the
 * callback once a line of another type, or End(), closes it.
 */
#include "engine/passes/count_pass.h"

#include "engine/passes/whole_file_fields.h"

using namespace record_fields;
using namespace whole_file;

bool CCountPass::Line(std::string_view record, int number, CRecordCheckSet::KnownAmounts& amounts) {
  if (m_done) return false;
  const char type = record.empty() ? '\0' : record[0];
  // Must run before a '1' record overwrites the sums and record number being reported.
  if (type != '2') EndOfDeclarant();
  if (type == '0' && number == 1) {
    m_presenter.assign(record);
  } else if (type == '1') {
    if (m_mismatchRecord) {
      m_done = true;
      return false;
    }
    m_declarantRecord = number;
    m_sums = CDeclarantSums::Of(record);
    m_declarantKey.assign(DeclarantKey(record));
  } else if (type == '2') {
    amounts = ReadRecipientAmounts(record);
    m_sums.Add(amounts);
    AssignChanged(m_lastRecipientNif, RecipientsDeclarant(record));
    if (!m_mismatchRecord && !byte_words::Equal(DeclarantKey(record), m_declarantKey)) {
      m_mismatchRecord = number;
      m_mismatch.assign(record);
    }
  }
  return true;
}

void CCountPass::EndOfDeclarant() {
  // Zero once closed, so a later call, as from End(), does not report the same declarant twice.
  if (m_declarantRecord == 0) return;
  if (const unsigned faults = m_sums.Faults()) m_outOfLine(m_declarantRecord, faults);
  m_declarantRecord = 0;
}
