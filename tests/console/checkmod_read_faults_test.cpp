// checkmod when the data file cannot be read to its end: a read that fails
// (EIO, injected by a preloaded library) in any pass over the file, and a
// line without end that is far longer than memory allows. Each run must end
// as a failed validation: the key in the listing, no status file, the flag
// file gone and the data file as it was.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/support/filing_records.h"
#include "tests/support/key_messages.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/run_program.h"

namespace {

const std::string kSuccess = "Validaci\xF3n realizada satisfactoriamente";

class CheckmodReadFaults : public ::testing::Test, public ProgramSandbox {
 protected:
  CheckmodReadFaults() : ProgramSandbox("checkmod") {}

  void SetUp() override { WriteFile(prog / "ERROR847.TXT", EchoMessages({"DAT001", "ERRTAM", "90006"})); }

  // Runs checkmod with an earlier run's success beside the listing.
  ProgramResult Run(const std::string& program, const std::vector<std::string>& args,
                    const std::vector<std::string>& env = {}) {
    WriteFile(cwd / "list.RST", kSuccess);
    if (FileExists(cwd / "list.txt")) unlink((cwd / "list.txt").c_str());
    ProgramResult r = RunProgram(program, args, cwd.path(), 60, env);
    EXPECT_FALSE(r.timedOut);
    return r;
  }

  // What a run that found a fault in the file leaves behind.
  void ExpectFailedRun(const ProgramResult& r, const std::string& listing) {
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(ReadFile(cwd / "list.txt"), listing);
    EXPECT_FALSE(FileExists(cwd / "list.RST"));
    EXPECT_FALSE(FileExists(cwd / "FLAG.TXT"));
  }

  TempDir marks;
};

TEST_F(CheckmodReadFaults, AFailedReadInAnyPassEndsTheRunWithDAT001) {
  // More than one read block, so that a read in the middle of the file fails.
  const std::string clean = FilingBytes(CleanFiling(4200));
  WriteFile(cwd / "filing.txt", clean);
  const std::string mark = marks / "injected";
  for (std::size_t at : {std::size_t{0}, clean.size() / 2, clean.size()}) {
    int injected = 0;
    // Each sweep over the file in turn, until a run reads the file fewer times.
    for (int sweep = 1; sweep <= 20; ++sweep) {
      SCOPED_TRACE("read at " + std::to_string(at) + " in sweep " + std::to_string(sweep));
      unlink(mark.c_str());
      const ProgramResult r =
          Run(Program(), {"/E:filing.txt", "/R:list.txt"},
              {"LD_PRELOAD=" FORM847_READ_FAULT_SHIM, "ASAN_OPTIONS=verify_asan_link_order=0",
               "FORM847_FAIL_FILE=/filing.txt", "FORM847_FAIL_SWEEP=" + std::to_string(sweep),
               "FORM847_FAIL_AT=" + std::to_string(at), "FORM847_FAIL_MARK=" + mark});
      EXPECT_EQ(r.standardError, "");
      EXPECT_EQ(ReadFile(cwd / "filing.txt"), clean);
      if (!FileExists(mark)) {
        // The fault came after the last read: the run is clean.
        EXPECT_EQ(ReadFile(cwd / "list.RST"), kSuccess);
        break;
      }
      ++injected;
      ExpectFailedRun(r, EchoLine("DAT001"));
    }
    if (at == 0) {
      EXPECT_GE(injected, 1);
    }
  }
}

TEST_F(CheckmodReadFaults, AHugeLineWithoutLineEndIsReadInBoundedMemory) {
  // 2 GB without a line end, kept sparse on disk.
  constexpr off_t kLength = off_t{2} << 30;
  const std::string data = cwd / "filing.txt";
  const int fd = ::open(data.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, kLength), 0);
  ::close(fd);
  struct stat before {};
  ASSERT_EQ(::stat(data.c_str(), &before), 0);

  // Far less memory than the line takes.
#if defined(__SANITIZE_ADDRESS__)
  const std::string limit = "true";
  const std::vector<std::string> env = {"ASAN_OPTIONS=allocator_may_return_null=1:max_allocation_size_mb=256"};
#else
  const std::string limit = "ulimit -v 262144";
  const std::vector<std::string> env;
#endif
  const ProgramResult r = Run("/bin/sh", {"-c", limit + " && exec \"$0\" \"$@\"", Program(), "/E:filing.txt", "/R:list.txt"}, env);
  EXPECT_EQ(r.standardError, "");
  ExpectFailedRun(r, EchoLine("ERRTAM"));

  struct stat after {};
  ASSERT_EQ(::stat(data.c_str(), &after), 0);
  EXPECT_EQ(after.st_size, before.st_size);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

}  // namespace
