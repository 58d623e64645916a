#include "app/user_separators.h"

#include <gtest/gtest.h>

namespace {

TEST(SeparatorsOf, OneByteSeparatorsAndTheLocaleWithoutGrouping) {
  const struct {
    const char* decimal;
    const char* thousands;
    std::optional<char> wantDecimal;
    std::optional<char> wantThousands;
  } cases[] = {
      {".", ",", '.', ','},
      {",", ".", ',', '.'},
      {".", "", '.', ','},           // the C locale groups with nothing
      {",", "", ',', '.'},
      {",", " ", ',', ' '},          // taken; the start-up refuses it
      {",", "\xC2\xA0", ',', {}},    // two bytes: not one character
      {"\xD9\xAB", ".", {}, '.'},
      {"\xD9\xAB", "", {}, '.'},     // grouping follows the default decimal ","
      {"", ",", {}, ','},
  };
  for (const auto& c : cases) {
    UserSeparators s = SeparatorsOf(c.decimal, c.thousands);
    EXPECT_EQ(s.decimal, c.wantDecimal) << c.decimal << "|" << c.thousands;
    EXPECT_EQ(s.thousands, c.wantThousands) << c.decimal << "|" << c.thousands;
  }
}

}  // namespace
