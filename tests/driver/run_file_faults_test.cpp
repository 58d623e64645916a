// The files the run sequence writes (the named listing, the flag file, the
// status file), each through system calls of which one fails: the failure
// is reported with its key, the step does not succeed, and no file is left
// that a caller could take for one written whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "driver/run_sequence.h"
#include "tests/support/failing_calls.h"
#include "tests/support/key_messages.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_host.h"

namespace {

// The process works in the directory for the test's lifetime: the fallback
// flag file "FLAG.TXT" is made in the current directory.
class InDirectory {
 public:
  explicit InDirectory(const std::string& dir) : m_before(getcwd(nullptr, 0)) { EXPECT_EQ(chdir(dir.c_str()), 0); }
  ~InDirectory() {
    EXPECT_EQ(chdir(m_before), 0);
    free(m_before);
  }

 private:
  char* m_before;
};

TEST(RunFileFaults, AFailingCallIsReportedAndNothingStandsForAWrittenFile) {
  using K = FailingCalls;
  using Step = std::function<bool(CRunSequence&)>;
  const Step namedListing = [](CRunSequence& run) {
    return run.ChooseNamedListing("named.txt") == CRunSequence::Listing::kNamed;
  };
  const Step flagFile = [](CRunSequence& run) { return run.WriteFlagFile("flag.txt"); };
  const Step createdStatus = [](CRunSequence& run) {
    return run.CreateStatusFile() && run.WriteStatusFile("7351234567890");
  };
  const Step statusAtTheEnd = [](CRunSequence& run) { return run.WriteStatusFile("7351234567890"); };
  const struct {
    const char* what;
    Step step;
    K::Kind kind;
    const char* key;  // in the listing; "" for none
    std::vector<std::string> absent;
  } cases[] = {
      {"named listing", namedListing, K::kNone, "", {}},
      {"named listing, create", namedListing, K::kOpen, "", {"named.txt"}},
      {"named listing, close", namedListing, K::kClose, "", {"named.txt"}},
      {"flag file", flagFile, K::kNone, "", {"FLAG.TXT"}},
      {"flag file, create", flagFile, K::kOpen, "ERRBAND", {"flag.txt", "FLAG.TXT"}},
      {"flag file, write", flagFile, K::kWrite, "ERRBAND", {"flag.txt", "FLAG.TXT"}},
      {"flag file, close", flagFile, K::kClose, "ERRBAND", {"flag.txt", "FLAG.TXT"}},
      {"status file held open", createdStatus, K::kNone, "", {}},
      {"status file held open, create", createdStatus, K::kOpen, "RESULT2", {"ERRORES.RST"}},
      {"status file held open, write", createdStatus, K::kWrite, "RESULT2", {"ERRORES.RST"}},
      {"status file held open, close", createdStatus, K::kClose, "RESULT2", {"ERRORES.RST"}},
      {"status file at the end", statusAtTheEnd, K::kNone, "", {}},
      {"status file at the end, create", statusAtTheEnd, K::kOpen, "RESULT2", {"ERRORES.RST"}},
      {"status file at the end, write", statusAtTheEnd, K::kWrite, "RESULT2", {"ERRORES.RST"}},
      {"status file at the end, close", statusAtTheEnd, K::kClose, "RESULT2", {"ERRORES.RST"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    InDirectory inDir(dir.path());
    WriteFile(dir / "ERROR847.TXT", EchoMessages({"ERRBAND", "RESULT2"}));
    WriteFile(dir / "ERRORES.RST", "an earlier run's status");
    TestHost host(dir.path());
    CRunCommandLine commandLine("checkmod", "ERF", -1);
    commandLine.m_strProgramDir = dir.path();
    const CKeptFiles kept(commandLine, {});
    CFilingEngine engine(host);
    FailingCalls calls(c.kind, 1, ENOSPC, true);
    calls.armed = false;
    CRunSequence run(
        engine, commandLine, kept, [](std::string_view) {}, calls);
    ASSERT_TRUE(run.CreateDefaultListing());
    run.SetStatusFile(dir / "ERRORES.RST");
    calls.armed = true;

    EXPECT_EQ(c.step(run), c.kind == K::kNone);
    EXPECT_EQ(engine.m_bErrors, *c.key != '\0');
    ASSERT_TRUE(run.CloseListing());
    EXPECT_EQ(ReadFile(engine.m_strErrorFile), *c.key ? EchoLine(c.key) : "");
    for (const std::string& name : c.absent) EXPECT_FALSE(FileExists(dir / name)) << name;
  }
}

// The engine's findings, appended to the listing the driver created, through
// writes and a close of which one fails: the run is told the listing was not
// written, counts as failed, and leaves no status file.
TEST(RunFileFaults, AFailingWriteOfTheFindingsLosesTheListingAndTheRun) {
  using K = FailingCalls;
  const struct {
    const char* what;
    K::Kind kind;
    int k;
  } cases[] = {
      {"findings written", K::kNone, 0},
      {"first write", K::kWrite, 1},
      {"a later write", K::kWrite, 2},
      {"close", K::kClose, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    InDirectory inDir(dir.path());
    WriteFile(dir / "ERROR847.TXT", EchoMessages({"ERRBAND", "RESULT2"}));
    FailingCalls calls(c.kind, c.k, ENOSPC);
    const std::unique_ptr<CEngineFiles> files = CEngineFiles::PlatformWith(calls);
    TestHost host(dir.path());
    host.files = files.get();
    CRunCommandLine commandLine("checkmod", "ERF", -1);
    commandLine.m_strProgramDir = dir.path();
    const CKeptFiles kept(commandLine, {});
    CFilingEngine engine(host);
    std::vector<std::string> told;
    // The driver's own files are made by the system's calls; only the
    // engine's appends go through the failing ones.
    CRunSequence run(
        engine, commandLine, kept, [&](std::string_view text) { told.emplace_back(text); },
        platform::CFileCalls::System());
    ASSERT_EQ(run.ChooseNamedListing("named.txt"), CRunSequence::Listing::kNamed);
    run.SetStatusFile(dir / "named.RST");
    // Findings enough for more than one write of the listing's buffer.
    for (int i = 0; i < 20000; ++i) engine.ReportError(i % 2 ? "ERRBAND" : "RESULT2");
    const bool written = c.kind == K::kNone;
    EXPECT_EQ(run.CloseListing(), written);
    EXPECT_EQ(told.size(), written ? 0u : 1u);
    if (!written) {
      EXPECT_EQ(told.front(), "Error, No se puede escribir el fichero de errores: named.txt");
    }
    EXPECT_TRUE(engine.m_bErrors);
    run.EndRun();
    EXPECT_FALSE(FileExists(dir / "named.RST"));
    if (written) {
      EXPECT_EQ(ReadFile(dir / "named.txt").size(), 20000 * EchoLine("ERRBAND").size());
    }
  }
}

}  // namespace
