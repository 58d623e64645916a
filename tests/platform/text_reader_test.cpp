#include "platform/text_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/temp_dir.h"

namespace {

std::vector<std::string> ReadAll(const std::string& bytes) {
  TempDir dir;
  WriteFile(dir / "f", bytes);
  platform::CTextReader r;
  EXPECT_TRUE(r.Open(dir / "f"));
  std::vector<std::string> lines;
  std::string line;
  while (r.ReadLine(line)) lines.push_back(line);
  return lines;
}

TEST(TextReader, LineRulesOfTextMode) {
  using V = std::vector<std::string>;
  EXPECT_EQ(ReadAll(""), V{});
  EXPECT_EQ(ReadAll("a\r\nb\r\n"), (V{"a", "b"}));
  EXPECT_EQ(ReadAll("a\nb"), (V{"a", "b"}));
  EXPECT_EQ(ReadAll("a\rb\r\n"), (V{"a\rb"}));    // a CR inside the line stays
  EXPECT_EQ(ReadAll("a\r\n\r\n"), (V{"a", ""}));  // an empty line is a line
  EXPECT_EQ(ReadAll("a\r\nb\x1A"
                    "c\r\n"),
            (V{"a", "b"}));  // 0x1A ends the file
  EXPECT_EQ(ReadAll("a\r\n\x1A"), (V{"a"}));
  EXPECT_EQ(ReadAll("a\r"), (V{"a\r"}));  // a CR without LF stays
}

TEST(TextReader, LongLinesAcrossBuffersAndSeek) {
  std::string big(3 << 20, 'x');
  TempDir dir;
  WriteFile(dir / "f", "h\r\n" + big + "\r\nt\r\n");
  platform::CTextReader r;
  ASSERT_TRUE(r.Open(dir / "f"));
  std::string line;
  ASSERT_TRUE(r.ReadLine(line));
  std::int64_t afterFirst = r.Tell();
  EXPECT_EQ(afterFirst, 3);
  ASSERT_TRUE(r.ReadLine(line));
  EXPECT_EQ(line.size(), big.size());
  ASSERT_TRUE(r.ReadLine(line));
  EXPECT_EQ(line, "t");
  EXPECT_FALSE(r.ReadLine(line));
  ASSERT_TRUE(r.Seek(afterFirst));
  ASSERT_TRUE(r.ReadLine(line));
  EXPECT_EQ(line.size(), big.size());
}

// With a limit a line is read whole up to that length, a CR LF after it
// included; a longer line comes back longer than the limit but bounded.
TEST(TextReader, LineLimit) {
  TempDir dir;
  const std::string full(250, 'x');
  WriteFile(dir / "f", full + "\r\n" + full + "y\r\n" + std::string(5 << 20, 'z'));
  platform::CTextReader r;
  ASSERT_TRUE(r.Open(dir / "f"));
  std::string line;
  ASSERT_TRUE(r.ReadLine(line, 250));
  EXPECT_EQ(line, full);
  ASSERT_TRUE(r.ReadLine(line, 250));
  EXPECT_EQ(line, full + "y");
  ASSERT_TRUE(r.ReadLine(line, 250));
  EXPECT_GT(line.size(), 250u);
  EXPECT_LE(line.size(), 252u);
}

// A cut line keeps at most the limit and passes over the rest of its line,
// across buffers; the next read starts at the next line.
TEST(TextReader, CutLines) {
  using V = std::vector<std::string>;
  const std::string x4 = "xxxx";
  const struct {
    std::string bytes;
    V lines;
  } cases[] = {
      {x4 + "\r\n" + x4 + "y\r\nt\r\n", {x4, x4, "t"}},
      {x4 + "\r\r\nt", {x4, "t"}},  // a CR before CR LF is cut with the rest
      {"ab\r\n" + std::string(3 << 20, 'z') + "\r\nt\r\n", {"ab", "zzzz", "t"}},
      {std::string(3 << 20, 'z'), {"zzzz"}},  // to the end of the file
      {x4 + "yy\x1A"
            "c\r\n",
       {x4}},  // 0x1A still ends the file
  };
  for (const auto& c : cases) {
    TempDir dir;
    WriteFile(dir / "f", c.bytes);
    platform::CTextReader r;
    ASSERT_TRUE(r.Open(dir / "f"));
    V lines;
    for (std::string line; r.ReadLineCut(line, 4);) lines.push_back(line);
    EXPECT_EQ(lines, c.lines) << c.bytes.substr(0, 12);
  }
}

TEST(TextReader, RefusesWhatIsNotARegularFile) {
  TempDir dir;
  platform::CTextReader r;
  EXPECT_FALSE(r.Open(dir.path()));
  EXPECT_FALSE(r.Open(dir / "missing"));
  EXPECT_FALSE(r.Open("/dev/null"));
}

}  // namespace
