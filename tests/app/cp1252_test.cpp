/*
 * Checks the conversion of Windows-1252 bytes to Unicode, first as single code points and then as
 * UTF-8 strings. Bytes that the code page leaves unassigned, such as 0x81, must become the control
 * code of the same number.
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, HighBytesAndUnassignedOnes) {
  const struct {
    unsigned char byte;
    char16_t unicode;
  } cases[] = {
      {0x41, u'A'},     {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160}, {0x8D, 0x008D},
      {0x8F, 0x008F},   {0x90, 0x0090}, {0x92, 0x2019}, {0x96, 0x2013}, {0x9D, 0x009D}, {0x9F, 0x0178},
      {0xA0, 0x00A0},   {0xB4, 0x00B4}, {0xC7, 0x00C7}, {0xD1, 0x00D1}, {0xF3, 0x00F3}, {0xFF, 0x00FF},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::Cp1252ToUnicode(c.byte), c.unicode) << int(c.byte);
}

TEST(Cp1252, Utf8OfOneTwoAndThreeByteForms) {
  EXPECT_EQ(platform::Cp1252ToUtf8("M\xF3" "dulo"), "M\xC3\xB3" "dulo");
  EXPECT_EQ(platform::Cp1252ToUtf8("\x80 \x81 \x99"), "\xE2\x82\xAC \xC2\x81 \xE2\x84\xA2");
  // The length is passed because the text holds a zero byte, which must not end it.
  EXPECT_EQ(platform::Cp1252ToUtf8(std::string_view("a\0b", 3)), std::string("a\0b", 3));
}

}  // namespace
