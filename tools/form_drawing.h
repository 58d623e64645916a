#pragma once
// A form background drawn in form units (x 0 to 1004, y 0 to 1914) into a
// Windows metafile: frames, field boxes, grey bands and captions.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/gdi/metafile_writer.h"
#include "print/layout/layout_table.h"

// The box drawn for a field of the layout table. A page prints a value from
// four form units below the field's top (less what rounding to the page's
// window takes), in a font of about 20 form units to the em whose ascent to
// descent is 23 units: the box starts a unit above the field and reaches at
// least 30 units below the field's top, so that the text stays off its lines
// with more than half a point to spare at the bottom.
FormBox ValueBox(const FormBox& field);

class FormDrawing {
 public:
  enum class Font { kCaption, kLabel, kTitle, kSubtitle };
  enum class Side { kAbove, kLeft, kRight };

  FormDrawing();

  // A box: white inside, thin outline.
  void Box(const FormBox& box);
  // The box of a field, drawn to hold its printed value (ValueBox).
  void FieldBox(const FormBox& field) { Box(ValueBox(field)); }
  // Two field boxes one on the other whose values stand too close for a
  // line of their own between them: each box is outlined by a hairline, the
  // upper one ending at `split` and the lower one starting there, and the
  // pair is outlined together with the thin pen.
  void SplitFieldBoxes(const FormBox& upper, const FormBox& lower, int split);
  // A frame around a section: a heavier outline, nothing filled.
  void Frame(int x1, int y1, int x2, int y2);
  // A grey band.
  void Band(int x1, int y1, int x2, int y2);
  // Text with its top-left corner at (x, y), or its top-right corner with `rightAligned`.
  void Text(int x, int y, std::string_view text, Font font, bool rightAligned = false);
  // A caption beside a field box.
  void Caption(const FormBox& box, std::string_view text, Side side);

  struct CaptionRow {
    std::string_view id;
    std::string_view text;
    Side side;
  };
  // The caption of field `id` from the table, when it has one.
  void CaptionOf(std::span<const CaptionRow> captions, std::string_view id, const FormBox& box);

  std::vector<std::uint8_t> Finish() const { return m_writer.Finish(); }

 private:
  void Select(int object, int& current);

  platform::gdi::MetafileWriter m_writer;
  int m_hairPen, m_thinPen, m_heavyPen, m_noPen;
  int m_whiteBrush, m_greyBrush, m_noBrush;
  int m_fonts[4];
  int m_pen = -1, m_brush = -1, m_font = -1;
  unsigned m_align = platform::gdi::TA_LEFT | platform::gdi::TA_TOP;
};

// The two backgrounds of form 847: the summary sheet and the interior sheet.
std::vector<std::uint8_t> DrawSummarySheet();
std::vector<std::uint8_t> DrawInteriorSheet();

// Where the summary sheet's barcode symbols go; nothing is drawn there.
extern const std::array<FormBox, 2> kBarcodeAreas;
