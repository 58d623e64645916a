// The word-at-a-time tests of record bytes against their byte-by-byte
// definitions, on texts of every length up to three words with each of the
// bytes that sit next to the classes' bounds at every position: a carry or a
// borrow between the bytes of a word would show here.
#include "engine/text/byte_words.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text/record_columns.h"

namespace {

constexpr unsigned char kEdgeBytes[] = {0x00, 0x10, 0x1F, ' ',  '!',  '/',  '0',  '1',  '9',  ':',  '@',  'A', 'N',
                                        'Z',  '[',  0x7F, 0x80, 0xA0, 0xB0, 0xB1, 0xB9, 0xBA, 0xC1, 0xDA, 0xFF};

// Calls check(text, prefix) for texts of `fill` with one edge byte at each
// position, and for `fill` alone; the text stands after eight bytes of
// prefix, which the tests may read.
template <class Check>
void ForEachText(char fill, Check check) {
  for (std::size_t length = 0; length <= 24; ++length) {
    std::string bytes(8, '#');
    bytes.append(length, fill);
    check(std::string_view(bytes).substr(8));
    for (std::size_t at = 0; at < length; ++at) {
      for (unsigned char edge : kEdgeBytes) {
        std::string changed = bytes;
        changed[8 + at] = static_cast<char>(edge);
        check(std::string_view(changed).substr(8));
      }
    }
  }
}

bool Every(std::string_view text, bool (*in)(unsigned char)) {
  for (char c : text)
    if (!in(static_cast<unsigned char>(c))) return false;
  return true;
}

TEST(ByteWords, ClassTestsAsByteByByte) {
  for (char fill : {' ', '0', 'A'}) {
    ForEachText(fill, [](std::string_view t) {
      SCOPED_TRACE(std::string(t));
      EXPECT_EQ(byte_words::AllBlanks(t, 8), Every(t, [](unsigned char c) { return c == ' '; }));
      EXPECT_EQ(byte_words::AllZeros(t, 8), Every(t, [](unsigned char c) { return c == '0'; }));
      EXPECT_EQ(byte_words::AllZerosOrBlanks(t, 8), Every(t, [](unsigned char c) { return c == '0' || c == ' '; }));
      // Without bytes before it, a short text is judged byte by byte.
      EXPECT_EQ(byte_words::AllZerosOrBlanks(t, 0), Every(t, [](unsigned char c) { return c == '0' || c == ' '; }));
      const bool nonZeroDigit = !Every(t, [](unsigned char c) { return c < '1' || c > '9'; });
      // It may take a few other bytes for such a digit, never miss one.
      if (nonZeroDigit) {
        EXPECT_TRUE(byte_words::MayHoldNonZeroDigit(t));
      }
      std::size_t blanks = 0;
      while (blanks < t.size() && t[t.size() - 1 - blanks] == ' ') ++blanks;
      EXPECT_EQ(byte_words::TrailingBlanks(t), blanks);
      if (t.size() >= 8) {
        const bool capitals = Every(t.substr(0, 8), [](unsigned char c) { return (c >= 'A' && c <= 'Z') || c == ' '; });
        EXPECT_EQ(byte_words::CapitalsOrBlanks(byte_words::Load(t.data())), capitals);
      }
    });
  }
}

// Digits up to the first other character, after leading blanks.
std::int64_t NumberByteByByte(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  std::int64_t n = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9' && n <= (INT64_MAX - 9) / 10; ++i)
    n = n * 10 + (field[i] - '0');
  return n;
}

TEST(ByteWords, FieldNumbersAsByteByByte) {
  for (char fill : {'7', ' '}) {
    ForEachText(fill, [](std::string_view t) {
      SCOPED_TRACE(std::string(t));
      EXPECT_EQ(FieldNumber(t), NumberByteByByte(t));
    });
  }
  EXPECT_EQ(FieldNumber("  0000000123456789012"), 123456789012);
  EXPECT_EQ(FieldNumber("12345678X9"), 12345678);
}

TEST(ByteWords, SameAsByteByByte) {
  const std::string a = "ABCDEFGHIJKLMNOP";
  for (std::size_t n = 0; n <= a.size(); ++n) {
    for (std::size_t at = 0; at < n; ++at) {
      std::string b = a;
      b[at] = '#';
      EXPECT_FALSE(byte_words::Same(a.data(), b.data(), n)) << n << " " << at;
    }
    EXPECT_TRUE(byte_words::Same(a.data(), a.data() + 0, n));
    std::string c = a;
    EXPECT_TRUE(byte_words::Same(a.data(), c.data(), n));
  }
}

}  // namespace
