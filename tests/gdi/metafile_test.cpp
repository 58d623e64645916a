#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/gdi/metafile_format.h"
#include "platform/gdi/metafile_player.h"
#include "platform/gdi/metafile_writer.h"
#include "platform/gdi/recording_dc.h"

namespace {

using namespace platform::gdi;
using Bytes = std::vector<std::uint8_t>;

// Every record the writer makes, in one picture of 1000 x 2000 units.
Bytes FullPicture() {
  // Objects are named by their place in the metafile's table: each creation returns a place, which
  // SelectObject and DeleteObject then take. An object has to be selected before the record that
  // draws with it.
  MetafileWriter w;
  w.SetPlaceable({0, 0, 1000, 2000}, 0);
  w.SetWindowOrg(0, 0);
  w.SetWindowExt(1000, 2000);
  const int pen = w.CreatePen(LogPen::Solid(3, Rgb(1, 2, 3)));
  const int brush = w.CreateBrush(LogBrush::Solid(kBlack));
  LogFont f;
  f.height = -40;
  f.weight = FW_BOLD;
  f.italic = true;
  f.charSet = DEFAULT_CHARSET;
  f.faceName = "Arial";
  const int font = w.CreateFont(f);
  w.SelectObject(pen);
  w.SelectObject(brush);
  w.SelectObject(font);
  w.SetTextColor(Rgb(10, 20, 30));
  w.SetBkMode(TRANSPARENT);
  w.SetTextAlign(TA_CENTER | TA_BASELINE);
  w.SaveDC();
  w.MoveTo(10, 20);
  w.LineTo(990, 20);
  w.RestoreDC(-1);
  w.Rectangle(100, 200, 300, 400);
  w.Polyline({{1, 2}, {3, 4}, {5, 6}});
  w.Polygon({{10, 10}, {20, 10}, {20, 20}});
  w.PatBlt(50, 60, 4, 300, PATCOPY);
  w.TextOut(500, 1000, "NIF \xD1");  // odd length: padded
  const Rect clip{0, 0, 100, 50};
  w.ExtTextOut(7, 8, ETO_OPAQUE, &clip, "ab");
  // The brush goes only after the last record that draws with it.
  w.DeleteObject(brush);
  EXPECT_EQ(w.CreateBrush(LogBrush::Null()), brush);  // the freed place is taken again
  return w.Finish();
}

TEST(MetafileRoundTrip, PlaysBackEveryRecordTheWriterMakes) {
  const Bytes wmf = FullPicture();
  MetafileHeader h;
  ASSERT_TRUE(ReadMetafileHeader(wmf, &h));
  EXPECT_TRUE(h.placeable);
  EXPECT_EQ(h.placeableHeader.right, 1000);
  EXPECT_EQ(h.placeableHeader.checksum, PlaceableChecksum(h.placeableHeader));
  // The size in the standard header counts 16-bit words and leaves out the 22 bytes of the
  // placeable header before it.
  EXPECT_EQ(h.sizeWords * 2 + 22, wmf.size());
  // Four objects were created, but the last took the deleted brush's place, so the table needs
  // only three.
  EXPECT_EQ(h.objectCount, 3);

  RecordingDC dc(RecordingDC::A4(600));
  // In a fixed mode the picture's window extent would have no effect.
  dc.SetMapMode(MM_ANISOTROPIC);
  ASSERT_TRUE(dc.PlayMetafile(wmf));
  EXPECT_EQ(dc.SaveLevel(), 0);
  EXPECT_EQ(dc.GetMapMode(), MM_ANISOTROPIC);
  EXPECT_EQ(dc.GetWindowExt(), (Size{1, 1}));  // the metafile's window is gone again

  // The last argument asks for calls made during metafile playback, which the plain lookups leave
  // out.
  const auto in = [&](CallKind k) { return dc.CallsOf(k, 0, true); };
  ASSERT_EQ(in(CallKind::SetWindowExt).size(), 1u);
  EXPECT_EQ(in(CallKind::SetWindowExt)[0]->point, (Point{1000, 2000}));
  ASSERT_EQ(in(CallKind::LineTo).size(), 1u);
  // A LineTo record holds only its end point; the start recorded here comes from the MoveTo before
  // it.
  EXPECT_EQ(in(CallKind::LineTo)[0]->points, (std::vector<Point>{{10, 20}, {990, 20}}));
  EXPECT_EQ(in(CallKind::LineTo)[0]->pen, LogPen::Solid(3, Rgb(1, 2, 3)));
  ASSERT_EQ(in(CallKind::Rectangle).size(), 1u);
  EXPECT_EQ(in(CallKind::Rectangle)[0]->rect, (Rect{100, 200, 300, 400}));
  EXPECT_EQ(in(CallKind::Rectangle)[0]->brush, LogBrush::Solid(kBlack));
  EXPECT_EQ(in(CallKind::Polyline)[0]->points, (std::vector<Point>{{1, 2}, {3, 4}, {5, 6}}));
  EXPECT_EQ(in(CallKind::Polygon)[0]->points, (std::vector<Point>{{10, 10}, {20, 10}, {20, 20}}));
  EXPECT_EQ(in(CallKind::PatBlt)[0]->rect, (Rect{50, 60, 54, 360}));
  // What flags holds depends on the kind of call: the raster operation here, the text alignment
  // for TextOut, and the options for ExtTextOut.
  EXPECT_EQ(in(CallKind::PatBlt)[0]->flags, PATCOPY);

  // The text has five bytes and its record a sixth as padding; the match shows that the padding is
  // not taken for text.
  const RecordedCall* text = dc.FindText("NIF \xD1", 0, true);
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->inMetafile);
  EXPECT_EQ(text->point, (Point{500, 1000}));
  EXPECT_EQ(text->flags, TA_CENTER | TA_BASELINE);
  EXPECT_EQ(text->textColor, Rgb(10, 20, 30));
  EXPECT_EQ(text->bkMode, TRANSPARENT);
  EXPECT_EQ(text->font.height, -40);
  EXPECT_EQ(text->font.weight, FW_BOLD);
  EXPECT_TRUE(text->font.italic);
  EXPECT_EQ(text->font.charSet, DEFAULT_CHARSET);
  EXPECT_EQ(text->font.faceName, "Arial");
  const RecordedCall* ext = dc.FindText("ab", 0, true);
  ASSERT_NE(ext, nullptr);
  EXPECT_EQ(ext->kind, CallKind::ExtTextOut);
  EXPECT_EQ(ext->rect, (Rect{0, 0, 100, 50}));
  EXPECT_EQ(ext->flags, ETO_OPAQUE);
  // Nothing of the metafile counts as the page's own text.
  EXPECT_TRUE(dc.Texts().empty());
}

