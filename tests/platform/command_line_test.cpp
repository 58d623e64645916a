/*
 * Checks how program arguments are joined into one command line and how switches are found in it
 * again. Quoting links the two: values with blanks or slashes are quoted when the line is built,
 * and the search skips quoted text.
 */
#include "platform/command_line.h"

#include <gtest/gtest.h>

namespace {

struct BuildCase {
  std::vector<std::string> args;
  std::string expected;
};

TEST(BuildCommandLine, QuotesSwitchValuesThatHoldBlanksOrSlashes) {
  const BuildCase cases[] = {
      {{}, "checkmod"},
      {{"/E:filing.txt"}, "checkmod /E:filing.txt"},
      {{"/E:/data/filing.txt", "/r:out/l.txt"}, "checkmod /E:\"/data/filing.txt\" /r:\"out/l.txt\""},
      {{"/E:my filing.txt"}, "checkmod /E:\"my filing.txt\""},
      {{"/E:\"/already/quoted\""}, "checkmod /E:\"/already/quoted\""},
      {{"/I:/not/a/switch"}, "checkmod /I:/not/a/switch"},  // not a checkmod switch: as typed
      {{"word", "/F:"}, "checkmod word /F:"},
  };
  // The last argument lists the switch letters whose values may be quoted, in either case, so /r:
  // is covered by the R.
  for (const auto& c : cases) EXPECT_EQ(platform::BuildCommandLine("checkmod", c.args, "ERF"), c.expected);
}

TEST(FindSwitch, CaseInsensitiveAndOutsideQuotes) {
  EXPECT_EQ(platform::FindSwitch("checkmod /e:x", "/E:"), 9);
  // Positions count from 0 and point at the slash; the /R: at 15 lies inside the quotes and is
  // passed over.
  EXPECT_EQ(platform::FindSwitch("checkmod /E:\"/a/R:b\" /R:c", "/R:"), 21);
  EXPECT_EQ(platform::FindSwitch("checkmod /E:x", "/R:"), -1);
  // A lone quote, as a value or inside one, hides no later switch.
  EXPECT_EQ(platform::FindSwitch("printmod /R:\" /I:q", "/I:"), 14);
  EXPECT_EQ(platform::FindSwitch("checkmod /R:a\"b /F:c", "/F:"), 16);
}

TEST(TrimWhite, RemovesAllWhiteKinds) { EXPECT_EQ(platform::TrimWhite(" \t\r\n\v\fa b\f\v\n\r\t "), "a b"); }

}  // namespace
