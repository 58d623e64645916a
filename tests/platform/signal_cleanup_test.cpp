// The signal handler's table, in a child process that a signal ends: what it
// removes and what it must leave.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "platform/signal_cleanup.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::CCleanupEntry;

// Runs `setUp` in a child with the handler installed, then sends it SIGTERM;
// the child's wait status.
int EndedChild(const std::function<void()>& setUp, bool ignoredAtStart = false) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (ignoredAtStart) signal(SIGTERM, SIG_IGN);
    platform::InstallSignalCleanup();
    setUp();
    raise(SIGTERM);
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

struct CleanupCase {
  const char* name;
  // Lays out the files, registers in the child; the names expected to stay.
  std::function<void(const TempDir&)> setUp;
  std::vector<std::string> stays;
};

class SignalCleanupTest : public testing::TestWithParam<CleanupCase> {};

TEST_P(SignalCleanupTest, RemovesOnlyWhatTheRunStillOwns) {
  TempDir dir;
  WriteFile(dir / "other", "someone else's");
  const int status = EndedChild([&] { GetParam().setUp(dir); });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir.path())) left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, GetParam().stays);
}

// Entries live on in the child until the signal; a static keeps them there.
CCleanupEntry& Entry(int i) {
  static CCleanupEntry entries[3];
  return entries[i];
}

INSTANTIATE_TEST_SUITE_P(Table, SignalCleanupTest,
                         testing::Values(CleanupCase{"RegisteredFile",
                                                     [](const TempDir& d) {
                                                       WriteFile(d / "flag", "x");
                                                       Entry(0).Register(d / "flag");
                                                     },
                                                     {"other"}},
                                         CleanupCase{"ClaimedFileReplacedByAnother",
                                                     [](const TempDir& d) {
                                                       WriteFile(d / "source", "ours");
                                                       Entry(0).Register(d / "source");
                                                       Entry(0).Claim();
                                                       // Moved aside rather than deleted, so that the new file
                                                       // cannot reuse its inode.
                                                       fs::rename(d / "source", d / "moved");
                                                       WriteFile(d / "source", "another run's");
                                                     },
                                                     {"moved", "other", "source"}},
                                         CleanupCase{"LinkInThePlace",
                                                     [](const TempDir& d) {
                                                       fs::create_symlink(d / "other", d / "flag");
                                                       Entry(0).Register(d / "flag");
                                                     },
                                                     {"flag", "other"}},
                                         CleanupCase{"ReleasedFile",
                                                     [](const TempDir& d) {
                                                       WriteFile(d / "status", "id");
                                                       Entry(0).Register(d / "status");
                                                       Entry(0).Release();
                                                     },
                                                     {"other", "status"}},
                                         CleanupCase{"FolderAfterTheFileInIt",
                                                     [](const TempDir& d) {
                                                       fs::create_directory(d / "runtime");
                                                       Entry(0).Register(d / "runtime",
                                                                         CCleanupEntry::Kind::kDirectory);
                                                       WriteFile(d / "runtime/spool", "%PDF");
                                                       Entry(1).Register(d / "runtime/spool");
                                                     },
                                                     {"other"}}),
                         [](const testing::TestParamInfo<CleanupCase>& info) { return info.param.name; });

TEST(SignalCleanup, SignalIgnoredAtStartStaysIgnored) {
  TempDir dir;
  WriteFile(dir / "flag", "x");
  const int status = EndedChild([&] { Entry(0).Register(dir / "flag"); }, true);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_TRUE(FileExists(dir / "flag"));
}

}  // namespace
