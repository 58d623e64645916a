/*
 * Turns drawing calls in logical units into painting calls in device pixels. The drawing methods
 * take mapping, font, colours and position from state_, convert through ToDevice or the Scale
 * methods, and end in the Paint methods, whose bodies are empty in this class. Text is measured
 * and laid out in pixels, and results go back to the caller through the Unscale methods or
 * ToLogical. The conversions divide by the window and viewport extents, so the setters here never
 * store a zero extent.
 */
#include "platform/gdi/device_context.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include "platform/gdi/metafile_player.h"

namespace platform::gdi {

namespace {

int Clamp(long long v) {
  return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Device coordinates and lengths stay within 2^28 pixels (over 11 km at
// 600 dpi), so that the sums of a few of them made while placing text and
// shapes cannot overflow whatever mapping a caller or a metafile sets.
constexpr long long kDeviceLimit = 1LL << 28;
int ClampDevice(long long v) { return static_cast<int>(std::clamp(v, -kDeviceLimit, kDeviceLimit)); }
// The largest font the device realises: 2^16 pixels.
constexpr long long kFontLimit = 1LL << 16;

// a * b / c rounded to the nearest integer, halves away from zero; c != 0.
// Clamped to the range of long long.
long long MulDivRound(long long a, long long b, long long c) {
  // The product is formed in 128 bits because two 64-bit factors can exceed 64. Rounding works on
  // magnitudes and the sign is put back last: 7 * 1 / 2 gives (7 + 1) / 2 = 4, and -7 * 1 / 2
  // gives -4.
  const __int128 p = static_cast<__int128>(a) * b;
  const bool negative = (p < 0) != (c < 0);
  const __int128 ap = p < 0 ? -p : p;
  const __int128 ac = c < 0 ? -static_cast<__int128>(c) : c;
  const __int128 q = (ap + ac / 2) / ac;
  const __int128 limit = std::numeric_limits<long long>::max();
  const long long r = static_cast<long long>(q > limit ? limit : q);
  return negative ? -r : r;
}

// Fixed map modes: logical units per inch; y grows upward.
int UnitsPerInch(int mode) {
  // Zero means that the mode has no fixed scale; SetMapMode relies on it to go on to its isotropic
  // test.
  switch (mode) {
    case MM_LOMETRIC:
      return 254;
    case MM_HIMETRIC:
      return 2540;
    case MM_LOENGLISH:
      return 100;
    case MM_HIENGLISH:
      return 1000;
    case MM_TWIPS:
      return 1440;
    default:
      return 0;
  }
}

bool Scalable(int mode) { return mode == MM_ISOTROPIC || mode == MM_ANISOTROPIC; }

// A flipped axis maps top below bottom or left beyond right. Painting and the width and height
// sums need ordered edges.
Rect Normalised(Rect r) {
  if (r.left > r.right) std::swap(r.left, r.right);
  if (r.top > r.bottom) std::swap(r.top, r.bottom);
  return r;
}

// The text as drawn without prefix processing: "&&" is "&", a lone "&" goes.
std::string StripPrefixes(std::string_view text) {
  // "A&&B &C" becomes "A&B C". Pairs are taken from the left, so "&&&" gives a single "&".
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += text[i];
  }
  return out;
}

}  // namespace

// --- mapping -------------------------------------------------------------------

int DeviceContext::SetMapMode(int mode) {
  // An unknown mode changes nothing, and 0 reports the refusal.
  if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
  const int previous = state_.mapMode;
  state_.mapMode = mode;
  if (mode == MM_TEXT) {
    state_.windowExt = {1, 1};
    state_.viewportExt = {1, 1};
  } else if (const int upi = UnitsPerInch(mode)) {
    state_.windowExt = {upi, upi};
    // The negative y extent turns upward logical y into downward device y: in MM_LOMETRIC at 600
    // dpi, y = 254 maps to -600 pixels from the origin. The floor of 1 keeps the divisor in
    // ToLogical from being zero if the device reports no resolution.
    state_.viewportExt = {std::max(1, GetDeviceCaps(LOGPIXELSX)), -std::max(1, GetDeviceCaps(LOGPIXELSY))};
  } else if (mode == MM_ISOTROPIC) {
    // Both scalable modes start from the extents of the mode before; only the isotropic one evens
    // them out at once.
    AdjustIsotropic();
  }
  return previous;
}

bool DeviceContext::SetWindowOrg(int x, int y, Point* previous) {
  if (previous) *previous = state_.windowOrg;
  state_.windowOrg = {x, y};
  return true;
}

bool DeviceContext::SetViewportOrg(int x, int y, Point* previous) {
  if (previous) *previous = state_.viewportOrg;
  state_.viewportOrg = {x, y};
  return true;
}

bool DeviceContext::SetWindowExt(int cx, int cy, Size* previous) {
  // The old extent is reported even when the new one is then ignored or refused.
  if (previous) *previous = state_.windowExt;
  if (!Scalable(state_.mapMode)) return true;  // ignored, as in the fixed modes
  if (cx == 0 || cy == 0) return false;
  state_.windowExt = {cx, cy};
  // The adjustment overwrites the viewport extent. In MM_ISOTROPIC a caller therefore sets the
  // window extent first and the viewport extent second, so that the fit starts from the full
  // viewport.
  AdjustIsotropic();
  return true;
}

bool DeviceContext::SetViewportExt(int cx, int cy, Size* previous) {
  if (previous) *previous = state_.viewportExt;
  if (!Scalable(state_.mapMode)) return true;
  if (cx == 0 || cy == 0) return false;
  state_.viewportExt = {cx, cy};
  AdjustIsotropic();
  return true;
}

// Isotropic: the axis with the larger scale gets its viewport extent cut so
// that one logical unit is as long on both axes; the signs stay.
void DeviceContext::AdjustIsotropic() {
  if (state_.mapMode != MM_ISOTROPIC) return;
  Size& w = state_.windowExt;
  Size& v = state_.viewportExt;
  // Compares the two scales by cross-multiplying, without fractions. A 100 by 100 window in a 600
  // by 300 viewport gives ax = 60000 and ay = 30000, so the x extent is cut to 300 * 100 / 100 =
  // 300. The floor of 1 below keeps an extreme ratio from rounding an extent to zero.
  const long long ax = std::llabs(v.cx) * static_cast<long long>(std::llabs(w.cy));
  const long long ay = std::llabs(v.cy) * static_cast<long long>(std::llabs(w.cx));
  if (ax > ay) {
    const long long cx = std::max(1LL, MulDivRound(std::llabs(v.cy), std::llabs(w.cx), std::llabs(w.cy)));
    v.cx = Clamp(v.cx < 0 ? -cx : cx);
  } else if (ay > ax) {
    const long long cy = std::max(1LL, MulDivRound(std::llabs(v.cx), std::llabs(w.cy), std::llabs(w.cx)));
    v.cy = Clamp(v.cy < 0 ? -cy : cy);
  }
}

// Takes off the window origin, scales, then adds the viewport origin. With origins at 0, a window
// extent of 1440 and a viewport extent of 600, logical 720 becomes pixel 300. The subtraction is
// done in 64 bits so that distant int values cannot overflow.
Point DeviceContext::ToDevice(Point p) const {
  const State& s = state_;
  return {ClampDevice(MulDivRound(static_cast<long long>(p.x) - s.windowOrg.x, s.viewportExt.cx, s.windowExt.cx) +
                      s.viewportOrg.x),
          ClampDevice(MulDivRound(static_cast<long long>(p.y) - s.windowOrg.y, s.viewportExt.cy, s.windowExt.cy) +
                      s.viewportOrg.y)};
}

// Inverse of ToDevice only up to rounding: at 1440 units to 600 pixels, logical 1 becomes pixel 0
// and comes back as 0.
Point DeviceContext::ToLogical(Point p) const {
  const State& s = state_;
  return {Clamp(MulDivRound(static_cast<long long>(p.x) - s.viewportOrg.x, s.windowExt.cx, s.viewportExt.cx) +
                s.windowOrg.x),
          Clamp(MulDivRound(static_cast<long long>(p.y) - s.viewportOrg.y, s.windowExt.cy, s.viewportExt.cy) +
                s.windowOrg.y)};
}

void DeviceContext::LPtoDP(Point* points, int count) const {
  for (int i = 0; i < count; ++i) points[i] = ToDevice(points[i]);
}

void DeviceContext::DPtoLP(Point* points, int count) const {
  for (int i = 0; i < count; ++i) points[i] = ToLogical(points[i]);
}

// Maps two opposite corners and leaves them in the order they come out, so a flipped axis gives
// left > right or top > bottom. Callers that paint pass the result through Normalised.
void DeviceContext::LPtoDP(Rect* r) const {
  const Point a = ToDevice({r->left, r->top});
  const Point b = ToDevice({r->right, r->bottom});
  *r = {a.x, a.y, b.x, b.y};
}

void DeviceContext::DPtoLP(Rect* r) const {
  const Point a = ToLogical({r->left, r->top});
  const Point b = ToLogical({r->right, r->bottom});
  *r = {a.x, a.y, b.x, b.y};
}

// For lengths, not positions: no origin takes part, and the extents count by magnitude, so a
// flipped axis does not turn a width negative.
int DeviceContext::ScaleX(int logical) const {
  return ClampDevice(MulDivRound(logical, std::llabs(state_.viewportExt.cx), std::llabs(state_.windowExt.cx)));
}
int DeviceContext::ScaleY(int logical) const {
  return ClampDevice(MulDivRound(logical, std::llabs(state_.viewportExt.cy), std::llabs(state_.windowExt.cy)));
}
int DeviceContext::UnscaleX(int device) const {
  return Clamp(MulDivRound(device, std::llabs(state_.windowExt.cx), std::llabs(state_.viewportExt.cx)));
}
int DeviceContext::UnscaleY(int device) const {
  return Clamp(MulDivRound(device, std::llabs(state_.windowExt.cy), std::llabs(state_.viewportExt.cy)));
}

// --- state ---------------------------------------------------------------------

int DeviceContext::SaveDC() {
  // The number returned is the depth of the stack, counted from 1, and is the level that RestoreDC
  // accepts.
  saved_.push_back(state_);
  return static_cast<int>(saved_.size());
}

bool DeviceContext::RestoreDC(int saved) {
  const int levels = static_cast<int>(saved_.size());
  // A negative number counts back from the newest level: with three saved, -1 means level 3 and -3
  // means level 1.
  const int level = saved < 0 ? levels + 1 + saved : saved;
  if (saved == 0 || level < 1 || level > levels) return false;
  // Copied out before the resize destroys the entry. The resize also drops every level saved
  // later, so restoring level 1 of 3 empties the stack.
  state_ = saved_[level - 1];
  saved_.resize(level - 1);
  return true;
}

// The select and colour setters return the value they replace, so that a caller can put it back
// afterwards.
LogFont DeviceContext::SelectFont(const LogFont& font) { return std::exchange(state_.font, font); }
LogPen DeviceContext::SelectPen(const LogPen& pen) { return std::exchange(state_.pen, pen); }
LogBrush DeviceContext::SelectBrush(const LogBrush& brush) { return std::exchange(state_.brush, brush); }
ColorRef DeviceContext::SetTextColor(ColorRef color) { return std::exchange(state_.textColor, color); }
ColorRef DeviceContext::SetBkColor(ColorRef color) { return std::exchange(state_.bkColor, color); }

int DeviceContext::SetBkMode(int mode) {
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return std::exchange(state_.bkMode, mode);
}

unsigned DeviceContext::SetTextAlign(unsigned align) { return std::exchange(state_.textAlign, align); }

DeviceFont DeviceContext::CurrentDeviceFont() const {
  // The sign of the height keeps its meaning in pixels: positive is a cell height, negative an em
  // height. The default is an em height, at 600 dpi 600 * 12 / 72 = 100, stored as -100.
  DeviceFont f;
  f.logFont = state_.font;
  if (state_.font.height == 0) {
    // The device's default size: 12 points.
    f.heightPx = -Clamp(std::max(1LL, MulDivRound(std::max(1, GetDeviceCaps(LOGPIXELSY)), 12, 72)));
  } else {
    // The floor of 1 keeps a small scale from giving a font of no height.
    const int h = static_cast<int>(std::clamp<long long>(ScaleY(std::abs(state_.font.height)), 1, kFontLimit));
    f.heightPx = state_.font.height < 0 ? -h : h;
  }
  // Zero stays zero, which tells MeasureFont to derive the average width from the em height.
  f.widthPx = state_.font.width == 0
                  ? 0
                  : static_cast<int>(std::clamp<long long>(ScaleX(std::abs(state_.font.width)), 1, kFontLimit));
  return f;
}

// A width of 0 or less is passed on as 0; any wider pen keeps at least one pixel, however small
// the scale.
int DeviceContext::PenWidthPx(const LogPen& pen) const { return pen.width <= 0 ? 0 : std::max(1, ScaleX(pen.width)); }

// --- text ----------------------------------------------------------------------

TextMetrics DeviceContext::MeasureFont(const DeviceFont& font) const {
  // Nominal metrics, computed from the size alone. An em of 100 pixels gives ascent 90, descent
  // 25, height 115, internal leading 15 and average width 50. A cell height of 115 gives the em
  // 115 * 20 / 23 = 100 and so the same values.
  TextMetrics m;
  const int size = std::abs(font.heightPx);
  // heightPx > 0 is the cell height (1.15 em); < 0 the em height.
  const long long em = font.heightPx > 0 ? std::max(1LL, MulDivRound(size, 20, 23)) : size;
  m.ascent = Clamp(MulDivRound(em, 9, 10));
  m.descent = Clamp(MulDivRound(em, 1, 4));
  m.internalLeading = std::max(0, m.ascent + m.descent - static_cast<int>(em));
  m.aveCharWidth = font.widthPx > 0 ? font.widthPx : Clamp(std::max(1LL, MulDivRound(em, 1, 2)));
  m.maxCharWidth = m.aveCharWidth;
  m.height = m.ascent + m.descent;
  return m;
}

int DeviceContext::MeasureText(std::string_view text, const DeviceFont& font) const {
  // Each byte counts as one character of average width: ten bytes at 50 pixels measure 500.
  return ClampDevice(static_cast<long long>(text.size()) * MeasureFont(font).aveCharWidth);
}

Size DeviceContext::GetTextExtent(std::string_view text) const {
  const DeviceFont font = CurrentDeviceFont();
  const TextMetrics m = MeasureFont(font);
  return {UnscaleX(MeasureText(text, font)), UnscaleY(m.ascent + m.descent)};
}

TextMetrics DeviceContext::GetTextMetrics() const {
  const TextMetrics m = MeasureFont(CurrentDeviceFont());
  TextMetrics t;
  t.ascent = UnscaleY(m.ascent);
  t.descent = UnscaleY(m.descent);
  // Summed from the rounded parts so that ascent + descent equals height in logical units too;
  // unscaling the pixel height could differ by one.
  t.height = t.ascent + t.descent;
  t.internalLeading = UnscaleY(m.internalLeading);
  t.externalLeading = UnscaleY(m.externalLeading);
  t.aveCharWidth = UnscaleX(m.aveCharWidth);
  t.maxCharWidth = UnscaleX(m.maxCharWidth);
  return t;
}

bool DeviceContext::TextOut(int x, int y, std::string_view text) {
  const unsigned align = state_.textAlign;
  const bool updateCp = (align & TA_UPDATECP) != 0;
  // With TA_UPDATECP the x and y arguments are ignored and the text goes on from the current
  // position.
  const Point reference = updateCp ? state_.position : Point{x, y};
  const DeviceFont font = CurrentDeviceFont();
  const TextMetrics m = MeasureFont(font);
  const int width = ClampDevice(MeasureText(text, font));
  // From here d.y is moved to the baseline. With ascent 90 and descent 25, a reference at pixel
  // 200 gives a baseline of 290 for top alignment and 175 for TA_BOTTOM.
  Point d = ToDevice(reference);
  // The device's y axis grows downward whatever the mapping.
  switch (align & TA_BASELINE) {
    case TA_BASELINE:
      break;
    case TA_BOTTOM:
      d.y -= m.descent;
      break;
    default:
      d.y += m.ascent;
      break;  // TA_TOP
  }
  // Text runs rightward in pixels whatever the mapping. When the extents differ in sign, logical x
  // grows leftward, so left-aligned text ends at the reference point and right-aligned text begins
  // there.
  const bool xFlipped = (state_.viewportExt.cx < 0) != (state_.windowExt.cx < 0);
  int left = d.x;
  // TA_CENTER contains the bit of TA_RIGHT and so serves as the mask of the horizontal group, as
  // TA_BASELINE does for the vertical one.
  switch (align & TA_CENTER) {
    case TA_CENTER:
      left = d.x - width / 2;
      break;
    case TA_RIGHT:
      left = xFlipped ? d.x : d.x - width;
      break;
    default:
      left = xFlipped ? d.x - width : d.x;
      break;
  }
  if (state_.bkMode == OPAQUE && !text.empty())
    PaintFill({left, d.y - m.ascent, left + width, d.y + m.descent}, state_.bkColor);
  if (!text.empty()) PaintText({left, d.y}, text, font, state_.textColor);
  if (updateCp) {
    // The position moves in logical units, hence the sign on a flipped axis. At 1440 units to 600
    // pixels, a text 300 pixels wide advances it by 720; TA_RIGHT moves it back by as much, and
    // centred text leaves it alone.
    const int advance = UnscaleX(width) * (xFlipped ? -1 : 1);
    switch (align & TA_CENTER) {
      case TA_CENTER:
        break;
      case TA_RIGHT:
        state_.position.x = Clamp(static_cast<long long>(state_.position.x) - advance);
        break;
      default:
        state_.position.x = Clamp(static_cast<long long>(state_.position.x) + advance);
        break;
    }
  }
  return true;
}

bool DeviceContext::ExtTextOut(int x, int y, unsigned options, const Rect* rect, std::string_view text) {
  if (rect && (options & ETO_OPAQUE)) {
    Rect d = *rect;
    LPtoDP(&d);
    PaintFill(Normalised(d), state_.bkColor);
  }
  // Tested only after the fill, so an empty text with ETO_OPAQUE still paints its rectangle.
  if (text.empty()) return true;
  // The rectangle was filled already: the text itself goes on transparently.
  const int mode = state_.bkMode;
  if (rect && (options & ETO_OPAQUE)) state_.bkMode = TRANSPARENT;
  // The qualified name runs this class's TextOut without virtual dispatch.
  const bool ok = DeviceContext::TextOut(x, y, text);
  // The mode belongs to state_, which later calls read, so the temporary change has to be undone
  // here.
  state_.bkMode = mode;
  return ok;
}

int DeviceContext::DrawText(std::string_view text, Rect* rect, unsigned format) {
  if (!rect) return 0;
  const std::string drawn = (format & DT_NOPREFIX) ? std::string(text) : StripPrefixes(text);
  const DeviceFont font = CurrentDeviceFont();
  const TextMetrics m = MeasureFont(font);
  const int lineHeight = m.ascent + m.descent + ((format & DT_EXTERNALLEADING) ? m.externalLeading : 0);

  Rect box = *rect;
  // The layout below is done in pixels with ordered edges, so its sums hold for every mapping.
  LPtoDP(&box);
  box = Normalised(box);
  const int boxWidth = box.Width();

  // Split into lines: at line ends unless single-line, and at blanks when
  // a line is wider than the box with DT_WORDBREAK.
  std::vector<std::string> lines;
  if (format & DT_SINGLELINE) {
    std::string one;
    // Each CR and each LF becomes its own blank, so a CR LF pair widens the line by two
    // characters.
    for (char c : drawn) one += (c == '\r' || c == '\n') ? ' ' : c;
    lines.push_back(std::move(one));
  } else {
    // Each pass takes one line. Empty text gives one empty line, and text that finishes with a
    // line end gives an empty last line, which counts towards the height.
    std::size_t start = 0;
    while (true) {
      std::size_t end = drawn.find_first_of("\r\n", start);
      std::string line = drawn.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if ((format & DT_WORDBREAK) && MeasureText(line, font) > boxWidth) {
        std::string current;
        std::size_t i = 0;
        while (i < line.size()) {
          std::size_t j = line.find(' ', i);
          if (j == std::string::npos) j = line.size();
          const std::string word = line.substr(i, j - i);
          const std::string candidate = current.empty() ? word : current + " " + word;
          // A word is never split: one wider than the box gets a line to itself and sticks out. In
          // a box of 500 pixels with 50-pixel characters, "alpha beta" measures exactly 500 and
          // stays together, while adding " gamma" makes 800 and starts a new line.
          if (!current.empty() && MeasureText(candidate, font) > boxWidth) {
            lines.push_back(current);
            current = word;
          } else {
            current = candidate;
          }
          i = j + 1;
        }
        lines.push_back(current);
      } else {
        lines.push_back(std::move(line));
      }
      if (end == std::string::npos) break;
      start = end + 1;
      // Takes CR LF as one line end; otherwise the LF would add an empty line.
      if (drawn[end] == '\r' && start < drawn.size() && drawn[start] == '\n') ++start;
    }
  }

  int widest = 0;
  for (const auto& line : lines) widest = std::max(widest, ClampDevice(MeasureText(line, font)));
  const int textHeight = ClampDevice(static_cast<long long>(lineHeight) * static_cast<long long>(lines.size()));

  if (format & DT_CALCRECT) {
    // Right and bottom grow or shrink to the text; left and top stay.
    const Point topLeft = ToLogical({box.left, box.top});
    // The size is taken as the difference of two mapped points, which keeps the direction of the
    // axes: where y grows upward, bottom comes out smaller than top.
    const Point bottomRight = ToLogical({box.left + widest, box.top + textHeight});
    rect->right = Clamp(static_cast<long long>(rect->left) + bottomRight.x - topLeft.x);
    rect->bottom = Clamp(static_cast<long long>(rect->top) + bottomRight.y - topLeft.y);
    // At least 1, since 0 is the answer for a missing rectangle.
    return std::max(1, UnscaleY(textHeight));
  }

  int top = box.top;
  // Vertical placement applies to single-line text only; several lines start at the top of the
  // box.
  const bool single = (format & DT_SINGLELINE) != 0;
  if (single && (format & DT_VCENTER))
    top = box.top + (box.Height() - textHeight) / 2;
  else if (single && (format & DT_BOTTOM))
    top = box.bottom - textHeight;

  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int width = ClampDevice(MeasureText(lines[i], font));
    int left = box.left;
    if (format & DT_CENTER)
      left = box.left + (boxWidth - width) / 2;
    else if (format & DT_RIGHT)
      left = box.right - width;
    // Counted from the line's index, so an empty line, skipped below, still takes up its height.
    const int lineTop = ClampDevice(top + static_cast<long long>(lineHeight) * static_cast<long long>(i));
    if (lines[i].empty()) continue;
    if (state_.bkMode == OPAQUE) PaintFill({left, lineTop, left + width, lineTop + lineHeight}, state_.bkColor);
    PaintText({left, lineTop + m.ascent}, lines[i], font, state_.textColor);
  }
  // For centred or bottom text the result runs from the top of the box to the bottom of the text.
  // A 115-pixel line centred in a 300-pixel box starts at 92, so 207 pixels are unscaled and
  // returned.
  const int bottom = (single && (format & (DT_VCENTER | DT_BOTTOM))) ? top + textHeight - box.top : textHeight;
  return std::max(1, UnscaleY(bottom));
}

// --- lines and shapes ------------------------------------------------------------

Point DeviceContext::MoveTo(int x, int y) { return std::exchange(state_.position, Point{x, y}); }

bool DeviceContext::LineTo(int x, int y) {
  // The position is kept in logical units and mapped only now, so a change of mapping since MoveTo
  // also shifts the start of the line.
  PaintPolyline({ToDevice(state_.position), ToDevice({x, y})}, state_.pen, PenWidthPx(state_.pen));
  state_.position = {x, y};
  return true;
}

bool DeviceContext::Rectangle(int left, int top, int right, int bottom) {
  Rect d{left, top, right, bottom};
  LPtoDP(&d);
  PaintRectangle(Normalised(d), state_.pen, PenWidthPx(state_.pen), state_.brush);
  return true;
}

bool DeviceContext::Polyline(const Point* points, int count) {
  if (!points || count < 2) return false;
  // Mapped in a copy, so the caller's points stay logical.
  std::vector<Point> d(points, points + count);
  LPtoDP(d.data(), count);
  PaintPolyline(d, state_.pen, PenWidthPx(state_.pen));
  return true;
}

bool DeviceContext::Polygon(const Point* points, int count) {
  if (!points || count < 2) return false;
  std::vector<Point> d(points, points + count);
  LPtoDP(d.data(), count);
  PaintPolygon(d, state_.pen, PenWidthPx(state_.pen), state_.brush);
  return true;
}

bool DeviceContext::PatBlt(int x, int y, int width, int height, std::uint32_t rop) {
  ColorRef color = 0;
  switch (rop) {
    case PATCOPY:
      // A null brush paints nothing but still counts as success, unlike an unsupported raster
      // operation, which returns false.
      if (state_.brush.style == BS_NULL) return true;
      color = state_.brush.color;
      break;
    case BLACKNESS:
      color = kBlack;
      break;
    case WHITENESS:
      color = kWhite;
      break;
    default:
      return false;
  }
  // The far edges are summed in 64 bits and clamped. A negative width or height is accepted,
  // because Normalised orders the edges after mapping.
  Rect d{x, y, Clamp(static_cast<long long>(x) + width), Clamp(static_cast<long long>(y) + height)};
  LPtoDP(&d);
  PaintFill(Normalised(d), color);
  return true;
}

bool DeviceContext::FillRect(const Rect& rect, const LogBrush& brush) {
  if (brush.style == BS_NULL) return true;
  Rect d = rect;
  LPtoDP(&d);
  PaintFill(Normalised(d), brush.color);
  return true;
}

// --- metafiles and document ---------------------------------------------------------

bool DeviceContext::PlayMetafile(std::span<const std::uint8_t> metafile) {
  return PlayWindowsMetafile(*this, metafile);
}

bool DeviceContext::PlayMetafileInRect(std::span<const std::uint8_t> metafile, const Rect& rect) {
  return PlayWindowsMetafileInRect(*this, metafile, rect);
}

// The document calls do nothing here and answer 1, so a printing sequence can run through on a
// plain context.
int DeviceContext::StartDoc(const DocInfo&) { return 1; }
int DeviceContext::StartPage() { return 1; }
int DeviceContext::EndPage() { return 1; }
int DeviceContext::EndDoc() { return 1; }
int DeviceContext::AbortDoc() { return 1; }

// --- primitives ---------------------------------------------------------------------

void DeviceContext::PaintPolyline(const std::vector<Point>&, const LogPen&, int) {}
// The Paint methods receive device pixels, rectangles with ordered edges, and a pen width of 0 or
// at least 1. With these empty bodies a context still measures text and tracks its state, without
// drawing.
void DeviceContext::PaintPolygon(const std::vector<Point>&, const LogPen&, int, const LogBrush&) {}
void DeviceContext::PaintRectangle(const Rect&, const LogPen&, int, const LogBrush&) {}
void DeviceContext::PaintFill(const Rect&, ColorRef) {}
// The point is the left end of the baseline, as TextOut and DrawText work it out, not the corner
// of the text's box.
void DeviceContext::PaintText(Point, std::string_view, const DeviceFont&, ColorRef) {}

}  // namespace platform::gdi
