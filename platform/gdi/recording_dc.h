#pragma once
// A device context that records every call, for tests of printed pages
// without a printer. It maps and lays out text as a printer would (with the
// fixed-pitch font model of DeviceContext), so recorded device positions
// are those a page would get, and it keeps each call with the state it was
// made in: the page, the selected font, pen and brush, the colours, and
// whether it came from a metafile being played.
//
//   platform::gdi::RecordingDC dc(platform::gdi::RecordingDC::A4(600));
//   ... print ...
//   EXPECT_EQ(dc.PagesEnded(), 3);
//   const platform::gdi::RecordedCall* t = dc.FindText("Hoja-resumen", 1);
//   EXPECT_EQ(t->rect, (platform::gdi::Rect{...}));
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/device_context.h"

namespace platform::gdi {

enum class CallKind {
  // state
  SetMapMode,
  SetWindowOrg,
  SetWindowExt,
  SetViewportOrg,
  SetViewportExt,
  SaveDC,
  RestoreDC,
  SelectFont,
  SelectPen,
  SelectBrush,
  SetTextColor,
  SetBkColor,
  SetBkMode,
  SetTextAlign,
  MoveTo,
  // drawing
  TextOut,
  ExtTextOut,
  DrawText,
  LineTo,
  Rectangle,
  Polyline,
  Polygon,
  PatBlt,
  FillRect,
  // each line of text as placed on the device (after TextOut, ExtTextOut
  // or DrawText): `devicePoint` is its left end on the baseline
  TextLine,
  PlayMetafile,
  PlayMetafileInRect,
  // document
  StartDoc,
  StartPage,
  EndPage,
  EndDoc,
  AbortDoc,
};

struct RecordedCall {
  CallKind kind{};
  int page = 0;               // pages started before the call (0: before the first)
  bool inMetafile = false;    // made while a metafile was playing
  std::string text;           // text drawn; the document name for StartDoc
  Rect rect;                  // logical: the box of DrawText/Rectangle/FillRect/PatBlt
                              // (x, y, x + w, y + h), the ExtTextOut rectangle
  Rect deviceRect;            // rect mapped to device pixels
  Point point;                // logical: x, y of TextOut/ExtTextOut/MoveTo/LineTo/Set*Org,
                              // cx, cy of Set*Ext
  Point devicePoint;          // point mapped to device pixels; for TextLine the baseline start
  std::vector<Point> points;  // Polyline, Polygon (logical)
  unsigned flags = 0;         // DT_ format, ETO_ options, TA_ alignment, raster operation
  int value = 0;              // map mode, bk mode, colour, RestoreDC level, byte count
  int result = 0;             // what the call answered (bool as 0/1)
  LogFont font;               // selected when the call was made (the new one for SelectFont)
  DeviceFont deviceFont;
  LogPen pen;
  LogBrush brush;
  ColorRef textColor = kBlack;
  int bkMode = OPAQUE;
};

// Capabilities of the recorded device.
struct DeviceCaps {
  int horzRes = 0;
  int vertRes = 0;
  int logPixelsX = 0;
  int logPixelsY = 0;
  int physicalWidth = 0;
  int physicalHeight = 0;
  int physicalOffsetX = 0;
  int physicalOffsetY = 0;
};

class RecordingDC : public DeviceContext {
 public:
  // An A4 sheet at that resolution with a printable area inset by 1/6 inch
  // on every side (600 dpi: 4761 x 6816 of 4961 x 7016 pixels).
  static DeviceCaps A4(int dpi);

  explicit RecordingDC(const DeviceCaps& caps);

  // --- what was recorded -----------------------------------------------------
  const std::vector<RecordedCall>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }
  // Calls of one kind, optionally only on one page (page > 0) and only
  // outside metafiles.
  std::vector<const RecordedCall*> CallsOf(CallKind kind, int page = 0, bool withMetafiles = false) const;
  // TextOut, ExtTextOut and DrawText (not DT_CALCRECT) calls.
  std::vector<const RecordedCall*> Texts(int page = 0, bool withMetafiles = false) const;
  // The first text call whose text equals `text`; null when none.
  const RecordedCall* FindText(std::string_view text, int page = 0, bool withMetafiles = false) const;
  // The first text call whose text contains `part`; null when none.
  const RecordedCall* FindTextContaining(std::string_view part, int page = 0, bool withMetafiles = false) const;
  int PagesStarted() const { return CountOf(CallKind::StartPage); }
  int PagesEnded() const { return CountOf(CallKind::EndPage); }
  int CountOf(CallKind kind) const;
  bool DocStarted() const { return CountOf(CallKind::StartDoc) > 0; }
  bool DocEnded() const { return CountOf(CallKind::EndDoc) > 0; }
  bool DocAborted() const { return CountOf(CallKind::AbortDoc) > 0; }

  // --- failures on demand -----------------------------------------------------
  // The nth call (1-based) of that document kind (StartDoc, StartPage,
  // EndPage, EndDoc, AbortDoc) answers `result` instead of success.
  void FailCall(CallKind kind, int nth, int result = SP_ERROR);

  // --- the device context -----------------------------------------------------
  int GetDeviceCaps(int index) const override;
  int SetMapMode(int mode) override;
  bool SetWindowOrg(int x, int y, Point* previous = nullptr) override;
  bool SetWindowExt(int cx, int cy, Size* previous = nullptr) override;
  bool SetViewportOrg(int x, int y, Point* previous = nullptr) override;
  bool SetViewportExt(int cx, int cy, Size* previous = nullptr) override;
  int SaveDC() override;
  bool RestoreDC(int saved) override;
  LogFont SelectFont(const LogFont& font) override;
  LogPen SelectPen(const LogPen& pen) override;
  LogBrush SelectBrush(const LogBrush& brush) override;
  ColorRef SetTextColor(ColorRef color) override;
  ColorRef SetBkColor(ColorRef color) override;
  int SetBkMode(int mode) override;
  unsigned SetTextAlign(unsigned align) override;
  bool TextOut(int x, int y, std::string_view text) override;
  bool ExtTextOut(int x, int y, unsigned options, const Rect* rect, std::string_view text) override;
  int DrawText(std::string_view text, Rect* rect, unsigned format) override;
  Point MoveTo(int x, int y) override;
  bool LineTo(int x, int y) override;
  bool Rectangle(int left, int top, int right, int bottom) override;
  bool Polyline(const Point* points, int count) override;
  bool Polygon(const Point* points, int count) override;
  bool PatBlt(int x, int y, int width, int height, std::uint32_t rop) override;
  bool FillRect(const Rect& rect, const LogBrush& brush) override;
  bool PlayMetafile(std::span<const std::uint8_t> metafile) override;
  bool PlayMetafileInRect(std::span<const std::uint8_t> metafile, const Rect& rect) override;
  int StartDoc(const DocInfo& info) override;
  int StartPage() override;
  int EndPage() override;
  int EndDoc() override;
  int AbortDoc() override;

 protected:
  void PaintText(Point origin, std::string_view text, const DeviceFont& font, ColorRef color) override;

 private:
  RecordedCall& Add(CallKind kind);
  RecordedCall& AddPoint(CallKind kind, int x, int y);
  RecordedCall& AddRect(CallKind kind, const Rect& rect);
  void AddPoints(CallKind kind, const Point* points, int count);
  int DocResult(CallKind kind);

  DeviceCaps caps_;
  std::vector<RecordedCall> calls_;
  int page_ = 0;
  int metafileDepth_ = 0;
  std::map<CallKind, int> docCallCounts_;
  std::map<std::pair<CallKind, int>, int> failures_;
};

}  // namespace platform::gdi
