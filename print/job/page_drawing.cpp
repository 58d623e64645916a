// Filling and drawing the fields of a page, its banner and the interior
// sheet's totals.
#include "print/job/page_layout.h"

#include <cstdio>

#include "platform/gdi/device_context.h"
#include "print/job/field_format.h"
#include "print/job/print_state.h"
#include "print/job/printed_values.h"
#include "print/layout/layout_table.h"

namespace {

bool IsRightAligned(char type) { return type == '8' || type == '9' || type == 'I' || type == 'N'; }

// The field's record characters: `count` characters from its first column,
// fewer at the record's end.
std::string RecordCharacters(const std::string& record, const CPrintField& field, int count) {
  // A negative position turns into a huge unsigned number here, so it fails the same test as a
  // column past the record's end and gives an empty text.
  const std::size_t from = static_cast<std::size_t>(field.m_nRecordPos);
  if (from >= record.size() || count <= 0) return {};
  return record.substr(from, static_cast<std::size_t>(count));
}

bool PrintTotal(CPrintPage& page, platform::gdi::DeviceContext& dc, const CPrintState& state, const LayoutRow& row,
                double total) {
  char text[64];
  // The total arrives in whole cents and is written like an amount cut from a record, zero-padded
  // to 15 characters: 123456 becomes 000000000123456. A minus sign takes one of the 15 places.
  std::snprintf(text, sizeof text, "%015.0f", total);
  CPrintField field(row.box.x1, row.box.y1, row.box.x2, row.box.y2, row.length, 0, row.type, false, row.recordPos,
                    std::string(row.id));
  field.m_strValue = text;
  return page.DrawField(dc, state, field);
}

}  // namespace

void CPrintPage::PrintFooter(platform::gdi::DeviceContext& dc, const CPrintState& state, const std::string& record,
                             const std::string& cover) {
  if (m_arrFooter.empty()) return;
  CPrintField& footer = m_arrFooter[0];
  // An interior sheet comes here once per record with the same field object, so the text left by
  // the previous record is dropped before the value is filled again.
  footer.m_strValue.clear();
  FillFieldValue(footer, state, cover, record);
  DrawField(dc, state, footer);
}

void CPrintPage::PrintFields(platform::gdi::DeviceContext& dc, const CPrintState& state, const std::string& record,
                             const std::string& cover, std::size_t first, std::size_t last, bool withDecimals) {
  last = std::min(last, m_arrPageFields.size());
  for (std::size_t i = first; i < last; ++i) {
    CPrintField& field = m_arrPageFields[i];
    // Formatting rewrites the value in place, so it is cut from the record anew each time. A
    // length of 13 with 2 decimals takes 15 characters when decimals are asked for; the built-in
    // layouts store 0 decimals, so for them both ways give the same text.
    field.m_strValue = RecordCharacters(record, field, field.m_nLength + (withDecimals ? field.m_nDecimals : 0));
    FillFieldValue(field, state, cover, record);
    DrawField(dc, state, field);
  }
}

bool CPrintPage::PrintPage(platform::gdi::DeviceContext& dc, CPrintState& state, const std::string& record,
                           const std::string& cover) {
  const char type = record.empty() ? '\0' : record[0];
  if (!state.m_bInteriorSheets) {
    PrintFooter(dc, state, record, cover);
    PrintFields(dc, state, record, cover, 0, form847::kSummaryFields, false);
  } else if (type == '1') {
    PrintFooter(dc, state, record, cover);
    state.m_nSheetRecord = 0;
    PrintFields(dc, state, record, cover, 0, form847::kSummaryFields, true);
  } else if (type == '2') {
    PrintFooter(dc, state, record, cover);
    // The counter picks the block of the sheet and must be back at 0 before a new sheet starts. If
    // there were 5 fixed fields and 10 per record, record 1 would draw fields 0 to 14 and record 2
    // fields 15 to 24.
    const int k = ++state.m_nSheetRecord;
    // The first record of the sheet also fills the sheet's fixed fields.
    const std::size_t first =
        k == 1 ? 0 : static_cast<std::size_t>((k - 1) * form847::kFieldsPerRecord + form847::kFixedInteriorFields);
    const std::size_t last = static_cast<std::size_t>(k * form847::kFieldsPerRecord + form847::kFixedInteriorFields);
    PrintFields(dc, state, record, cover, first, last, false);
  }
  // This runs for any record type, so an interior sheet draws its banner again with each record,
  // in the same place.
  PrintBanner(dc, state);
  return true;
}

bool CPrintPage::DrawField(platform::gdi::DeviceContext& dc, const CPrintState& state, CPrintField& field) {
  const double sx = state.m_dScaleX;
  const double sy = state.m_dScaleY;
  // Form units become logical units, with all boxes moved down by 4 form units first. The casts
  // drop fractions: at a scale of 1.5, x 101 gives 151.
  platform::gdi::Rect box{static_cast<int>(field.m_nX1 * sx), static_cast<int>((field.m_nY1 + 4) * sy),
                          static_cast<int>(field.m_nX2 * sx), static_cast<int>((field.m_nY2 + 4) * sy)};
  // Keep the text off the box's lines, and a little more off its sides.
  const int insetX = static_cast<int>(2 * sx);
  const int insetY = static_cast<int>(2 * sy);
  box.left += 2 * insetX;
  box.right -= 2 * insetX;
  box.top += insetY;
  box.bottom -= insetY;

  dc.SetBkMode(platform::gdi::TRANSPARENT);
  // The result is not needed: an amount that cannot be grouped is still drawn with its record
  // characters.
  FormatFieldValue(field, UserAmountStyle(state.m_bEuros));
  // DT_NOCLIP lets a text larger than its box run over instead of being cut, and DT_NOPREFIX
  // prints an ampersand as itself.
  unsigned format = platform::gdi::DT_VCENTER | platform::gdi::DT_NOCLIP | platform::gdi::DT_NOPREFIX;
  format |= IsRightAligned(field.m_chType) ? platform::gdi::DT_RIGHT : platform::gdi::DT_LEFT;
  dc.DrawText(field.m_strValue, &box, format);
  return true;
}

bool CPrintPage::PrintBanner(platform::gdi::DeviceContext& dc, const CPrintState& state) {
  // A layout that loaded nothing has no banner field, which does not count as a failure.
  if (!m_pBannerField) return true;
  m_pBannerField->m_strValue = state.m_strPageBanner;
  return DrawField(dc, state, *m_pBannerField);
}

bool CPrintPage::PrintTotalPerceptions(platform::gdi::DeviceContext& dc, const CPrintState& state, double total) {
  return PrintTotal(*this, dc, state, form847::kTotalPerceptions, total);
}

bool CPrintPage::PrintTotalWithholdings(platform::gdi::DeviceContext& dc, const CPrintState& state, double total) {
  return PrintTotal(*this, dc, state, form847::kTotalWithholdings, total);
}
