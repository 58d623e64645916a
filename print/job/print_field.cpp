/*
 * Creates placed fields and appends them to the list that owns them, so that a field's index is
 * its place in the order of the calls.
 */
#include "print/job/print_field.h"

#include <utility>

CPrintField::CPrintField(short x1, short y1, short x2, short y2, short length, short decimals, char type, bool keepZero,
                         short recordPos, std::string id)
    : m_nX1(x1),
      m_nY1(y1),
      m_nX2(x2),
      m_nY2(y2),
      m_nLength(length),
      m_nDecimals(decimals),
      m_chType(type),
      m_bKeepZero(keepZero),
      m_nRecordPos(recordPos),
      m_strId(std::move(id)) {}

void CPrintFieldList::AddField(short x1, short y1, short x2, short y2, short length, short decimals, char type,
                               bool keepZero, short recordPos, std::string_view id) {
  // Fields are held by pointer, so their addresses stay the same when the vector grows; the id is
  // copied and need not outlive the call.
  m_fields.push_back(
      std::make_unique<CPrintField>(x1, y1, x2, y2, length, decimals, type, keepZero, recordPos, std::string(id)));
}

void CPrintFieldList::AddFieldNumbered(short x1, short y1, short x2, short y2, short length, short decimals, char type,
                                       bool keepZero, short recordPos, int id) {
  AddField(x1, y1, x2, y2, length, decimals, type, keepZero, recordPos, std::to_string(id));
}
