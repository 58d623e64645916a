/*
 * Pins down the Windows-1252 conversions in both directions: single bytes to Unicode, texts to
 * UTF-8, and UTF-8 file names back to the code page, damaged names included.
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace {

// The rows sample 0x80 to 0x9F, where assigned bytes move (0x80 becomes U+20AC) and unassigned
// ones such as 0x81 keep their value; from 0xA0 on, byte and code point agree.
TEST(Cp1252, HighBytesAndUnassignedOnes) {
  const struct {
    unsigned char byte;
    char16_t unicode;
    // clang-format off
  } cases[] = {
      {0x41, u'A'},     {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160}, {0x8D, 0x008D},
      {0x8F, 0x008F},   {0x90, 0x0090}, {0x92, 0x2019}, {0x96, 0x2013}, {0x9D, 0x009D}, {0x9F, 0x0178},
      {0xA0, 0x00A0},   {0xB4, 0x00B4}, {0xC7, 0x00C7}, {0xD1, 0x00D1}, {0xF3, 0x00F3}, {0xFF, 0x00FF},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(platform::Cp1252ToUnicode(c.byte), c.unicode) << int(c.byte);
}

TEST(Cp1252, Utf8OfOneTwoAndThreeByteForms) {
  EXPECT_EQ(platform::Cp1252ToUtf8("M\xF3"
                                   "dulo"),
            "M\xC3\xB3"
            "dulo");
  // U+20AC and U+2122 take three bytes each, U+0081 takes two.
  EXPECT_EQ(platform::Cp1252ToUtf8("\x80 \x81 \x99"), "\xE2\x82\xAC \xC2\x81 \xE2\x84\xA2");
  // The explicit length keeps the zero byte; without it the view would end after "a".
  EXPECT_EQ(platform::Cp1252ToUtf8(std::string_view("a\0b", 3)), std::string("a\0b", 3));
}

// File names come from the file system as UTF-8 bytes; the Windows-1252
// texts that name them hold what the code page has and a visible "?" for the
// rest.
TEST(Cp1252, FileNamesFromTheFileSystem) {
  // A valid character outside the code page gives one "?", even from four bytes. A cut sequence
  // also gives one (E2 82), but bytes that cannot form a sequence give one each: C0 AF two, ED A0
  // 80 three.
  const struct {
    const char* what;
    std::string_view name;
    std::string_view cp1252;
    // clang-format off
  } cases[] = {
      {"ASCII", "filing 2005.txt", "filing 2005.txt"},
      {"Latin-1 letters", "declaraci\xC3\xB3n a\xC3\xB1o \xC3\x87\xC3\xBC.txt", "declaraci\xF3n a\xF1o \xC7\xFC.txt"},
      {"Windows-1252 beyond Latin-1", "\xE2\x82\xAC \xC5\x93", "\x80 \x9C"},
      {"outside Windows-1252", "a\xCE\xA9" "b\xF0\x9F\x98\x80" "c", "a?b?c"},
      {"C1 control the code page lacks", "a\xC2\x80" "b", "a?b"},
      {"Windows-1252 bytes, not UTF-8", "declaraci\xF3n.txt", "declaraci?n.txt"},
      {"cut sequence at the end", "a\xE2\x82", "a?"},
      {"cut sequence before ASCII", "a\xC3" "b", "a?b"},
      {"overlong form", "\xC0\xAF" "x", "??x"},
      {"surrogate", "\xED\xA0\x80" "x", "???x"},
      {"stray continuation bytes", "\x80\xBF" "x", "??x"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(platform::FileNameToCp1252(c.name), c.cp1252) << c.what;
}

}  // namespace