TEST(MetafileRoundTrip, InRectMapsThePictureOntoTheRectangle) {
  RecordingDC dc(RecordingDC::A4(600));
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(1008, 768);
  dc.SetViewportExt(4761, 6816);
  ASSERT_TRUE(dc.PlayMetafileInRect(FullPicture(), {0, 0, 1008, 768}));
  // Picture (1000, 2000) is the rectangle's far corner, the device page's.
  const RecordedCall* rect = dc.CallsOf(CallKind::Rectangle, 0, true)[0];
  // The scales are 4761/1000 across and 6816/2000 = 3.408 down, so the top edge 200 falls on
  // 681.6, rounded to 682, and the right edge 300 on 1428.3, rounded to 1428.
  EXPECT_EQ(rect->deviceRect, (Rect{476, 682, 1428, 1363}));
  const RecordedCall* line = dc.CallsOf(CallKind::LineTo, 0, true)[0];
  EXPECT_EQ(line->devicePoint, (Point{4713, 68}));
  EXPECT_EQ(dc.GetWindowExt(), (Size{1008, 768}));
}

TEST(MetafileRoundTrip, PlainMetafileWithoutPlaceableHeader) {
  MetafileWriter w;
  w.TextOut(1, 2, "x");
  const Bytes wmf = w.Finish();
  MetafileHeader h;
  ASSERT_TRUE(ReadMetafileHeader(wmf, &h));
  EXPECT_FALSE(h.placeable);
  // The standard header starts at the first byte when no placeable header stands before it.
  EXPECT_EQ(h.offset, 0u);
  RecordingDC dc(RecordingDC::A4(300));
  EXPECT_TRUE(dc.PlayMetafile(wmf));
  EXPECT_NE(dc.FindText("x", 0, true), nullptr);
}

// --- malformed input --------------------------------------------------------------

void Put16(Bytes* b, int v) {
  b->push_back(static_cast<std::uint8_t>(v & 0xFF));
  b->push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// A standard header and the records given as words; `sizeWords` < 0 makes
// the header's size match.
Bytes Plain(const std::vector<int>& recordWords, long sizeWords = -1) {
  Bytes b;
  const long total = sizeWords >= 0 ? sizeWords : static_cast<long>(9 + recordWords.size());
  for (int w : {2, 9, 0x0300, static_cast<int>(total & 0xFFFF), static_cast<int>(total >> 16), 0, 3, 0, 0})
    Put16(&b, w);
  for (int w : recordWords) Put16(&b, w);
  return b;
}

// A record is its size in words as two words, low one first, then the function number and the
// parameters. The size counts all of these, so the end record, with function 0 and no parameters,
// has 3.
const std::vector<int> kEof = {3, 0, 0};

// Takes its first list by value, so the caller's list is not changed.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct BadCase {
  const char* name;
  Bytes bytes;
};

