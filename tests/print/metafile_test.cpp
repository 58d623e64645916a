// Reading a form background and fitting a picture into a rectangle.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/gdi/metafile_writer.h"
#include "platform/gdi/recording_dc.h"
#include "print/job/metafile.h"
#include "tests/support/temp_dir.h"

namespace {

// Builds a metafile holding one rectangle. With placeable set, the 22-byte placeable header
// precedes the standard header, which is why the tests below count their offsets from 22.
std::vector<std::uint8_t> Picture(bool placeable, std::uint16_t unitsPerInch = 0) {
  platform::gdi::MetafileWriter w;
  if (placeable) w.SetPlaceable({0, 0, 1000, 500}, unitsPerInch);
  w.Rectangle(0, 0, 1000, 500);
  return w.Finish();
}

TEST(MetaFile, ReadsPlainAndPlaceableFiles) {
  CMetaFile plain;
  ASSERT_TRUE(plain.Read(Picture(false)));
  // A plain file brings no placeable header, so the bounds stay zero.
  EXPECT_EQ(plain.Header().right, 0);

  CMetaFile placeable;
  std::vector<std::uint8_t> bytes = Picture(true, 254);
  // The checksum is the last word of the placeable header, bytes 20 and 21. Flipping all the bits
  // of one byte makes it differ from the right value whatever that was.
  bytes[20] ^= 0xFF;  // a wrong checksum is no reason to refuse it
  ASSERT_TRUE(placeable.Read(bytes));
  EXPECT_EQ(placeable.Header().right, 1000);
  EXPECT_EQ(placeable.Header().unitsPerInch, 254);
}

TEST(MetaFile, RefusesFilesShorterThanTheirHeaders) {
  const std::vector<std::uint8_t> whole = Picture(true);
  // One object takes all the reads, so the last one also shows that a refused file does not spoil
  // a later good one.
  CMetaFile m;
  // Of the 30 bytes the placeable header takes 22, which leaves 8 of the 18 bytes of the standard
  // header.
  EXPECT_FALSE(m.Read(std::span(whole).first(30)));  // the size promises more words
  EXPECT_FALSE(m.Read(std::span(whole).first(3)));
  std::vector<std::uint8_t> badType = whole;
  // Byte 22 is the low byte of the type word that opens the standard header. The format knows
  // types 1 and 2 only.
  badType[22] = 3;
  EXPECT_FALSE(m.Read(badType));
  // Bytes behind the size the header gives are not read.
  std::vector<std::uint8_t> longer = whole;
  longer.insert(longer.end(), {0xFF, 0xFF, 0xFF});
  EXPECT_TRUE(m.Read(longer));
}

TEST(MetaFile, LoadsOnlyRegularFiles) {
  TempDir dir;
  const std::vector<std::uint8_t> bytes = Picture(true);
  // The string is built from iterators because the picture contains zero bytes, which would end a
  // C string.
  WriteFile(dir / "QF.WMF", std::string(bytes.begin(), bytes.end()));
  std::filesystem::create_symlink(dir / "QF.WMF", dir / "link.WMF");
  std::filesystem::create_directory(dir / "dir.WMF");
  CMetaFile m;
  EXPECT_EQ(m.Load(dir / "QF.WMF"), CMetaFile::LoadResult::kLoaded);
  m.Clear();
  EXPECT_TRUE(m.IsEmpty());
  // The link leads to the file that loaded above, so the refusal is due to the link and not to the
  // contents.
  EXPECT_EQ(m.Load(dir / "link.WMF"), CMetaFile::LoadResult::kCannotOpen);
  EXPECT_EQ(m.Load(dir / "dir.WMF"), CMetaFile::LoadResult::kCannotOpen);
  EXPECT_EQ(m.Load(dir / "missing.WMF"), CMetaFile::LoadResult::kCannotOpen);
  WriteFile(dir / "short.WMF", "\x01\x00\x09\x00");
  // A file that opens but does not parse has a result of its own.
  EXPECT_EQ(m.Load(dir / "short.WMF"), CMetaFile::LoadResult::kMalformed);
}

// The tested codes up to 9 number a three-by-three grid row by row, so 1 is top left and 9 bottom
// right. Code 5 centres: (100 - 40) / 2 = 30 and (100 - 20) / 2 = 40. Code 11 scales to the
// largest size that keeps the proportions, and an empty size leaves the rectangle alone. Codes 0
// and 10 leave it alone too.
TEST(MetaFile, FitRectByAlignmentCode) {
  const struct {
    int code;
    platform::gdi::Rect rect;
    platform::gdi::Size size;
    platform::gdi::Rect fitted;
  } cases[] = {
      {1, {0, 0, 100, 100}, {40, 20}, {0, 0, 40, 20}},
      {9, {0, 0, 100, 100}, {40, 20}, {60, 80, 100, 100}},
      {3, {0, 0, 100, 100}, {40, 20}, {60, 0, 100, 20}},  // top right
      {7, {0, 0, 100, 100}, {40, 20}, {0, 80, 40, 100}},  // bottom left
      {5, {0, 0, 100, 100}, {40, 20}, {30, 40, 70, 60}},
      {5, {0, 0, 100, 100}, {300, 200}, {0, 0, 100, 100}},  // centred, then clipped on all sides
      {10, {0, 0, 100, 100}, {40, 20}, {0, 0, 100, 100}},
      {0, {0, 0, 100, 100}, {40, 20}, {0, 0, 100, 100}},
      {11, {0, 0, 200, 50}, {100, 50}, {50, 0, 150, 50}},  // twice as wide: the width shrinks
      {11, {0, 0, 100, 100}, {100, 50}, {0, 25, 100, 75}},
      {11, {0, 0, 100, 100}, {0, 0}, {0, 0, 100, 100}},
  };
  for (const auto& c : cases) {
    // FitRect changes its argument in place, so it gets a copy.
    platform::gdi::Rect r = c.rect;
    CMetaFile::FitRect(r, c.size, c.code);
    EXPECT_EQ(r, c.fitted) << "code " << c.code;
  }
}

TEST(MetaFile, PlaysStretchedUnlessItHasAPhysicalSize) {
  platform::gdi::RecordingDC dc(platform::gdi::RecordingDC::A4(300));
  const platform::gdi::Rect page{0, 0, 2000, 2000};
  CMetaFile noSize;
  ASSERT_TRUE(noSize.Read(Picture(true, 0)));
  // With zero units per inch there is no physical size to align, so code 5 has no effect and the
  // picture fills the page.
  ASSERT_TRUE(noSize.Play(dc, page, 5));
  EXPECT_EQ(dc.CallsOf(platform::gdi::CallKind::PlayMetafileInRect).back()->rect, page);
  // 1000 by 500 units at 254 per inch: 1000 by 500 tenths of a millimetre, centred.
  CMetaFile sized;
  ASSERT_TRUE(sized.Read(Picture(true, 254)));
  // Centring leaves (2000 - 1000) / 2 = 500 on the left and (2000 - 500) / 2 = 750 on top.
  ASSERT_TRUE(sized.Play(dc, page, 5));
  EXPECT_EQ(dc.CallsOf(platform::gdi::CallKind::PlayMetafileInRect).back()->rect,
            (platform::gdi::Rect{500, 750, 1500, 1250}));
  CMetaFile empty;
  EXPECT_FALSE(empty.Play(dc, page, 0));
}

}  // namespace
