// The print view's rewrite of a work-file line makes the work file its cover
// file, but only when the rewrite succeeded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "print/print_view.h"
#include "tests/print/qt_application.h"
#include "tests/support/key_messages.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_host.h"

namespace {

TEST(AuxRecords, ASuccessfulRewriteMakesTheWorkFileTheCoverFile) {
  TestApplication();
  TempDir dir;
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());  // the work file is named relative to it
  WriteFile(dir / "ERROR847.TXT", EchoMessages({"90008"}));
  WriteFile(dir / "FICAUX.TMP", std::string(171, 'a') + "\r\n");
  WriteFile(dir / "list.txt", "");
  TestHost host{dir.path()};
  CPrintVw view(host, nullptr);
  view.m_strErrorFile = dir / "list.txt";
  view.m_strCoverFile = "cover.txt";

  EXPECT_FALSE(view.WriteAuxRecord(2, "x"));
  EXPECT_EQ(view.m_strCoverFile, "cover.txt");
  EXPECT_TRUE(view.WriteAuxRecord(1, "x"));
  EXPECT_EQ(view.m_strCoverFile, "FICAUX.TMP");
  std::string line;
  EXPECT_TRUE(view.ReadAuxRecord(1, line));
  EXPECT_EQ(line, std::string(17, 'a') + "x" + std::string(153, 'a'));
  view.CloseListing();
  EXPECT_EQ(ReadFile(dir / "list.txt"), EchoLine("90008"));
  std::filesystem::current_path(before);
}

}  // namespace
