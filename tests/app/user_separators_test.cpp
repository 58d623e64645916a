#include "app/user_separators.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "tests/support/numeric_locale.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(SeparatorsOf, OneByteSeparatorsAndTheLocaleWithoutGrouping) {
  const struct {
    const char* decimal;
    const char* thousands;
    std::optional<char> wantDecimal;
    std::optional<char> wantThousands;
    // clang-format off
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
  // clang-format on
  for (const auto& c : cases) {
    UserSeparators s = SeparatorsOf(c.decimal, c.thousands);
    EXPECT_EQ(s.decimal, c.wantDecimal) << c.decimal << "|" << c.thousands;
    EXPECT_EQ(s.thousands, c.wantThousands) << c.decimal << "|" << c.thousands;
  }
}

// Only the compiled test locale is installed where LOCPATH points, so no
// Spanish or English locale is found and the user's own or C is taken.
TEST(SetNumericLocale, TakesALocaleWithThatDecimalPointOrC) {
  TempDir dir;
  if (!CompileNumericLocale(dir.path(), "comma", "<U002C>", "<U002E>"))
    GTEST_SKIP() << "localedef cannot build the test locale";
  ScopedEnv locpath("LOCPATH", dir.path());
  const struct {
    const char* userLocale;
    char decimal;
    const char* want;
    // clang-format off
  } cases[] = {
      {"comma.UTF-8", ',', ","},
      {"comma.UTF-8", '.', "."},  // the user's locale has no "."; C has
      {"C", ',', "."},            // no locale has ",": C rather than none
      {"missing.UTF-8", ',', "."},
  };
  // clang-format on
  for (const auto& c : cases) {
    ScopedEnv user("LC_ALL", c.userLocale);
    SetNumericLocale(c.decimal);
    EXPECT_STREQ(std::localeconv()->decimal_point, c.want) << c.userLocale << " " << c.decimal;
    std::setlocale(LC_NUMERIC, "C");
  }
}

}  // namespace
