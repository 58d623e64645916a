// The option-value rules that both programs read their switches with.
#include "driver/option_values.h"

#include <gtest/gtest.h>

#include "platform/command_line.h"

namespace {

struct ValueCase {
  const char* line;
  const char* switchText;
  const char* value;  // as GetOptionValue cuts it
  bool quotesOk;
  const char* unquoted;  // as CheckQuotes leaves it
};

TEST(OptionValues, CutAndUnquote) {
  // An unquoted value ends at the next slash, so C:/dir/a.txt is cut to "C:"; quotes keep slashes
  // and blanks inside. A value that fails the check keeps its quote, while a lone quote passes and
  // becomes empty.
  const ValueCase cases[] = {
      {"p /E:A.TXT /R:B.TXT", "/E:", "A.TXT", true, "A.TXT"},
      {"p /E:A.TXT /R:B.TXT", "/R:", "B.TXT", true, "B.TXT"},
      {"p /e:lower.txt", "/E:", "lower.txt", true, "lower.txt"},
      {"p /E:\"C:/my dir/a.txt\" /R:x", "/E:", "\"C:/my dir/a.txt\"", true, "C:/my dir/a.txt"},
      {"p /E:\"my dir\"/R:x", "/E:", "\"my dir\"", true, "my dir"},
      {"p /E:my dir /R:x", "/E:", "my dir", false, "my dir"},
      {"p /E:C:/dir/a.txt", "/E:", "C:", true, "C:"},
      {"p /E: \"a b\" /R:x", "/E:", "\"a b\"", true, "a b"},
      {"p /E:\"abc /R:x", "/E:", "\"abc", false, "\"abc"},
      {"p /E:abc\" /R:x", "/E:", "abc\"", false, "abc\""},
      {"p /E:\" /R:x", "/E:", "\"", true, ""},
      {"p /E:\"/R:x", "/E:", "\"", true, ""},
      {"p /E:   /R:x", "/E:", "", true, ""},
      {"p /E:", "/E:", "", true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // The switch is found in either case, so "/E:" also matches "/e:lower.txt".
    std::string value = GetOptionValue(c.line, platform::FindSwitch(c.line, c.switchText));
    EXPECT_EQ(value, c.value);
    // CheckQuotes strips the quotes from value in place, so the cut text has to be compared before
    // this call.
    EXPECT_EQ(CheckQuotes(value), c.quotesOk);
    EXPECT_EQ(value, c.unquoted);
  }
}

}  // namespace
