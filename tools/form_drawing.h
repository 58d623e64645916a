#pragma once
// A form background drawn in form units (x 0 to 1004, y 0 to 1914) into a
// Windows metafile: frames, field boxes, grey bands and captions.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/gdi/metafile_writer.h"
#include "print/layout_table.h"

class FormDrawing {
 public:
  enum class Font { kCaption, kLabel, kTitle, kSubtitle };
  enum class Side { kAbove, kLeft, kRight };

  FormDrawing();

  // A field box: white inside, thin outline.
  void Box(const FormBox& box);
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

  gdi::MetafileWriter m_writer;
  int m_thinPen, m_heavyPen, m_noPen;
  int m_whiteBrush, m_greyBrush, m_noBrush;
  int m_fonts[4];
  int m_pen = -1, m_brush = -1, m_font = -1;
  unsigned m_align = gdi::TA_LEFT | gdi::TA_TOP;
};

// The two backgrounds of form 847: the summary sheet and the interior sheet.
std::vector<std::uint8_t> DrawSummarySheet();
std::vector<std::uint8_t> DrawInteriorSheet();

// Where the summary sheet's barcode symbols go; nothing is drawn there.
extern const std::array<FormBox, 2> kBarcodeAreas;
