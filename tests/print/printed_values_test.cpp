// The values that replace record characters, by road and field.
#include <gtest/gtest.h>

#include "print/job/printed_values.h"
#include "tests/support/filing_records.h"

namespace {

// The state does not name its road: two flags and the page number stand for it, and PageRoadOf
// works it back out. kBatchSummary and kInteriorSheet share m_bInteriorSheets and differ only in
// page 1 against 3, as kPresenterPage and kPresenterDeclarant do under m_bHasPresenter. With both
// flags false, page 1 is kInteractiveSummary and page 3 is kUnchanged.
CPrintState StateOf(PageRoad road) {
  CPrintState s;
  s.m_bHasPresenter = road == PageRoad::kPresenterPage || road == PageRoad::kPresenterDeclarant;
  s.m_bInteriorSheets = road == PageRoad::kBatchSummary || road == PageRoad::kInteriorSheet;
  s.m_nPrintingPage =
      road == PageRoad::kBatchSummary || road == PageRoad::kInteractiveSummary || road == PageRoad::kPresenterPage ? 1
                                                                                                                   : 3;
  s.m_nPageCount = 5;
  s.m_bComplementary = true;
  s.m_bSubstitutive = true;
  // The three identifiers differ from one another and from the number the summary test puts in its
  // record, so an expected value shows which source was used.
  s.m_strPreviousId = "7350000000017";
  s.m_szDeclarationId = "7351234567890";
  s.m_strPresenterId = "7359999999999";
  return s;
}

std::string Fill(PageRoad road, const std::string& id, const std::string& record) {
  const CPrintState state = StateOf(road);
  // Were StateOf and PageRoadOf to disagree, the value below would be judged against the wrong
  // road.
  EXPECT_EQ(PageRoadOf(state), road);
  CPrintField field(0, 0, 10, 10, 3, 0, 'X', false, 0, id);
  // A case that expects "rec" therefore proves that FillFieldValue left the field alone.
  field.m_strValue = "rec";  // the record's characters
  FillFieldValue(field, state, std::string(151, ' '), record);
  return field.m_strValue;
}

TEST(FillFieldValue, SummarySheetsByRoad) {
  std::string declarant = DeclarantRecord(1, 0, 0);
  Put(declarant, 59, "912345678");
  // Expected back as field 121 on kInteractiveSummary and kPresenterDeclarant; kBatchSummary takes
  // m_szDeclarationId there and kPresenterPage m_strPresenterId.
  Put(declarant, 108, "7350000000123");
  using R = PageRoad;
  const struct {
    std::string id;
    R road;
    std::string value;
    // clang-format off
  } cases[] = {
      {"116", R::kBatchSummary, "X"},          {"116", R::kInteractiveSummary, "  "},
      {"118", R::kInteractiveSummary, "X"},    {"119", R::kPresenterPage, "X"},
      {"120", R::kPresenterDeclarant, "X"},    {"117", R::kBatchSummary, "  "},
      {"121", R::kBatchSummary, "7351234567890"},
      {"121", R::kInteractiveSummary, "7350000000123"},
      {"121", R::kPresenterPage, "7359999999999"},
      {"121", R::kPresenterDeclarant, "7350000000123"},
      {"10", R::kBatchSummary, "X"},           {"10", R::kPresenterPage, "  "},
      {"124", R::kBatchSummary, "7350000000017"},
      {"124", R::kPresenterPage, "  "},
      {"114", R::kBatchSummary, "912345678"},  {"114", R::kPresenterPage, "rec"},
      {"107", R::kBatchSummary, "  "},         {"107", R::kPresenterPage, "rec"},
      {"105", R::kPresenterPage, "rec"},       {"126", R::kPresenterPage, "  "},
      {"126", R::kBatchSummary, "rec"},        {"128", R::kBatchSummary, "  "},
      {"130", R::kPresenterDeclarant, "7359999999999"},
      {"130", R::kPresenterPage, "rec"},       {"132", R::kBatchSummary, "X"},
      {"132", R::kPresenterPage, " "},         {"133", R::kPresenterPage, "X"},
      {"4", R::kBatchSummary, "rec"},          {"4", R::kUnchanged, "rec"},
      {"116", R::kUnchanged, "rec"},           {"EJEMPLAR", R::kBatchSummary, "rec"},
  };
  // clang-format on
  for (const auto& c : cases)
    EXPECT_EQ(Fill(c.road, c.id, declarant), c.value) << c.id << " on road " << static_cast<int>(c.road);
}

// Field 10 goes blank at subkey 00 and is kept at 01. For 17, 23 and 24 it is a 0 in column 152,
// 169 or 170 respectively that blanks the field. Fields 201 and 202 give 2 and 4, one less than
// the page 3 and the count 5 set by StateOf.
TEST(FillFieldValue, InteriorSheets) {
  std::string recipient = RecipientRecord(100, 0);
  const struct {
    std::string id;
    std::string subkey, col152, col169, col170;
    std::string value;
    // clang-format off
  } cases[] = {
      {"10", "00", "0", "0", "0", "  "}, {"10", "01", "0", "0", "0", "rec"},
      {"17", "00", "0", "1", "1", " "},  {"17", "00", "1", "0", "0", "rec"},
      {"23", "00", "1", "0", "1", " "},  {"24", "00", "1", "1", "0", " "},
      {"24", "00", "1", "1", "1", "rec"}, {"121", "00", "0", "0", "0", "7351234567890"},
      {"201", "00", "0", "0", "0", "2"}, {"202", "00", "0", "0", "0", "4"},
  };
  // clang-format on
  for (const auto& c : cases) {
    // One recipient record serves the whole table, so all four places are rewritten for each case
    // and nothing carries over from the one before.
    Put(recipient, 79, c.subkey);
    Put(recipient, 152, c.col152);
    Put(recipient, 169, c.col169);
    Put(recipient, 170, c.col170);
    EXPECT_EQ(Fill(PageRoad::kInteriorSheet, c.id, recipient), c.value) << c.id;
  }
}

}  // namespace
