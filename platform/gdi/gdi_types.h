#pragma once
// Plain value types and constants of the drawing layer that stands in for
// the Windows graphics interface: coordinates, colours, the logical font,
// pen and brush, text metrics, and the constants of map modes, text-drawing
// flags, text alignment and device capabilities. Numeric values are those of
// the published Windows interface, so that values read from Windows
// metafiles and the form's own tables mean what they meant there.
#include <cstdint>
#include <string>

namespace platform::gdi {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle; right and bottom lie just outside it, as in the Windows
// interface.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// 0x00BBGGRR.
using ColorRef = std::uint32_t;
constexpr ColorRef Rgb(unsigned r, unsigned g, unsigned b) {
  return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
constexpr unsigned RedOf(ColorRef c) { return c & 0xFF; }
constexpr unsigned GreenOf(ColorRef c) { return (c >> 8) & 0xFF; }
constexpr unsigned BlueOf(ColorRef c) { return (c >> 16) & 0xFF; }
constexpr ColorRef kBlack = Rgb(0, 0, 0);
constexpr ColorRef kWhite = Rgb(255, 255, 255);

// Map modes.
enum MapMode : int {
  MM_TEXT = 1,
  MM_LOMETRIC = 2,
  MM_HIMETRIC = 3,
  MM_LOENGLISH = 4,
  MM_HIENGLISH = 5,
  MM_TWIPS = 6,
  MM_ISOTROPIC = 7,
  MM_ANISOTROPIC = 8,
};

// Background modes.
enum BkMode : int { TRANSPARENT = 1, OPAQUE = 2 };

// DrawText format flags.
enum DrawTextFlag : unsigned {
  DT_TOP = 0x0000,
  DT_LEFT = 0x0000,
  DT_CENTER = 0x0001,
  DT_RIGHT = 0x0002,
  DT_VCENTER = 0x0004,  // only with DT_SINGLELINE
  DT_BOTTOM = 0x0008,   // only with DT_SINGLELINE
  DT_WORDBREAK = 0x0010,
  DT_SINGLELINE = 0x0020,
  DT_EXPANDTABS = 0x0040,
  DT_NOCLIP = 0x0100,
  DT_EXTERNALLEADING = 0x0200,
  DT_CALCRECT = 0x0400,
  DT_NOPREFIX = 0x0800,
};

// Text alignment of TextOut (SetTextAlign).
enum TextAlign : unsigned {
  TA_NOUPDATECP = 0,
  TA_UPDATECP = 1,
  TA_LEFT = 0,
  TA_RIGHT = 2,
  TA_CENTER = 6,
  TA_TOP = 0,
  TA_BOTTOM = 8,
  TA_BASELINE = 24,
};

// ExtTextOut options.
enum ExtTextOutOption : unsigned { ETO_OPAQUE = 0x0002, ETO_CLIPPED = 0x0004 };

// Pen styles.
enum PenStyle : int {
  PS_SOLID = 0,
  PS_DASH = 1,
  PS_DOT = 2,
  PS_DASHDOT = 3,
  PS_DASHDOTDOT = 4,
  PS_NULL = 5,
  PS_INSIDEFRAME = 6,
};

// Brush styles.
enum BrushStyle : int { BS_SOLID = 0, BS_NULL = 1, BS_HOLLOW = 1, BS_HATCHED = 2 };

// Raster operations of PatBlt that this layer draws.
enum RasterOp : std::uint32_t {
  PATCOPY = 0x00F00021,
  BLACKNESS = 0x00000042,
  WHITENESS = 0x00FF0062,
  DSTINVERT = 0x00550009,
  PATINVERT = 0x005A0049,
};

// Device capabilities (GetDeviceCaps indexes).
enum DeviceCap : int {
  HORZSIZE = 4,  // printable width in millimetres
  VERTSIZE = 6,  // printable height in millimetres
  HORZRES = 8,   // printable width in device pixels
  VERTRES = 10,  // printable height in device pixels
  LOGPIXELSX = 88,
  LOGPIXELSY = 90,
  PHYSICALWIDTH = 110,
  PHYSICALHEIGHT = 111,
  PHYSICALOFFSETX = 112,
  PHYSICALOFFSETY = 113,
};

// Font weights and character sets.
constexpr int FW_DONTCARE = 0;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr int ANSI_CHARSET = 0;
constexpr int DEFAULT_CHARSET = 1;

// A font by its logical values. height < 0: character (em) height, > 0:
// cell height, 0: the device's default size; all in logical units. width 0
// keeps the face's own proportions.
struct LogFont {
  int height = 0;
  int width = 0;
  int escapement = 0;
  int orientation = 0;
  int weight = FW_DONTCARE;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  int charSet = ANSI_CHARSET;
  int outPrecision = 0;
  int clipPrecision = 0;
  int quality = 0;
  int pitchAndFamily = 0;
  std::string faceName;  // Windows-1252, at most 31 characters
  friend bool operator==(const LogFont&, const LogFont&) = default;
};

// A pen; width in logical units, 0 is one device pixel.
struct LogPen {
  int style = PS_SOLID;
  int width = 0;
  ColorRef color = kBlack;
  static LogPen Solid(int width, ColorRef color) { return {PS_SOLID, width, color}; }
  static LogPen Null() { return {PS_NULL, 0, kBlack}; }
  friend bool operator==(const LogPen&, const LogPen&) = default;
};

struct LogBrush {
  int style = BS_SOLID;
  ColorRef color = kWhite;
  int hatch = 0;
  static LogBrush Solid(ColorRef color) { return {BS_SOLID, color, 0}; }
  static LogBrush Null() { return {BS_NULL, 0, 0}; }
  friend bool operator==(const LogBrush&, const LogBrush&) = default;
};

// Metrics of the selected font, in logical units.
struct TextMetrics {
  int height = 0;  // ascent + descent
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;
  int externalLeading = 0;
  int aveCharWidth = 0;
  int maxCharWidth = 0;
};

// Results of the document calls: greater than 0 on success.
constexpr int SP_ERROR = -1;

struct DocInfo {
  std::string docName;  // Windows-1252
  std::string output;   // empty: the printer itself
};

}  // namespace platform::gdi
