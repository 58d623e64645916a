/*
 * Turns the record characters of a printed field into its final value, in place. FillFieldValue
 * reads the field's number, PageRoadOf derives the road from the job state, and the switch for
 * interior or summary fields applies the rule of that number. A rule that assigns nothing keeps
 * the characters the caller put there. The page number and the two road flags must therefore be
 * set in the state before a page's fields are filled.
 */
#include "print/job/printed_values.h"

#include <charconv>

#include "engine/model/code_table_names.h"
#include "print/job/cover_fields.h"
#include "print/layout/record_fields.h"

namespace {

using record_fields::FieldString;

constexpr std::size_t kMaxNameLength = 29;

const std::string kTwoBlanks = "  ";
const std::string kMark = "X";
const std::string kOneBlank = " ";

// The whole text must be a number: "121" gives 121, while "12A", "EJEMPLAR" and an empty id give
// -1.
int FieldNumber(const std::string& id) {
  int number = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
  return error == std::errc() && end == id.data() + id.size() ? number : -1;
}

// Without code tables the name stays empty.
std::string ProvinceName(const CPrintState& state, const std::string& code) {
  std::string name;
  if (state.m_pTables) LookupProvinceName(*state.m_pTables, code, name);
  return name.substr(0, kMaxNameLength);
}

// A mark box that is ticked on exactly one road.
const std::string& MarkOn(PageRoad road, PageRoad ticked) { return road == ticked ? kMark : kTwoBlanks; }

void FillInteriorField(CPrintField& field, int id, const CPrintState& state, const std::string& cover,
                       const std::string& record) {
  std::string& value = field.m_strValue;
  switch (id) {
    // The recipient field of the same number: a subkey "00" and the marks
    // "0" print blank.
    case 10:
      // The test reads the record rather than the value; any other subkey keeps the characters
      // already in the field.
      if (FieldText(record, kRecipientFields, id) == "00") value = kTwoBlanks;
      break;
    case 17:
    case 23:
    case 24:
      if (FieldText(record, kRecipientFields, id) == "0") value = kOneBlank;
      break;
    case 121:
      value = state.m_szDeclarationId;
      break;
    case 201:
      // Interior sheets are numbered without the summary sheet: page 2 of a 5-page copy prints 1
      // here and 4 as the total in field 202.
      value = std::to_string(state.m_nPrintingPage - 1);
      break;
    case 202:
      value = std::to_string(state.m_nPageCount - 1);
      break;
    case 301:
      FillCoverField(id, state, cover, value);
      break;
    default:
      break;
  }
}

void FillSummaryField(CPrintField& field, int id, PageRoad road, const CPrintState& state, const std::string& cover,
                      const std::string& record) {
  const bool presenterPage = road == PageRoad::kPresenterPage;
  std::string& value = field.m_strValue;
  // A case that returns has settled the value; one that breaks, like a number without a case, goes
  // on to FillCoverField below. Changing one into the other changes where the value comes from.
  switch (id) {
    case 10:
      value = !presenterPage && state.m_bComplementary ? kMark : kTwoBlanks;
      return;
    case 11:
      value = !presenterPage && state.m_bSubstitutive ? kMark : kTwoBlanks;
      return;
    case 105:
    case 106:
    case 110:
    case 112:
      if (presenterPage) return;  // the presenter record's own address
      break;
    case 111:
      if (presenterPage) {
        value = ProvinceName(state, FieldString(record, kPresenterFields, record_fields::kPresenterProvince));
        return;
      }
      break;
    case 107:
    case 108:
    case 109:
      // On the presenter page these three keep the presenter record's characters; the other roads
      // blank them.
      if (!presenterPage) value = kTwoBlanks;
      return;
    case 114:
      if (!presenterPage) value = FieldString(record, kDeclarantFields, record_fields::kContactPhone);
      return;
    case 116:
      value = MarkOn(road, PageRoad::kBatchSummary);
      return;
    case 117:
      value = kTwoBlanks;
      return;
    case 118:
      value = MarkOn(road, PageRoad::kInteractiveSummary);
      return;
    case 119:
      value = MarkOn(road, PageRoad::kPresenterPage);
      return;
    case 120:
      value = MarkOn(road, PageRoad::kPresenterDeclarant);
      return;
    case 121:
      // The id has three sources: the one made in this run on the batch road, the media seal's on
      // the presenter page, and otherwise the one already in the declarant record.
      if (road == PageRoad::kBatchSummary)
        value = state.m_szDeclarationId;
      else if (presenterPage)
        value = state.m_strPresenterId;
      else
        value = FieldString(record, kDeclarantFields, record_fields::kDeclarationId);
      return;
    case 124:
      // Follows the same condition as the mark in field 11, so a previous id never prints without
      // its tick.
      value = !presenterPage && state.m_bSubstitutive ? state.m_strPreviousId : kTwoBlanks;
      return;
    case 125:
    case 126:
    case 127:
      if (presenterPage) value = kTwoBlanks;
      return;
    case 128:
    case 129:
      if (!presenterPage) value = kTwoBlanks;
      return;
    case 130:
      // The presenter's id links a declarant page to its presenter. The presenter page itself
      // keeps its record characters, and the remaining roads print blanks.
      if (road == PageRoad::kPresenterDeclarant)
        value = state.m_strPresenterId;
      else if (!presenterPage)
        value = kTwoBlanks;
      return;
    case 132:
      // Fields 132 and 133 are a pair: exactly one of them is ticked on each summary road.
      value = presenterPage ? kOneBlank : kMark;
      return;
    case 133:
      value = presenterPage ? kMark : kOneBlank;
      return;
    default:
      break;
  }
  FillCoverField(id, state, cover, value);
}

}  // namespace

PageRoad PageRoadOf(const CPrintState& state) {
  const bool firstPage = state.m_nPrintingPage == 1;
  // The presenter flag is tested first and wins over the interior flag: with both set, page 3 is
  // kPresenterDeclarant, not kInteriorSheet.
  if (state.m_bHasPresenter) return firstPage ? PageRoad::kPresenterPage : PageRoad::kPresenterDeclarant;
  if (state.m_bInteriorSheets) return firstPage ? PageRoad::kBatchSummary : PageRoad::kInteriorSheet;
  return firstPage ? PageRoad::kInteractiveSummary : PageRoad::kUnchanged;
}

void FillFieldValue(CPrintField& field, const CPrintState& state, const std::string& cover, const std::string& record) {
  const int id = FieldNumber(field.m_strId);
  if (id < 0) return;  // the banner field
  const PageRoad road = PageRoadOf(state);
  switch (road) {
    case PageRoad::kUnchanged:
      return;
    case PageRoad::kInteriorSheet:
      FillInteriorField(field, id, state, cover, record);
      return;
    default:
      FillSummaryField(field, id, road, state, cover, record);
      return;
  }
}