TEST(MetafilePlayer, RefusesMalformedInput) {
  Bytes shortPlaceable = {0xD7, 0xCD, 0xC6, 0x9A, 0, 0};
  Bytes badType = Plain(kEof);
  badType[0] = 3;
  Bytes truncated = Plain(kEof);
  truncated.pop_back();
  const BadCase cases[] = {
      {"empty", {}},
      {"three bytes", {1, 0, 9}},
      {"placeable key, no more", shortPlaceable},
      {"type 3", badType},
      {"size beyond the bytes", truncated},
      {"size below the header", Plain(kEof, 8)},
      {"no end record", Plain({})},
      {"record of two words", Plain(Join({2, 0, 0x001E}, kEof))},
      {"record past the end", Plain({40, 0, 0x0213, 1, 2})},
      {"record size near 2^32", Plain({0xFFFF, 0xFFFF, 0x0213, 1, 2, 3, 0, 0})},
      {"line with one parameter", Plain(Join({4, 0, 0x0213, 5}, kEof))},
      {"text longer than its record", Plain(Join({6, 0, 0x0521, 100, 0x4141, 0, 0}, kEof))},
      {"ext text rectangle missing", Plain(Join({7, 0, 0x0A32, 0, 0, 0, 4}, kEof))},
      {"polyline count beyond record", Plain(Join({6, 0, 0x0325, 9, 1, 2}, kEof))},
      {"polypolygon counts beyond record", Plain(Join({6, 0, 0x0538, 3, 2, 2}, kEof))},
      {"select of no object", Plain(Join({4, 0, 0x012D, 0}, kEof))},
      {"select of a deleted object",
       Plain(Join({8, 0, 0x02FC, 0, 0, 0, 0, 0, 4, 0, 0x01F0, 0, 4, 0, 0x012D, 0}, kEof))},
      {"delete of no object", Plain(Join({4, 0, 0x01F0, 7}, kEof))},
      {"restore of a state not saved", Plain(Join({4, 0, 0x0127, 0xFFFF}, kEof))},
      {"restore of level 0", Plain(Join({3, 0, 0x001E, 4, 0, 0x0127, 0}, kEof))},
      {"zero window extent in anisotropic mode", Plain(Join({4, 0, 0x0103, 8, 5, 0, 0x020C, 0, 0}, kEof))},
      {"scale by zero", Plain(Join({7, 0, 0x0410, 0, 1, 1, 1}, kEof))},
      {"font record too short", Plain(Join({5, 0, 0x02FB, 1, 1}, kEof))},
  };
  for (const auto& c : cases) {
    RecordingDC dc(RecordingDC::A4(300));
    EXPECT_FALSE(dc.PlayMetafile(c.bytes)) << c.name;
    EXPECT_EQ(dc.SaveLevel(), 0) << c.name;
    RecordingDC dc2(RecordingDC::A4(300));
    EXPECT_FALSE(dc2.PlayMetafileInRect(c.bytes, {0, 0, 100, 100})) << c.name;
  }
}

TEST(MetafilePlayer, SkipsUnknownRecordsAndKeepsTheObjectTable) {
  // An unknown record, then a palette (not drawn, but it takes place 0),
  // then a pen at place 1, selected and used.
  const Bytes wmf = Plain(Join({5, 0, 0x0999, 1, 2, 5, 0,      0x00F7, 0x300, 0, 8,      0,  0x02FA, 0,
                                9, 0, 0xFF,   0, 4, 0, 0x012D, 1,      5,     0, 0x0213, 10, 10},
                               kEof));
  RecordingDC dc(RecordingDC::A4(300));
  ASSERT_TRUE(dc.PlayMetafile(wmf));
  const auto lines = dc.CallsOf(CallKind::LineTo, 0, true);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->pen, LogPen::Solid(9, Rgb(255, 0, 0)));
}

TEST(MetafilePlayer, BytesBehindTheDeclaredSizeAreNotRead) {
  Bytes wmf = Plain(kEof);
  // Three bytes are not even a whole word, so a reader that went on past the declared 12 words
  // would meet a broken record.
  wmf.insert(wmf.end(), {0xFF, 0xFF, 0xFF});
  RecordingDC dc(RecordingDC::A4(300));
  EXPECT_TRUE(dc.PlayMetafile(wmf));
}

}  // namespace
