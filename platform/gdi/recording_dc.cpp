/*
 * Turns calls on a device context into a list of entries that can be queried afterwards. State
 * calls other than SetMapMode and MoveTo run the base class first, so their entry shows the new
 * state; drawing calls record first, so the text lines that come back through PaintText follow the
 * call that caused them. Add takes the snapshot shared by all entries, and its sibling helpers put
 * coordinates on top. Document calls do not go to the base class: DocResult picks their answer
 * from the failures planned with FailCall. The queries filter the list and hand out pointers into
 * it.
 */
#include "platform/gdi/recording_dc.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::gdi {

// The sheet is 210 x 297 mm rounded to the nearest pixel, while the margin comes from an integer
// division that drops the remainder. At 200 dpi the sheet is 1654 x 2339, the margin 200 / 6 = 33,
// and the printable area 1588 x 2273.
DeviceCaps RecordingDC::A4(int dpi) {
  DeviceCaps c;
  c.logPixelsX = c.logPixelsY = dpi;
  c.physicalWidth = static_cast<int>(std::lround(210.0 / 25.4 * dpi));
  c.physicalHeight = static_cast<int>(std::lround(297.0 / 25.4 * dpi));
  c.physicalOffsetX = c.physicalOffsetY = dpi / 6;
  c.horzRes = c.physicalWidth - 2 * c.physicalOffsetX;
  c.vertRes = c.physicalHeight - 2 * c.physicalOffsetY;
  return c;
}

RecordingDC::RecordingDC(const DeviceCaps& caps) : caps_(caps) {}

int RecordingDC::GetDeviceCaps(int index) const {
  switch (index) {
    case HORZRES:
      return caps_.horzRes;
    case VERTRES:
      return caps_.vertRes;
    case LOGPIXELSX:
      return caps_.logPixelsX;
    case LOGPIXELSY:
      return caps_.logPixelsY;
    case PHYSICALWIDTH:
      return caps_.physicalWidth;
    case PHYSICALHEIGHT:
      return caps_.physicalHeight;
    case PHYSICALOFFSETX:
      return caps_.physicalOffsetX;
    case PHYSICALOFFSETY:
      return caps_.physicalOffsetY;
    // HORZSIZE and VERTSIZE are the millimetres of the printable area, not of the sheet: 4761
    // pixels at 600 dpi give 201.5, answered as 202. A resolution of 0 answers 0 instead of
    // dividing by it.
    case HORZSIZE:
      return caps_.logPixelsX > 0 ? static_cast<int>(std::lround(caps_.horzRes * 25.4 / caps_.logPixelsX)) : 0;
    case VERTSIZE:
      return caps_.logPixelsY > 0 ? static_cast<int>(std::lround(caps_.vertRes * 25.4 / caps_.logPixelsY)) : 0;
    default:
      return 0;
  }
}

// --- recording -------------------------------------------------------------------

RecordedCall& RecordingDC::Add(CallKind kind) {
  // The reference handed back points into the vector, so it holds only until the next entry is
  // added.
  RecordedCall& c = calls_.emplace_back();
  c.kind = kind;
  c.page = page_;
  c.inMetafile = metafileDepth_ > 0;
  c.font = GetCurrentFont();
  c.deviceFont = CurrentDeviceFont();
  c.pen = GetCurrentPen();
  c.brush = GetCurrentBrush();
  c.textColor = GetTextColor();
  c.bkMode = GetBkMode();
  return c;
}

RecordedCall& RecordingDC::AddPoint(CallKind kind, int x, int y) {
  RecordedCall& c = Add(kind);
  c.point = {x, y};
  c.devicePoint = ToDevice(c.point);
  return c;
}

// The points stay logical; no device copy is made. A null array or a count of 0 or less still
// leaves an entry, with an empty point list.
void RecordingDC::AddPoints(CallKind kind, const Point* points, int count) {
  RecordedCall& c = Add(kind);
  if (points && count > 0) c.points.assign(points, points + count);
}

RecordedCall& RecordingDC::AddRect(CallKind kind, const Rect& rect) {
  RecordedCall& c = Add(kind);
  c.rect = rect;
  // LPtoDP converts in place, so it works on a copy and rect keeps the logical values.
  c.deviceRect = rect;
  LPtoDP(&c.deviceRect);
  return c;
}

// Calls are recorded by index: a base call may record more calls (text
// lines, metafile records) and move the vector.
int RecordingDC::SetMapMode(int mode) {
  const std::size_t i = calls_.size();
  Add(CallKind::SetMapMode).value = mode;
  const int r = DeviceContext::SetMapMode(mode);
  calls_[i].result = r;
  return r;
}

