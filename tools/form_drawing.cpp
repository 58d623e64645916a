/*
 * Records drawing calls for a Windows metafile in form units. The constructor sets up the
 * coordinate space and creates the pens, brushes and fonts once; the drawing methods then pick
 * among them through Select, which remembers what is current and records changes only. Shapes are
 * painted in call order, so a filled box or band covers what was drawn there before, and text has
 * to come after it.
 */
#include "tools/form_drawing.h"

#include <algorithm>

namespace {

// Character heights in form units of y (one unit is about 0.155 mm).
constexpr int kCaptionHeight = 12;
constexpr int kLabelHeight = 14;
constexpr int kTitleHeight = 36;
constexpr int kSubtitleHeight = 17;
constexpr int kCaptionGap = 3;  // between a caption and its box
constexpr platform::gdi::ColorRef kGrey = platform::gdi::Rgb(225, 225, 225);

platform::gdi::LogFont Arial(int height, int weight) {
  platform::gdi::LogFont font;
  // A negative height asks GDI for the em height of the characters rather than the height of their
  // cell.
  font.height = -height;
  font.weight = weight;
  font.charSet = platform::gdi::ANSI_CHARSET;
  font.faceName = "Arial";
  return font;
}

constexpr short kValueBoxAbove = 1;
constexpr short kValueBoxHeight = 30;

}  // namespace

// A field from y 100 to 120 gets a box from 99 to 130; one that reaches down to 140 keeps its own
// bottom. The casts are needed because arithmetic on short yields int.
FormBox ValueBox(const FormBox& field) {
  return {field.x1, static_cast<short>(field.y1 - kValueBoxAbove), field.x2,
          std::max(field.y2, static_cast<short>(field.y1 + kValueBoxHeight))};
}

FormDrawing::FormDrawing() {
  m_writer.SetPlaceable({0, 0, form847::kFormWidth, form847::kFormHeight}, 0);
  m_writer.SetWindowOrg(0, 0);
  m_writer.SetWindowExt(form847::kFormWidth, form847::kFormHeight);
  m_writer.SetBkMode(platform::gdi::TRANSPARENT);
  m_writer.SetTextColor(platform::gdi::kBlack);
  // Puts the starting alignment on record, so that Text can compare with `m_align` from its first
  // call.
  m_writer.SetTextAlign(m_align);
  m_hairPen = m_writer.CreatePen(platform::gdi::LogPen::Solid(0, platform::gdi::kBlack));  // one device pixel
  m_thinPen = m_writer.CreatePen(platform::gdi::LogPen::Solid(1, platform::gdi::kBlack));
  m_heavyPen = m_writer.CreatePen(platform::gdi::LogPen::Solid(3, platform::gdi::kBlack));
  m_noPen = m_writer.CreatePen(platform::gdi::LogPen::Null());
  m_whiteBrush = m_writer.CreateBrush(platform::gdi::LogBrush::Solid(platform::gdi::kWhite));
  m_greyBrush = m_writer.CreateBrush(platform::gdi::LogBrush::Solid(kGrey));
  m_noBrush = m_writer.CreateBrush(platform::gdi::LogBrush::Null());
  m_fonts[static_cast<int>(Font::kCaption)] = m_writer.CreateFont(Arial(kCaptionHeight, platform::gdi::FW_NORMAL));
  m_fonts[static_cast<int>(Font::kLabel)] = m_writer.CreateFont(Arial(kLabelHeight, platform::gdi::FW_BOLD));
  m_fonts[static_cast<int>(Font::kTitle)] = m_writer.CreateFont(Arial(kTitleHeight, platform::gdi::FW_BOLD));
  m_fonts[static_cast<int>(Font::kSubtitle)] = m_writer.CreateFont(Arial(kSubtitleHeight, platform::gdi::FW_BOLD));
}

// A pen, a brush and a font are current side by side, so `current` must be the member of the same
// kind as `object`; with another one a needed selection could be skipped.
void FormDrawing::Select(int object, int& current) {
  if (object == current) return;
  m_writer.SelectObject(object);
  current = object;
}

void FormDrawing::Box(const FormBox& box) {
  Select(m_thinPen, m_pen);
  Select(m_whiteBrush, m_brush);
  m_writer.Rectangle(box.x1, box.y1, box.x2, box.y2);
}

void FormDrawing::SplitFieldBoxes(const FormBox& upper, const FormBox& lower, int split) {
  const FormBox top = ValueBox(upper);
  const FormBox bottom = ValueBox(lower);
  const int left = std::min(top.x1, bottom.x1);
  const int right = std::max(top.x2, bottom.x2);
  Select(m_hairPen, m_pen);
  Select(m_whiteBrush, m_brush);
  m_writer.Rectangle(left, top.y1, right, split);
  m_writer.Rectangle(left, split, right, bottom.y2);
  // The common outline comes last and with the empty brush: a white fill would wipe out the
  // dividing line.
  Select(m_thinPen, m_pen);
  Select(m_noBrush, m_brush);
  m_writer.Rectangle(left, top.y1, right, bottom.y2);
}

void FormDrawing::Frame(int x1, int y1, int x2, int y2) {
  Select(m_heavyPen, m_pen);
  Select(m_noBrush, m_brush);
  m_writer.Rectangle(x1, y1, x2, y2);
}

void FormDrawing::Band(int x1, int y1, int x2, int y2) {
  Select(m_noPen, m_pen);
  Select(m_greyBrush, m_brush);
  m_writer.Rectangle(x1, y1, x2, y2);
}

void FormDrawing::Text(int x, int y, std::string_view text, Font font, bool rightAligned) {
  Select(m_fonts[static_cast<int>(font)], m_font);
  const unsigned align = (rightAligned ? platform::gdi::TA_RIGHT : platform::gdi::TA_LEFT) | platform::gdi::TA_TOP;
  if (align != m_align) {
    m_writer.SetTextAlign(align);
    m_align = align;
  }
  m_writer.TextOut(x, y, text);
}

void FormDrawing::Caption(const FormBox& box, std::string_view text, Side side) {
  // Top of a caption centred on the box's height: for a box from 100 to 130 it is (230 - 12) / 2 =
  // 109.
  const int middle = (box.y1 + box.y2 - kCaptionHeight) / 2;
  switch (side) {
    case Side::kAbove:
      Text(box.x1, box.y1 - kCaptionHeight - kCaptionGap, text, Font::kCaption);
      break;
    case Side::kLeft:
      Text(box.x1 - 2 * kCaptionGap, middle, text, Font::kCaption, true);
      break;
    case Side::kRight:
      Text(box.x2 + 2 * kCaptionGap, middle, text, Font::kCaption);
      break;
  }
}

void FormDrawing::CaptionOf(std::span<const CaptionRow> captions, std::string_view id, const FormBox& box) {
  // An id that is not in the table draws nothing; one listed twice would be drawn twice.
  for (const CaptionRow& c : captions)
    if (c.id == id) Caption(box, c.text, c.side);
}
