// The end of a run that an exception broke off: it ends as a failed run.
#include "driver/run_sequence.h"

#include <gtest/gtest.h>

#include "driver/run_files.h"
#include "tests/support/key_messages.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_host.h"

namespace {

TEST(RunSequence, AnAbandonedRunLeavesNoStatusNorFlagFile) {
  TempDir dir;
  WriteFile(dir / "ERROR847.TXT", EchoMessages({"90011", "ERRINT"}));
  TestHost host(dir.path());
  CRunCommandLine commandLine("checkmod", "ERF", -1);
  commandLine.m_strProgramDir = dir.path();
  const CKeptFiles kept(commandLine, {});
  // Both rounds share one directory but build a new engine and run. The second expects ERRINT
  // alone, so creating the default listing must also clear the 90011 left by the first.
  for (bool outOfMemory : {true, false}) {
    SCOPED_TRACE(outOfMemory ? "out of memory" : "other failure");
    CFilingEngine engine(host);
    std::vector<std::string> toldOutside;
    CRunSequence run(engine, commandLine, kept, [&](std::string_view line) { toldOutside.emplace_back(line); });
    ASSERT_TRUE(run.CreateDefaultListing());
    ASSERT_TRUE(run.WriteFlagFile(dir / "flag.txt", [](const std::string&) { return false; }));
    // The status file has to exist and be made known to the run before Abandon, or its absence
    // afterwards would prove nothing.
    WriteFile(dir / "ERRORES.RST", "");
    run.SetStatusFile(dir / "ERRORES.RST");

    run.Abandon(outOfMemory);
    EXPECT_TRUE(engine.m_bErrors);
    EXPECT_EQ(ReadFile(dir / "ERRORES.TXT"), EchoLine(outOfMemory ? "90011" : "ERRINT"));
    EXPECT_FALSE(FileExists(dir / "ERRORES.RST"));
    EXPECT_FALSE(FileExists(dir / "flag.txt"));
    // The listing was open and took the message, so nothing may go to the outside channel as well.
    EXPECT_TRUE(toldOutside.empty());
  }
}

}  // namespace