bool RecordingDC::SetWindowOrg(int x, int y, Point* previous) {
  const bool r = DeviceContext::SetWindowOrg(x, y, previous);
  // Recorded after the base call, so devicePoint is the point mapped with the new origin already
  // in force.
  AddPoint(CallKind::SetWindowOrg, x, y).result = r;
  return r;
}

bool RecordingDC::SetWindowExt(int cx, int cy, Size* previous) {
  const bool r = DeviceContext::SetWindowExt(cx, cy, previous);
  RecordedCall& c = Add(CallKind::SetWindowExt);
  // An extent is a size, not a position, so it is not mapped and devicePoint keeps its default.
  c.point = {cx, cy};
  c.result = r;
  return r;
}

bool RecordingDC::SetViewportOrg(int x, int y, Point* previous) {
  const bool r = DeviceContext::SetViewportOrg(x, y, previous);
  RecordedCall& c = Add(CallKind::SetViewportOrg);
  // A viewport origin is given in device units already, so both points hold the same numbers and
  // no mapping is applied.
  c.point = c.devicePoint = {x, y};
  c.result = r;
  return r;
}

bool RecordingDC::SetViewportExt(int cx, int cy, Size* previous) {
  const bool r = DeviceContext::SetViewportExt(cx, cy, previous);
  RecordedCall& c = Add(CallKind::SetViewportExt);
  c.point = {cx, cy};
  c.result = r;
  return r;
}

int RecordingDC::SaveDC() {
  const int r = DeviceContext::SaveDC();
  Add(CallKind::SaveDC).result = r;
  return r;
}

bool RecordingDC::RestoreDC(int saved) {
  const bool r = DeviceContext::RestoreDC(saved);
  // Added after the base call, so the entry's font, pen, brush and colour are those in force once
  // the restore is done.
  RecordedCall& c = Add(CallKind::RestoreDC);
  c.value = saved;
  c.result = r;
  return r;
}

LogFont RecordingDC::SelectFont(const LogFont& font) {
  LogFont previous = DeviceContext::SelectFont(font);
  // The new font reaches the entry through the snapshot in Add, which is why the base class must
  // select it first. The previous font is returned but not recorded; pens and brushes work the
  // same way.
  Add(CallKind::SelectFont);
  return previous;
}

LogPen RecordingDC::SelectPen(const LogPen& pen) {
  LogPen previous = DeviceContext::SelectPen(pen);
  Add(CallKind::SelectPen);
  return previous;
}

LogBrush RecordingDC::SelectBrush(const LogBrush& brush) {
  LogBrush previous = DeviceContext::SelectBrush(brush);
  Add(CallKind::SelectBrush);
  return previous;
}

ColorRef RecordingDC::SetTextColor(ColorRef color) {
  const ColorRef r = DeviceContext::SetTextColor(color);
  Add(CallKind::SetTextColor).value = static_cast<int>(color);
  return r;
}

ColorRef RecordingDC::SetBkColor(ColorRef color) {
  const ColorRef r = DeviceContext::SetBkColor(color);
  Add(CallKind::SetBkColor).value = static_cast<int>(color);
  return r;
}

int RecordingDC::SetBkMode(int mode) {
  const int r = DeviceContext::SetBkMode(mode);
  RecordedCall& c = Add(CallKind::SetBkMode);
  c.value = mode;
  c.result = r;
  return r;
}

unsigned RecordingDC::SetTextAlign(unsigned align) {
  const unsigned r = DeviceContext::SetTextAlign(align);
  Add(CallKind::SetTextAlign).flags = align;
  return r;
}

bool RecordingDC::TextOut(int x, int y, std::string_view text) {
  const std::size_t i = calls_.size();
  RecordedCall& c = AddPoint(CallKind::TextOut, x, y);
  c.text = std::string(text);
  // Here flags holds the text alignment in force, while in ExtTextOut it holds the options passed
  // in, so read it together with the kind.
  c.flags = GetTextAlign();
  const bool r = DeviceContext::TextOut(x, y, text);
  calls_[i].result = r;
  return r;
}

