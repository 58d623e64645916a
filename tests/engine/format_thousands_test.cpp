#include "engine/text/format_thousands.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  std::string text;
  int maxSeparators;
  bool ok;
  std::string expected;  // The text after the call.
};

// Thousands separator "." and decimal separator ",".
const Case kCases[] = {
    {"   1234567", -1, true, " 1.234.567"},
    {"   1234567", 1, true, "  1234.567"},
    {"   1234567", 0, true, "   1234567"},
    {"   1234567", 5, true, " 1.234.567"},  // more than fit: as many as fit
    {"-0012", -1, true, "  -12"},
    {"0000", -1, true, "   0"},
    {"  - 00", -1, true, "     0"},  // a negative zero is zero
    {"0", -1, true, "0"},
    {"12345", -1, true, "12345"},  // no room
    {"123456  ", -1, true, " 123.456"},
    {"1 234", -1, false, "1 234"},
    {"12a", -1, false, "12a"},
    {"1.234", -1, false, "1.234"},  // the thousands separator is no input character
    {"1000,50", -1, true, "1.000,5"},
    {"100,00", -1, true, "   100"},
    {"0,50", -1, true, " 0,5"},
    {"00,5", -1, true, " 0,5"},
    {" -,5", -1, true, "-0,5"},
    {"-0,50", -1, true, " -0,5"},
    {"0,00", -1, true, "   0"},
    {",", -1, true, "0"},
    {"12,3 4", -1, false, "12,3 4"},  // blank among the decimals
    {"1,2,3", -1, false, "1,2,3"},    // two decimal separators
    {"12-", -1, true, "-12"},         // the sign may follow the digits
    {"   -1234567", -1, true, " -1.234.567"},
    {"-1234567", -1, true, "-1234567"},  // the sign uses the only free position
    {"-12345678", 1, true, "-12345678"},
    {"  -12345678", 1, true, " -12345.678"},
    // Sign kept where the text cannot be formatted.
    {"-1 2", -1, false, "-1 2"},
    {"-,5", -1, false, "-,5"},  // no position for the "0" and the "-"
    {"--12", -1, false, "--12"},
    {"", -1, false, ""},
    {std::string(80, '0'), -1, true, std::string(79, ' ') + "0"},
    {std::string(81, '0'), -1, false, std::string(81, '0')},
};

TEST(FormatThousandsTest, Cases) {
  for (const Case& c : kCases) {
    std::string text = c.text;
    EXPECT_EQ(FormatThousands(text, c.maxSeparators, '.', ','), c.ok) << '"' << c.text << "\" max " << c.maxSeparators;
    EXPECT_EQ(text, c.expected) << '"' << c.text << "\" max " << c.maxSeparators;
  }
}

TEST(FormatThousandsTest, UsesTheGlobalSeparators) {
  EXPECT_EQ(g_chThousandsSep, '.');
  EXPECT_EQ(g_chDecimalSep, ',');
  std::string text = "  1234,50";
  EXPECT_TRUE(FormatThousands(text, -1));
  EXPECT_EQ(text, "  1.234,5");

  g_chThousandsSep = ',';
  g_chDecimalSep = '.';
  text = "  1234.50";
  const bool ok = FormatThousands(text, -1);
  std::string refused = "1,234";
  const bool refusedOk = FormatThousands(refused, -1);
  g_chThousandsSep = '.';
  g_chDecimalSep = ',';
  EXPECT_TRUE(ok);
  EXPECT_EQ(text, "  1,234.5");
  EXPECT_FALSE(refusedOk);
  EXPECT_EQ(refused, "1,234");
}

}  // namespace
