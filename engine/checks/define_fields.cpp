// The field lists of the three record checkers, filled from the field tables.
#include <span>

#include "engine/model/field_tables.h"
#include "engine/text/record_columns.h"
#include "engine/filing_engine.h"
#include "engine/checks/record_check.h"

void FillFields(CFieldDefList& list, std::span<const FieldRow> rows) {
  list.RemoveAll();
  list.Reserve(rows.size());
  // Table columns count from 1 and descriptor offsets from 0, so a first column of 5 becomes start
  // 4.
  for (const FieldRow& r : rows)
    list.AddFieldDef(r.first - 1, r.length, r.type, r.min, r.max, r.table, r.keyWidth, r.special, r.fixed, r.mandatory,
                     r.value1, r.value2);
}

void CPresenterCheck::DefineFields() {
  FillFields(m_arrFields, kPresenterFields);
  ForgetReadings();
}

void CDeclarantCheck::DefineFields() {
  FillFields(m_arrFields, kDeclarantFields);
  ForgetReadings();
}

void CRecipientCheck::DefineFields() {
  FillFields(m_arrFields, kRecipientFields);
  ForgetReadings();
  // BeginRecord calls DefineFields only while the field list is empty, so the year read here
  // serves every later record until DefineFields runs again.
  m_filingYear = FieldNumber(Engine().Host().FilingYear());
}