bool RecordingDC::ExtTextOut(int x, int y, unsigned options, const Rect* rect, std::string_view text) {
  const std::size_t i = calls_.size();
  RecordedCall& c = AddPoint(CallKind::ExtTextOut, x, y);
  c.text = std::string(text);
  c.flags = options;
  // Without a rectangle both rect and deviceRect keep their defaults, which looks the same as an
  // empty rectangle at the origin.
  if (rect) {
    c.rect = *rect;
    c.deviceRect = *rect;
    LPtoDP(&c.deviceRect);
  }
  // The base class draws through DeviceContext::TextOut, which records nothing.
  const bool r = DeviceContext::ExtTextOut(x, y, options, rect, text);
  calls_[i].result = r;
  return r;
}

int RecordingDC::DrawText(std::string_view text, Rect* rect, unsigned format) {
  const std::size_t i = calls_.size();
  if (rect) {
    // The rectangle is copied before the base call because DT_CALCRECT makes DrawText write the
    // measured size back into it; the entry keeps what the caller passed in.
    RecordedCall& c = AddRect(CallKind::DrawText, *rect);
    c.text = std::string(text);
    c.flags = format;
  } else {
    Add(CallKind::DrawText).text = std::string(text);
  }
  const int r = DeviceContext::DrawText(text, rect, format);
  calls_[i].result = r;
  return r;
}

Point RecordingDC::MoveTo(int x, int y) {
  AddPoint(CallKind::MoveTo, x, y);
  return DeviceContext::MoveTo(x, y);
}

bool RecordingDC::LineTo(int x, int y) {
  RecordedCall& c = AddPoint(CallKind::LineTo, x, y);
  // The start must be read before the base call, which moves the current position to the end.
  // After MoveTo(10, 10), LineTo(50, 10) records the points (10, 10) and (50, 10).
  c.points = {GetCurrentPosition(), {x, y}};
  const bool r = DeviceContext::LineTo(x, y);
  // Using back() relies on the base LineTo recording nothing itself; if it did, the result would
  // land on the wrong entry and an index would be needed, as in TextOut. The same holds for the
  // shapes and fills below.
  calls_.back().result = r;
  return r;
}

bool RecordingDC::Rectangle(int left, int top, int right, int bottom) {
  AddRect(CallKind::Rectangle, {left, top, right, bottom});
  const bool r = DeviceContext::Rectangle(left, top, right, bottom);
  calls_.back().result = r;
  return r;
}

bool RecordingDC::Polyline(const Point* points, int count) {
  AddPoints(CallKind::Polyline, points, count);
  const bool r = DeviceContext::Polyline(points, count);
  calls_.back().result = r;
  return r;
}

bool RecordingDC::Polygon(const Point* points, int count) {
  AddPoints(CallKind::Polygon, points, count);
  const bool r = DeviceContext::Polygon(points, count);
  calls_.back().result = r;
  return r;
}

bool RecordingDC::PatBlt(int x, int y, int width, int height, std::uint32_t rop) {
  // The far edges are added in 64 bits and then clamped, since x + width can overflow an int:
  // 2147483000 + 1000 is recorded as 2147483647. The base call still gets the original numbers.
  const long long right = static_cast<long long>(x) + width;
  const long long bottom = static_cast<long long>(y) + height;
  auto fit = [](long long v) {
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  };
  RecordedCall& c = AddRect(CallKind::PatBlt, {x, y, fit(right), fit(bottom)});
  c.flags = rop;
  const bool r = DeviceContext::PatBlt(x, y, width, height, rop);
  calls_.back().result = r;
  return r;
}

bool RecordingDC::FillRect(const Rect& rect, const LogBrush& brush) {
  // The fill uses the brush passed in, not the selected one, so it replaces the brush from the
  // snapshot.
  AddRect(CallKind::FillRect, rect).brush = brush;
  const bool r = DeviceContext::FillRect(rect, brush);
  calls_.back().result = r;
  return r;
}

bool RecordingDC::PlayMetafile(std::span<const std::uint8_t> metafile) {
  const std::size_t i = calls_.size();
  // Added before the depth goes up, so the entry for the playback itself counts as outside the
  // metafile unless it is nested in another one.
  Add(CallKind::PlayMetafile).value = static_cast<int>(metafile.size());
  // A depth rather than a flag, so that the end of a nested metafile does not mark the rest of the
  // outer one as outside.
  ++metafileDepth_;
  const bool r = DeviceContext::PlayMetafile(metafile);
  --metafileDepth_;
  calls_[i].result = r;
  return r;
}

bool RecordingDC::PlayMetafileInRect(std::span<const std::uint8_t> metafile, const Rect& rect) {
  const std::size_t i = calls_.size();
  AddRect(CallKind::PlayMetafileInRect, rect).value = static_cast<int>(metafile.size());
  ++metafileDepth_;
  const bool r = DeviceContext::PlayMetafileInRect(metafile, rect);
  --metafileDepth_;
  calls_[i].result = r;
  return r;
}

