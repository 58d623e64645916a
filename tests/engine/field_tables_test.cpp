// The three field tables: each tiles the record, and each checker's field
// list is built from its table with 0-based starts.
#include <gtest/gtest.h>

#include <span>

#include "engine/model/field_tables.h"
#include "engine/filing_engine.h"
#include "engine/checks/record_check.h"
#include "tests/support/test_host.h"

namespace {

// The span lets tables of different lengths share one type. It owns nothing and refers to the rows
// of the field tables.
struct Table {
  const char* name;
  std::span<const FieldRow> rows;
};

const Table kTables[] = {
    {"presenter", kPresenterFields},
    {"declarant", kDeclarantFields},
    {"recipient", kRecipientFields},
};

TEST(FieldTables, EachTilesColumns1To250) {
  for (const Table& t : kTables) {
    SCOPED_TRACE(t.name);
    // Holds the first column not yet covered, so a gap, an overlap or a row out of order shows as
    // a mismatch with the row's first column. A row for columns 1 to 3 must have length 3 and
    // moves this to 4. Ending at 251 means that column 250 was the last one covered.
    int next = 1;
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
      const FieldRow& r = t.rows[i];
      SCOPED_TRACE("field " + std::to_string(i + 1));
      EXPECT_EQ(r.first, next);
      EXPECT_EQ(r.length, r.last - r.first + 1);
      EXPECT_GE(r.length, 1);
      next = r.last + 1;
    }
    EXPECT_EQ(next, 251);
  }
}

TEST(FieldTables, DefineFieldsAppendsOneDescriptorPerRow) {
  TestHost host("");
  CFilingEngine engine(host);
  CPresenterCheck presenter(engine);
  CDeclarantCheck declarant(engine);
  CRecipientCheck recipient(engine);
  const std::pair<CRecordCheck*, std::span<const FieldRow>> checkers[] = {
      {&presenter, kPresenterFields}, {&declarant, kDeclarantFields}, {&recipient, kRecipientFields}};
  for (auto [checker, rows] : checkers) {
    SCOPED_TRACE(checker->m_strType);
    checker->DefineFields();
    checker->DefineFields();  // starts afresh
    // The second call must have replaced the first list, or the size would be twice the number of
    // rows. ASSERT stops here on a mismatch, since the loop below indexes both lists with the same
    // i.
    ASSERT_EQ(checker->m_arrFields.GetSize(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const CFieldDef& d = checker->m_arrFields[i];
      EXPECT_EQ(d.m_nStart, rows[i].first - 1);
      EXPECT_EQ(d.m_nLength, rows[i].length);
      EXPECT_EQ(d.m_chType, rows[i].type);
      EXPECT_STREQ(d.m_strFixed, rows[i].fixed);
      EXPECT_STREQ(d.m_strTable, rows[i].table);
      EXPECT_EQ(d.m_nKeyWidth, rows[i].keyWidth);
      EXPECT_STREQ(d.m_strSpecial, rows[i].special);
      EXPECT_STREQ(d.m_strMin, rows[i].min);
      EXPECT_STREQ(d.m_strMax, rows[i].max);
      EXPECT_EQ(d.m_bMandatory, rows[i].mandatory);
      EXPECT_EQ(d.m_chValue1, rows[i].value1);
      EXPECT_EQ(d.m_chValue2, rows[i].value2);
    }
  }
}

TEST(FieldTables, FieldsAndFlagsOfTheRecord) {
  TestHost host("");
  CFilingEngine engine(host);
  CDeclarantCheck declarant(engine);
  declarant.DefineFields();
  // The record has 121 characters, so the "C" is at 0-based position 120, and the fields after it
  // have no text.
  declarant.m_strRecord = std::string(120, '1') + "C";  // ends within field 10
  std::string out;
  EXPECT_TRUE(declarant.GetField(4, out));
  EXPECT_EQ(out, "111111111");
  EXPECT_EQ(declarant.Field(10), "C");
  EXPECT_EQ(declarant.Field(11), "");  // past the end of the record
  EXPECT_EQ(declarant.Field(18), "");  // no such field
  EXPECT_EQ(declarant.GetFieldFlag(10), "C");
  // Field 11 lies past the end of the record, where Field gives an empty text but the flag is "S".
  EXPECT_EQ(declarant.GetFieldFlag(11), "S");
  // The code follows a prefix of three characters, "105" and "209" here, and keeps its trailing
  // blank.
  EXPECT_EQ(CrossFieldKey("1", 5, "02 "), "10502 ");
  EXPECT_EQ(CrossFieldKey("20", 9, "02A"), "20902A");
}

}  // namespace
