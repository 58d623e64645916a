#include "platform/qt_print/qt_text.h"

#include <gtest/gtest.h>

namespace {

// Every byte, the five the code page leaves unassigned too, comes back from
// Qt's text as it went in.
TEST(QtText, EveryByteRoundTrips) {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  const QString text = platform::qt_print::FromCp1252(bytes);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(text[0x80], QChar(0x20AC));
  EXPECT_EQ(text[0xD1], QChar(0x00D1));
  EXPECT_EQ(platform::qt_print::ToCp1252(text), bytes);
}

TEST(QtText, CharactersTheCodePageLacksBecomeQuestionMarks) {
  EXPECT_EQ(platform::qt_print::ToCp1252(QString::fromUtf8("a\xCE\xA9"
                                                           "b\xE2\x82\xAC")),
            "a?b\x80");
}

}  // namespace
