#pragma once
// The device context through which all print code draws: the device's
// capabilities, the mapping from logical to device coordinates (map modes,
// window and viewport), the selected font, pen and brush, text colour and
// background mode, text and line drawing, metafile playback and the
// document and page calls of a printer.
//
// It behaves as the Windows device context does, so that drawing code
// written against that model gives the same pages:
// - Coordinates passed in are logical; the mapping turns them into device
//   pixels: device = (logical - window origin) * viewport extent / window
//   extent + viewport origin, rounded to the nearest pixel.
// - MM_TEXT is one logical unit per pixel; MM_LOMETRIC, MM_HIMETRIC,
//   MM_LOENGLISH, MM_HIENGLISH and MM_TWIPS are fixed physical units with y
//   growing upward (from LOGPIXELSX/Y); MM_ISOTROPIC and MM_ANISOTROPIC
//   take the window and viewport extents set by the caller (isotropic keeps
//   both axes at the same scale by shrinking the viewport extent). Extents
//   set in the other modes are ignored; a zero extent is refused.
// - Fonts, pens and brushes are values: Select* makes one current and
//   answers the one it replaces, which the caller may select again later.
// - Font sizes are logical units of the y axis; the device font gets that
//   height in pixels and keeps the face's own proportions unless the
//   logical font gives a width, so text is never stretched by an
//   anisotropic mapping.
// - SaveDC/RestoreDC keep and bring back the whole state above (mapping,
//   objects, colours, modes, current position).
//
// Implementations draw in device pixels: they override the protected Paint*
// and Measure* primitives; the base class does the mapping, the text layout
// and the state. The recording device context (recording_dc.h) also
// overrides the public calls to record them.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/gdi/gdi_types.h"

namespace platform::gdi {

// The selected font as realised on the device.
struct DeviceFont {
  LogFont logFont;
  int heightPx = 0;  // sign as logFont.height: < 0 em height, > 0 cell height, 0 default
  int widthPx = 0;   // average character width; 0 keeps the face's proportions
};

class DeviceContext {
 public:
  DeviceContext() = default;
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;
  virtual ~DeviceContext() = default;

  // --- device -----------------------------------------------------------
  // HORZRES, VERTRES, LOGPIXELSX/Y, PHYSICAL*, HORZSIZE/VERTSIZE; 0 for an
  // index the device does not know.
  virtual int GetDeviceCaps(int index) const = 0;

  // --- mapping ----------------------------------------------------------
  // Answers the previous mode, 0 (and no change) for an unknown mode.
  virtual int SetMapMode(int mode);
  int GetMapMode() const { return state_.mapMode; }
  virtual bool SetWindowOrg(int x, int y, Point* previous = nullptr);
  virtual bool SetWindowExt(int cx, int cy, Size* previous = nullptr);
  virtual bool SetViewportOrg(int x, int y, Point* previous = nullptr);
  virtual bool SetViewportExt(int cx, int cy, Size* previous = nullptr);
  Point GetWindowOrg() const { return state_.windowOrg; }
  Size GetWindowExt() const { return state_.windowExt; }
  Point GetViewportOrg() const { return state_.viewportOrg; }
  Size GetViewportExt() const { return state_.viewportExt; }
  void LPtoDP(Point* points, int count = 1) const;
  void DPtoLP(Point* points, int count = 1) const;
  void LPtoDP(Rect* rect) const;
  void DPtoLP(Rect* rect) const;
  Point ToDevice(Point logical) const;
  Point ToLogical(Point device) const;

  // --- state ------------------------------------------------------------
  // Answers the saved level (1 for the first save), 0 on failure.
  virtual int SaveDC();
  // A positive level restores that save and drops the later ones; a
  // negative one counts back from the last save (-1 is the last). False
  // when there is no such save.
  virtual bool RestoreDC(int saved);
  int SaveLevel() const { return static_cast<int>(saved_.size()); }

  virtual LogFont SelectFont(const LogFont& font);
  virtual LogPen SelectPen(const LogPen& pen);
  virtual LogBrush SelectBrush(const LogBrush& brush);
  const LogFont& GetCurrentFont() const { return state_.font; }
  const LogPen& GetCurrentPen() const { return state_.pen; }
  const LogBrush& GetCurrentBrush() const { return state_.brush; }

  virtual ColorRef SetTextColor(ColorRef color);
  virtual ColorRef SetBkColor(ColorRef color);
  // TRANSPARENT or OPAQUE; answers the previous mode, 0 for another value.
  virtual int SetBkMode(int mode);
  // TA_ flags; answers the previous alignment.
  virtual unsigned SetTextAlign(unsigned align);
  ColorRef GetTextColor() const { return state_.textColor; }
  ColorRef GetBkColor() const { return state_.bkColor; }
  int GetBkMode() const { return state_.bkMode; }
  unsigned GetTextAlign() const { return state_.textAlign; }

