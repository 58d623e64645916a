#pragma once
// The built-in page layouts of form 847 as plain data: where every printed
// field of the summary sheet and of the interior sheet lies, and which record
// characters it starts from. The print job builds its page layouts from these
// rows, and the background generator draws the form's boxes from the same
// rows, so that every value falls into its box.
#include <array>
#include <string_view>

// A box in form units: x from 0 (left) to 1004, y from 0 (top) to 1914, the
// top-left corner first. A box may reach past the form's width.
struct FormBox {
  short x1, y1, x2, y2;
};

// One placed field. Decimals and the keep-zero flag are 0 in every built-in row.
struct LayoutRow {
  std::string_view id;  // decimal digits, or "EJEMPLAR" for the banner
  short recordPos;      // 0-based first column in the record
  short length;         // characters taken from the record; 0: the value comes from elsewhere
  char type;            // type letter that chooses the format
  FormBox box;
};

// A field of a recipient block of the interior sheet: the same field in each
// of the four blocks, with the box of each block.
struct BlockRow {
  std::string_view id;
  short recordPos;
  short length;
  char type;
  std::array<FormBox, 4> boxes;
};

namespace form847 {

inline constexpr int kFormWidth = 1004;
inline constexpr int kFormHeight = 1914;

inline constexpr int kSummaryFields = 36;       // fields of the summary sheet
inline constexpr int kFixedInteriorFields = 5;  // fields of the interior sheet before the blocks
inline constexpr int kFieldsPerRecord = 44;     // fields of one recipient block
inline constexpr int kRecordsPerSheet = 4;      // recipient blocks of an interior sheet
inline constexpr int kInteriorFields = kFixedInteriorFields + kRecordsPerSheet * kFieldsPerRecord;  // 181

// Sheet 1, the summary sheet, in drawing order.
extern const std::array<LayoutRow, kSummaryFields> kSummarySheet;
// Sheet 2, the interior sheet: its fixed fields, then the recipient block
// fields, block 1 to block 4.
extern const std::array<LayoutRow, kFixedInteriorFields> kInteriorFixed;
extern const std::array<BlockRow, kFieldsPerRecord> kRecipientBlock;

// The footer field of both sheets (the contact from the cover line) and the
// banner that names the copy and the sheet.
extern const LayoutRow kFooter;
extern const LayoutRow kBanner;

// The totals of an interior sheet: perceptions and withholdings, in cents.
extern const LayoutRow kTotalPerceptions;
extern const LayoutRow kTotalWithholdings;

}  // namespace form847
