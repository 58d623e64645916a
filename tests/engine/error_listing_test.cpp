#include "engine/report/error_listing.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

std::string Entry(std::string_view key, std::string_view text, bool inRecord, std::size_t width) {
  std::string out;
  AppendListingEntry(out, key, text, inRecord, width);
  return out;
}

std::string Words(std::size_t n) {  // "aaaa bbbb ..." of exactly n characters
  std::string s;
  for (std::size_t i = 0; s.size() < n; ++i) s += (i % 5 == 4) ? ' ' : static_cast<char>('a' + (i / 5) % 26);
  return s;
}

TEST(ListingEntry, ShortTextsAreOneLine) {
  EXPECT_EQ(Entry("90006", "No existe", false, 80), "90006 No existe\r\n");
  EXPECT_EQ(Entry("10301", "Mal", true, 80), "        10301 Mal\r\n");
  EXPECT_EQ(Entry("10301", "", true, 80), "        10301 \r\n");
  std::string exact(80, 'x');
  EXPECT_EQ(Entry("K", exact, false, 80), "K " + exact + "\r\n");
}

TEST(ListingEntry, WrapsAtTheLastBlankWithinWidthPlusOne) {
  // 100 characters with a blank at the 66th: the first line takes 65, the
  // continuation starts with that blank.
  std::string text = std::string(65, 'a') + " " + std::string(34, 'b');
  EXPECT_EQ(Entry("20803", text, true, 65), "        20803 " + std::string(65, 'a') + "\r\n" + std::string(14, ' ') +
                                                " " + std::string(34, 'b') + "\r\n");
  // One character over the width in file mode: continuation after seven blanks.
  std::string over = std::string(40, 'a') + " " + std::string(40, 'b');
  EXPECT_EQ(Entry("ERRTAM", over, false, 80),
            "ERRTAM " + std::string(40, 'a') + "\r\n" + std::string(7, ' ') + " " + std::string(40, 'b') + "\r\n");
}

// Every character of the text is written exactly once, in order, and no line
// carries more than the width of it, whatever the words.
TEST(ListingEntry, EveryCharacterOnceAndNoPieceOverWidth) {
  const std::string texts[] = {Words(300), std::string(200, 'x'), " " + std::string(150, 'y'),
                               std::string(70, 'z') + " " + std::string(170, 'w') + " end", Words(81)};
  for (std::size_t width : {65u, 80u}) {
    for (const std::string& text : texts) {
      std::string out = Entry("KEY", text, true, width);
      std::string joined;
      std::size_t start = 0, lines = 0;
      while (start < out.size()) {
        std::size_t end = out.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        std::string line = out.substr(start, end - start);
        std::string piece = lines == 0 ? line.substr(12) : line.substr(14);
        EXPECT_LE(piece.size(), width);
        joined += piece;
        start = end + 2;
        ++lines;
      }
      EXPECT_EQ(joined, text);
    }
  }
}

TEST(RecordHeader, NumberNamesAndDeclarant) {
  std::string out;
  AppendRecordHeader(out, 12, "B12345678", "NOMBRE  ", nullptr);
  EXPECT_EQ(out, "000012 B12345678 NOMBRE  \r\n");
  out.clear();
  const std::string_view declarant = "A11111111";
  AppendRecordHeader(out, 1234567, "12345678Z", "X", &declarant);
  EXPECT_EQ(out, "1234567 12345678Z X (A11111111)\r\n");
}

}  // namespace