  // --- text ---------------------------------------------------------------
  // Text is Windows-1252. TextOut places the text by the text alignment
  // (reference point left/right/centre and top/baseline/bottom; with
  // TA_UPDATECP at the current position, which then moves on).
  virtual bool TextOut(int x, int y, std::string_view text);
  // TextOut that first fills the rectangle with the background colour
  // (ETO_OPAQUE); ETO_CLIPPED is accepted and not applied.
  virtual bool ExtTextOut(int x, int y, unsigned options, const Rect* rect, std::string_view text);
  // Text in a box by DT_ flags, as the Windows call lays it out: lines
  // split at line ends unless DT_SINGLELINE, and at blanks with
  // DT_WORDBREAK; horizontal placement DT_LEFT/CENTER/RIGHT; vertical
  // DT_VCENTER/DT_BOTTOM only with DT_SINGLELINE (else from the top);
  // without DT_NOPREFIX "&&" draws "&" and a single "&" is dropped; the
  // text is not clipped (as with DT_NOCLIP). With DT_CALCRECT nothing is
  // drawn: the rectangle's right and bottom are set to the text's extent.
  // Answers the height of the text (logical units), or with DT_VCENTER or
  // DT_BOTTOM the offset from the top to the bottom of the text; 0 on
  // failure.
  virtual int DrawText(std::string_view text, Rect* rect, unsigned format);
  // The width and height of one line of text in the selected font.
  virtual Size GetTextExtent(std::string_view text) const;
  virtual TextMetrics GetTextMetrics() const;

  // --- lines and shapes -----------------------------------------------------
  // Answers the previous current position.
  virtual Point MoveTo(int x, int y);
  Point GetCurrentPosition() const { return state_.position; }
  // A line with the pen from the current position (excluding the end
  // point's pixel), which moves to (x, y).
  virtual bool LineTo(int x, int y);
  // Outline with the pen, inside filled with the brush.
  virtual bool Rectangle(int left, int top, int right, int bottom);
  virtual bool Polyline(const Point* points, int count);
  virtual bool Polygon(const Point* points, int count);
  // Fills the rectangle exactly (no outline) with the brush by PATCOPY,
  // black by BLACKNESS, white by WHITENESS; other operations are refused.
  virtual bool PatBlt(int x, int y, int width, int height, std::uint32_t rop);
  virtual bool FillRect(const Rect& rect, const LogBrush& brush);

  // --- metafiles --------------------------------------------------------------
  // Plays a Windows metafile (placeable or standard header) onto this
  // device context, its records acting on the current mapping; the state
  // is restored afterwards. False for a malformed metafile.
  virtual bool PlayMetafile(std::span<const std::uint8_t> metafile);
  // Plays a Windows metafile stretched into the rectangle (logical units):
  // the picture's window (the placeable bounding box, or the metafile's own
  // window) is mapped onto the rectangle. The state is restored afterwards.
  virtual bool PlayMetafileInRect(std::span<const std::uint8_t> metafile, const Rect& rect);

  // --- document ---------------------------------------------------------------
  // Greater than 0 on success, SP_ERROR or another value <= 0 on failure.
  // A device context that is no printer answers success and does nothing.
  virtual int StartDoc(const DocInfo& info);
  virtual int StartPage();
  virtual int EndPage();
  virtual int EndDoc();
  virtual int AbortDoc();
  // The error key of the device's own that says why the last document call
  // failed; null when the device has none (the caller's key then holds).
  virtual const char* DocumentFailureKey() const { return nullptr; }

  // Sizes of the selected font on the device and lengths in device pixels.
  DeviceFont CurrentDeviceFont() const;
  int PenWidthPx(const LogPen& pen) const;

 protected:
  // --- device primitives (device pixels) ---------------------------------------
  // Defaults draw nothing. Rectangles are normalised (left <= right,
  // top <= bottom); right and bottom lie outside the area.
  virtual void PaintPolyline(const std::vector<Point>& points, const LogPen& pen, int penWidthPx);
  virtual void PaintPolygon(const std::vector<Point>& points, const LogPen& pen, int penWidthPx, const LogBrush& brush);
  virtual void PaintRectangle(const Rect& rect, const LogPen& pen, int penWidthPx, const LogBrush& brush);
  virtual void PaintFill(const Rect& rect, ColorRef color);
  // One line of text, its left end on the baseline at `origin`.
  virtual void PaintText(Point origin, std::string_view text, const DeviceFont& font, ColorRef color);
  // Defaults: a fixed-pitch model (ascent 0.9 em, descent 0.25 em, every
  // character 0.5 em wide, or the font's width), for devices without fonts.
  // Metrics in device pixels.
  virtual TextMetrics MeasureFont(const DeviceFont& font) const;
  virtual int MeasureText(std::string_view text, const DeviceFont& font) const;

 private:
  struct State {
    int mapMode = MM_TEXT;
    Point windowOrg;
    Size windowExt{1, 1};
    Point viewportOrg;
    Size viewportExt{1, 1};
    LogFont font;
    LogPen pen;
    LogBrush brush;
    ColorRef textColor = kBlack;
    ColorRef bkColor = kWhite;
    int bkMode = OPAQUE;
    unsigned textAlign = TA_LEFT | TA_TOP;
    Point position;
  };
  void AdjustIsotropic();
  int ScaleX(int logical) const;
  int ScaleY(int logical) const;
  int UnscaleX(int device) const;
  int UnscaleY(int device) const;

  State state_;
  std::vector<State> saved_;
};

}  // namespace platform::gdi
