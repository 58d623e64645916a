#include "platform/gdi/device_context.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "platform/gdi/recording_dc.h"

namespace {

using namespace platform::gdi;

struct MapCase {
  const char* name;
  int mode;
  Size window, viewport;  // for the scalable modes
  Point logical, device;
};

// Each case is checked in both directions, so its numbers must survive the round trip. For (1, 1)
// on the form page, 4761/1008 = 4.72 rounds to 5 and 6816/768 = 8.875 to 9; back again, 5 *
// 1008/4761 = 1.06 gives 1. The isotropic case has scales of 10 and 5 and uses 5 on both axes, so
// 100 becomes 500.
TEST(Mapping, LogicalToDeviceByMapMode) {
  // A4 at 600 dpi: 4761 x 6816 printable pixels.
  const MapCase cases[] = {
      {"text", MM_TEXT, {}, {}, {100, 200}, {100, 200}},
      {"twips: y grows upward", MM_TWIPS, {}, {}, {1440, -2880}, {600, 1200}},
      {"lometric", MM_LOMETRIC, {}, {}, {254, -127}, {600, 300}},
      {"anisotropic form page", MM_ANISOTROPIC, {1008, 768}, {4761, 6816}, {1008, 768}, {4761, 6816}},
      {"anisotropic rounds to nearest", MM_ANISOTROPIC, {1008, 768}, {4761, 6816}, {1, 1}, {5, 9}},
      {"isotropic keeps the smaller scale", MM_ISOTROPIC, {100, 100}, {1000, 500}, {100, 100}, {500, 500}},
  };
  for (const auto& c : cases) {
    RecordingDC dc(RecordingDC::A4(600));
    dc.SetMapMode(c.mode);
    // The fixed-mode cases leave both sizes at zero, so extents are passed only where the mode
    // uses them.
    if (c.mode == MM_ANISOTROPIC || c.mode == MM_ISOTROPIC) {
      dc.SetWindowExt(c.window.cx, c.window.cy);
      dc.SetViewportExt(c.viewport.cx, c.viewport.cy);
    }
    EXPECT_EQ(dc.ToDevice(c.logical), c.device) << c.name;
    EXPECT_EQ(dc.ToLogical(c.device), c.logical) << c.name;
  }
}

TEST(Mapping, OriginsShiftAndZeroExtentsAreRefused) {
  RecordingDC dc(RecordingDC::A4(600));
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(10, 10);
  dc.SetViewportExt(100, -100);
  dc.SetWindowOrg(5, 5);
  dc.SetViewportOrg(1000, 2000);
  // Device = (logical - window origin) * viewport extent / window extent + viewport origin: x is 1
  // * 100/10 + 1000 = 1010, and the negative extent turns y round, 1 * -100/10 + 2000 = 1990.
  EXPECT_EQ(dc.ToDevice({6, 6}), (Point{1010, 1990}));
  EXPECT_FALSE(dc.SetWindowExt(0, 10));
  EXPECT_FALSE(dc.SetViewportExt(10, 0));
  // A refused extent must leave the earlier one in force.
  EXPECT_EQ(dc.GetWindowExt(), (Size{10, 10}));
  // Extents are ignored in the fixed modes.
  dc.SetMapMode(MM_TEXT);
  EXPECT_TRUE(dc.SetWindowExt(50, 50));
  EXPECT_EQ(dc.GetWindowExt(), (Size{1, 1}));
}

TEST(Mapping, ExtremeScalesAndCoordinatesStayWithinTheDevice) {
  // A mapping blown up as far as ints go (a metafile can scale the
  // viewport again and again): placing text and shapes must neither
  // overflow nor leave the device's coordinate range.
  RecordingDC dc(RecordingDC::A4(600));
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(1, 1);
  // INT_MIN + 1 is the lowest int whose negation still fits an int.
  dc.SetViewportExt(INT_MAX, INT_MIN + 1);
  dc.SetViewportOrg(INT_MAX, INT_MAX);
  LogFont big;
  big.height = INT_MIN + 1;
  big.width = INT_MAX;
  dc.SelectFont(big);
  dc.SetTextAlign(TA_TOP | TA_UPDATECP);
  dc.MoveTo(INT_MAX, INT_MIN);
  EXPECT_TRUE(dc.TextOut(0, 0, std::string(1000, 'W')));
  // The width and height of this rectangle do not fit an int themselves, so even right - left
  // needs a wider type.
  Rect r{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
  EXPECT_GT(dc.DrawText("A\nB\nC", &r, DT_CALCRECT), 0);
  Rect box{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
  EXPECT_GT(dc.DrawText("A B", &box, DT_WORDBREAK | DT_VCENTER | DT_SINGLELINE | DT_CENTER), 0);
  EXPECT_TRUE(dc.LineTo(INT_MIN, INT_MAX));
  EXPECT_TRUE(dc.PatBlt(INT_MAX, INT_MAX, INT_MAX, INT_MIN, BLACKNESS));
  // Only the text lines are held to the coordinate bound; the line and the fill above just have to
  // succeed.
  for (const RecordedCall* line : dc.CallsOf(CallKind::TextLine)) {
    EXPECT_LE(std::abs(line->devicePoint.x), 1 << 29);
    EXPECT_LE(std::abs(line->devicePoint.y), 1 << 29);
  }
}

TEST(SaveRestore, BringsBackMappingObjectsAndModes) {
  RecordingDC dc(RecordingDC::A4(300));
  LogFont arial;
  arial.height = -8;
  arial.faceName = "Arial";
  // Selected before the save, so the restore has to bring back this font and not the default one.
  dc.SelectFont(arial);
  const int level = dc.SaveDC();
  EXPECT_EQ(level, 1);
  dc.SetMapMode(MM_TWIPS);
  dc.SelectFont(LogFont{});
  dc.SelectPen(LogPen::Null());
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(Rgb(255, 0, 0));
  dc.MoveTo(7, 7);
  EXPECT_EQ(dc.SaveDC(), 2);
  EXPECT_TRUE(dc.RestoreDC(1));  // also drops the later save
  EXPECT_EQ(dc.SaveLevel(), 0);
  EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
  EXPECT_EQ(dc.GetCurrentFont(), arial);
  EXPECT_EQ(dc.GetCurrentPen(), LogPen{});
  EXPECT_EQ(dc.GetBkMode(), OPAQUE);
  EXPECT_EQ(dc.GetTextColor(), kBlack);
  EXPECT_EQ(dc.GetCurrentPosition(), (Point{0, 0}));
  // Negative arguments count back from the latest save and positive ones name a level. With
  // nothing saved, -1 has no target, and 0 names no state.
  EXPECT_FALSE(dc.RestoreDC(-1));
  EXPECT_FALSE(dc.RestoreDC(0));
  dc.SaveDC();
  dc.SaveDC();
  // Level 3 does not exist after two saves. The refusal must not disturb the stack, or the
  // following step back by two would fail.
  EXPECT_FALSE(dc.RestoreDC(3));
  EXPECT_TRUE(dc.RestoreDC(-2));
  EXPECT_EQ(dc.SaveLevel(), 0);
}

// The form page: window 1008 x 768 over the printable area, bold Arial of
// -8 logical units.
class FormPage : public ::testing::Test {
 protected:
  FormPage() : dc(RecordingDC::A4(600)) {
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1008, 768);
    // The viewport is the printable area in pixels, 4761 x 6816, which gives scales of 4.72 across
    // and 8.875 down.
    dc.SetViewportExt(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    LogFont f;
    f.height = -8;
    f.weight = FW_BOLD;
    f.charSet = DEFAULT_CHARSET;
    f.faceName = "Arial";
    dc.SelectFont(f);
  }
  // Needs at least one text line recorded before it is called, since back() of an empty list is
  // undefined.
  const RecordedCall& LastLine() const { return *dc.CallsOf(CallKind::TextLine).back(); }
  RecordingDC dc;
};

TEST_F(FormPage, FontHeightFollowsTheYScaleOnly) {
  // 8 units of 6816/768 pixels; the width is the face's own (0), not
  // stretched by the wider x scale.
  const DeviceFont f = dc.CurrentDeviceFont();
  // 8 * 8.875 = 71; the negative sign is kept because it asks for a character height, where a
  // positive one asks for a cell height.
  EXPECT_EQ(f.heightPx, -71);
  EXPECT_EQ(f.widthPx, 0);
  const TextMetrics m = dc.GetTextMetrics();
  EXPECT_EQ(m.height, m.ascent + m.descent);
  EXPECT_EQ(m.ascent, 7);  // 64 of 71 pixels
}

struct BoxCase {
  const char* name;
  unsigned flags;
  std::string text;
  std::string drawn;
  int deviceLeft;      // of the first line; -1: right end at the box's right
  int deviceBaseline;  // of the first line
};

TEST_F(FormPage, DrawTextPlacesTheLineByItsFlags) {
  // Box (100, 50)-(200, 70): device x 472..945, y 444..621. Model font:
  // ascent 64, descent 18, 36 pixels a character.
  const Rect box{100, 50, 200, 70};
  // With a line of 82 pixels and a text of 72, centring gives 472 + 401/2 = 672, and vertical
  // centring puts the baseline at 444 + 95/2 + 64 = 555. A single ampersand is dropped and a
  // doubled one drawn once, so "&A&&B" comes out as "A&B".
  const BoxCase cases[] = {
      {"left, top", DT_LEFT | DT_NOPREFIX, "AB", "AB", 472, 444 + 64},
      {"right", DT_RIGHT | DT_NOPREFIX, "AB", "AB", 945 - 72, 444 + 64},
      {"centre", DT_CENTER | DT_NOPREFIX, "AB", "AB", 472 + (473 - 72) / 2, 444 + 64},
      {"vcentre needs single line", DT_VCENTER | DT_NOPREFIX, "AB", "AB", 472, 444 + 64},
      {"vcentre single line", DT_VCENTER | DT_SINGLELINE, "AB", "AB", 472, 444 + (177 - 82) / 2 + 64},
      {"bottom single line", DT_BOTTOM | DT_SINGLELINE, "AB", "AB", 472, 621 - 82 + 64},
      {"prefixes", DT_LEFT, "&A&&B", "A&B", 472, 444 + 64},
      {"no prefix processing", DT_LEFT | DT_NOPREFIX, "&A", "&A", 472, 444 + 64},
  };
  for (const auto& c : cases) {
    // DrawText gets a pointer to the rectangle, so each case passes a copy; without DT_CALCRECT it
    // must come back unchanged.
    Rect r = box;
    EXPECT_GT(dc.DrawText(c.text, &r, c.flags), 0) << c.name;
    EXPECT_EQ(r, box) << c.name;
    const RecordedCall& line = LastLine();
    EXPECT_EQ(line.text, c.drawn) << c.name;
    EXPECT_EQ(line.devicePoint, (Point{c.deviceLeft, c.deviceBaseline})) << c.name;
    EXPECT_EQ(dc.Texts().back()->rect, box) << c.name;
  }
}

TEST_F(FormPage, DrawTextSplitsLinesAndCalculatesItsRectangle) {
  Rect r{0, 0, 1000, 0};
  const int height = dc.DrawText("AB\r\nCDEF", &r, DT_CALCRECT | DT_NOPREFIX);
  // Two lines of 82 pixels, four characters of 36 pixels, in logical units.
  EXPECT_EQ(r, (Rect{0, 0, 30, 18}));
  EXPECT_EQ(height, 18);
  EXPECT_TRUE(dc.CallsOf(CallKind::TextLine).empty());  // nothing drawn
  EXPECT_TRUE(dc.Texts().empty());

  Rect box{0, 0, 1000, 100};
  dc.DrawText("AB\r\nCDEF", &box, DT_NOPREFIX);
  const auto lines = dc.CallsOf(CallKind::TextLine);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]->text, "CDEF");
  EXPECT_EQ(lines[1]->devicePoint.y - lines[0]->devicePoint.y, 82);

  Rect narrow{0, 0, 20, 100};  // 94 pixels: two characters
  dc.DrawText("AB CD EF", &narrow, DT_WORDBREAK | DT_NOPREFIX);
  // "AB", "CD" and "EF" each take a line, because a third character would need 108 pixels; these
  // three join the two lines recorded above.
  EXPECT_EQ(dc.CallsOf(CallKind::TextLine).size(), 5u);
}

TEST_F(FormPage, TextOutByAlignment) {
  dc.SetTextAlign(TA_RIGHT | TA_BASELINE);
  dc.TextOut(200, 50, "AB");
  EXPECT_EQ(LastLine().devicePoint, (Point{945 - 72, 444}));
  dc.SetTextAlign(TA_LEFT | TA_BOTTOM | TA_UPDATECP);
  dc.MoveTo(100, 50);
  // With TA_UPDATECP the text starts at the current position and the (0, 0) is ignored. Bottom
  // alignment lifts the baseline by the descent of 18, and the position moves on by 72 * 1008/4761
  // = 15 units.
  dc.TextOut(0, 0, "AB");
  EXPECT_EQ(LastLine().devicePoint, (Point{472, 444 - 18}));
  EXPECT_EQ(dc.GetCurrentPosition(), (Point{115, 50}));  // 72 pixels on
}

TEST(TwipsPage, TextExtentAndFlippedYAxis) {
  // The error listing: twips, Courier New of 200 twips at 600 dpi.
  RecordingDC dc(RecordingDC::A4(600));
  dc.SetMapMode(MM_TWIPS);
  LogFont f;
  f.height = 200;
  f.faceName = "Courier New";
  dc.SelectFont(f);
  // 200 twips are 200 * 600/1440 = 83.3 pixels, rounded to 83.
  EXPECT_EQ(dc.CurrentDeviceFont().heightPx, 83);
  const Size extent = dc.GetTextExtent("0123456789");
  EXPECT_EQ(extent.cy, dc.GetTextMetrics().height);
  EXPECT_GT(extent.cx, 0);
  dc.TextOut(0, -1440, "X");
  // Top alignment: the baseline one ascent (65 of the 83-pixel cell) below the point.
  EXPECT_EQ(dc.CallsOf(CallKind::TextLine).back()->devicePoint.y, 600 + 65);
}

TEST(Document, FailuresOnDemandAndPages) {
  RecordingDC dc(RecordingDC::A4(600));
  // Makes the second EndPage return -7 while the first still succeeds.
  dc.FailCall(CallKind::EndPage, 2, -7);
  EXPECT_GT(dc.StartDoc({"Modelo 847", ""}), 0);
  EXPECT_GT(dc.StartPage(), 0);
  dc.TextOut(0, 0, "one");
  EXPECT_GT(dc.EndPage(), 0);
  EXPECT_GT(dc.StartPage(), 0);
  dc.TextOut(0, 0, "two");
  EXPECT_EQ(dc.EndPage(), -7);
  EXPECT_GT(dc.AbortDoc(), 0);
  EXPECT_EQ(dc.CallsOf(CallKind::StartDoc)[0]->text, "Modelo 847");
  EXPECT_EQ(dc.PagesStarted(), 2);
  // The failed EndPage is counted too, so this number alone does not show that a page came out.
  EXPECT_EQ(dc.PagesEnded(), 2);
  EXPECT_TRUE(dc.DocAborted());
  EXPECT_FALSE(dc.DocEnded());
  EXPECT_NE(dc.FindText("two", 2), nullptr);
  EXPECT_EQ(dc.FindText("two", 1), nullptr);
}

}  // namespace