void RecordingDC::PaintText(Point origin, std::string_view text, const DeviceFont& font, ColorRef color) {
  // The origin arrives in device pixels and goes straight to devicePoint; point and rect stay at
  // their defaults. Font and colour are taken from the arguments, replacing the snapshot's values.
  RecordedCall& c = Add(CallKind::TextLine);
  c.text = std::string(text);
  c.devicePoint = origin;
  c.deviceFont = font;
  c.textColor = color;
}

// --- document --------------------------------------------------------------------

void RecordingDC::FailCall(CallKind kind, int nth, int result) { failures_[{kind, nth}] = result; }

int RecordingDC::DocResult(CallKind kind) {
  // Counts calls per kind from 1, failed ones included. After FailCall(StartPage, 2) the first
  // call answers 1, the second the planned result and the third 1 again. Clear empties the entries
  // but resets neither these counts nor the page number.
  const int n = ++docCallCounts_[kind];
  const auto f = failures_.find({kind, n});
  return f == failures_.end() ? 1 : f->second;
}

int RecordingDC::StartDoc(const DocInfo& info) {
  const int r = DocResult(CallKind::StartDoc);
  RecordedCall& c = Add(CallKind::StartDoc);
  c.text = info.docName;
  c.result = r;
  return r;
}

int RecordingDC::StartPage() {
  const int r = DocResult(CallKind::StartPage);
  // Raised before Add so that the entry carries the number of the page it opens. A failed start
  // leaves the number alone, and later entries still belong to the page before.
  if (r > 0) ++page_;
  Add(CallKind::StartPage).result = r;
  return r;
}

int RecordingDC::EndPage() {
  const int r = DocResult(CallKind::EndPage);
  // The page number does not change here, so calls made between EndPage and the next StartPage are
  // filed under the page just ended.
  Add(CallKind::EndPage).result = r;
  return r;
}

int RecordingDC::EndDoc() {
  const int r = DocResult(CallKind::EndDoc);
  Add(CallKind::EndDoc).result = r;
  return r;
}

int RecordingDC::AbortDoc() {
  const int r = DocResult(CallKind::AbortDoc);
  Add(CallKind::AbortDoc).result = r;
  return r;
}

// --- queries -----------------------------------------------------------------------

int RecordingDC::CountOf(CallKind kind) const {
  int n = 0;
  // Counts by kind alone: entries from metafiles and calls that answered a failure are included.
  for (const auto& c : calls_) n += c.kind == kind;
  return n;
}

// The pointers lead into the recorded vector and become invalid with the next recorded call or
// Clear. A page of 0 or less means all pages, so entries made before the first page cannot be
// asked for on their own.
std::vector<const RecordedCall*> RecordingDC::CallsOf(CallKind kind, int page, bool withMetafiles) const {
  std::vector<const RecordedCall*> out;
  for (const auto& c : calls_)
    if (c.kind == kind && (page <= 0 || c.page == page) && (withMetafiles || !c.inMetafile)) out.push_back(&c);
  return out;
}

std::vector<const RecordedCall*> RecordingDC::Texts(int page, bool withMetafiles) const {
  std::vector<const RecordedCall*> out;
  for (const auto& c : calls_) {
    // TextLine entries are left out, or each text would appear again as its placed lines.
    // DT_CALCRECT is tested for DrawText alone because flags means something else in the other two
    // kinds.
    const bool text = c.kind == CallKind::TextOut || c.kind == CallKind::ExtTextOut ||
                      (c.kind == CallKind::DrawText && !(c.flags & DT_CALCRECT));
    if (text && (page <= 0 || c.page == page) && (withMetafiles || !c.inMetafile)) out.push_back(&c);
  }
  return out;
}

// Compares the whole string handed to the call, so a text that DrawText broke into lines is found
// by its full text, not by one line.
const RecordedCall* RecordingDC::FindText(std::string_view text, int page, bool withMetafiles) const {
  for (const RecordedCall* c : Texts(page, withMetafiles))
    if (c->text == text) return c;
  return nullptr;
}

// An empty part matches the first text call that passes the filters.
const RecordedCall* RecordingDC::FindTextContaining(std::string_view part, int page, bool withMetafiles) const {
  for (const RecordedCall* c : Texts(page, withMetafiles))
    if (c->text.find(part) != std::string::npos) return c;
  return nullptr;
}

}  // namespace platform::gdi
