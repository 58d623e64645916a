// A run that SIGTERM, SIGINT or SIGHUP ends is a failed run: the flag file,
// the barcode source, the temp files and the unfinished status file are
// gone, the listing stays, and the process ends by the signal. Each row holds
// the run at one step with a preloaded shim, checks that the step's files are
// really there, then sends the signal.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>

#include "tests/support/filing_records.h"
#include "tests/support/print_queue.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The names in a directory.
std::set<std::string> Names(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// A child process started with extra environment entries ("NAME=value", or a
// bare name to unset), its standard output and error in a file.
pid_t Start(const std::string& program, const std::vector<std::string>& args, const std::string& workingDir,
            const std::vector<std::string>& env, const std::string& output) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (chdir(workingDir.c_str()) != 0) _exit(127);
  const int in = open("/dev/null", O_RDONLY), out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(in, 0);
  dup2(out, 1);
  dup2(out, 2);
  for (const std::string& e : env) {
    const std::size_t eq = e.find('=');
    if (eq == std::string::npos)
      unsetenv(e.c_str());
    else
      setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
  }
  std::vector<char*> argv = {const_cast<char*>(program.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  _exit(127);
}

// Waits for the child to end (SIGKILL after the limit); its wait status.
int WaitFor(pid_t pid, std::chrono::seconds limit) {
  int status = 0;
  for (auto deadline = std::chrono::steady_clock::now() + limit;;) {
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return status;
    }
    std::this_thread::sleep_for(10ms);
  }
}

// The validation (the data file read after the flag file is written), the
// payload (a barcode symbol's file read back) and the spooling (the finished
// print file read back before it goes to CUPS).
enum class Step { kValidation, kPayload, kSpooling };

struct SignalRoad {
  std::string name;
  std::string program;
  Step step;
  int signal;
  bool tempDirFromTmp = false;  // TMPDIR empty, TMP names the temporary directory
};

class SignalRoadsTest : public testing::TestWithParam<SignalRoad> {};

TEST_P(SignalRoadsTest, RemovesTheRunsFilesAndEndsByTheSignal) {
  const SignalRoad& road = GetParam();
  if (!IsProgramBuilt(road.program)) GTEST_SKIP() << road.program << " is not built";
  const bool prints = road.program == "printmod" && road.step != Step::kValidation;
  if (prints && !TestQueueReady()) GTEST_SKIP() << NoTestQueueMessage();

  ProgramSandbox box(road.program);
  TempDir temp, marks;
  WriteFile(box.prog / "ERROR847.TXT", "");
  WriteFile(box.cwd / "held.txt", FilingBytes(CleanFiling(3)));
  const std::string mark = marks / "held", flag = box.cwd / "flag.txt";

  std::vector<std::string> env = {
      "FORM847_HOLD_MARK=" + mark, "LD_PRELOAD=" FORM847_HOLD_SHIM, "DISPLAY",        "WAYLAND_DISPLAY",
      "XDG_RUNTIME_DIR",           "QT_QPA_PLATFORM=offscreen",     "LC_ALL=C.UTF-8", TestQueueAsDefault()};
  // The shim comes before the sanitizer's runtime in a sanitizer build.
  const char* asan = std::getenv("ASAN_OPTIONS");
  env.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":verify_asan_link_order=0");
  if (road.tempDirFromTmp) {
    env.insert(env.end(), {"TMPDIR=", "TMP=" + temp.path()});
  } else {
    env.push_back("TMPDIR=" + temp.path());
  }
  if (road.step == Step::kValidation) {
    env.insert(env.end(), {"FORM847_HOLD_READ=/held.txt", "FORM847_HOLD_AFTER=" + flag});
  } else {
    env.push_back(road.step == Step::kPayload ? "FORM847_HOLD_TEMP=PDF" : "FORM847_HOLD_TEMP=form847-print-");
  }

  const pid_t pid = Start(box.Program(), {box.Expand("/E:{C}held.txt"), box.Expand("/R:{C}list.txt"), "/F:" + flag},
                          box.cwd.path(), env, marks / "output");
  ASSERT_GT(pid, 0);
  for (auto deadline = std::chrono::steady_clock::now() + 60s; !FileExists(mark);) {
    int status;
    if (waitpid(pid, &status, WNOHANG) == pid) FAIL() << "ended before the step: " << ReadFile(marks / "output");
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      FAIL() << "never reached the step";
    }
    std::this_thread::sleep_for(10ms);
  }

  // Held at the step, the run's files are there.
  std::set<std::string> held = {"held.txt", "list.txt", "flag.txt"};
  if (road.program == "printmod") held.insert("list.RST");  // created empty, for the id
  if (road.step != Step::kValidation) held.insert("F_PDF.Txt");
  EXPECT_EQ(Names(box.cwd.path()), held);
  // printmod's runtime folder; the print file from the first page on; a
  // symbol's file while page 1 is drawn.
  std::multiset<std::string> tempKinds;
  if (road.program == "printmod") tempKinds.insert("printmod-runtime-");
  if (road.step != Step::kValidation) tempKinds.insert("form847-print-");
  if (road.step == Step::kPayload) tempKinds.insert("PDF");
  std::multiset<std::string> heldKinds;
  for (const std::string& name : Names(temp.path()))
    for (const char* kind : {"printmod-runtime-", "form847-print-", "PDF"})
      if (name.starts_with(kind)) heldKinds.insert(kind);
  EXPECT_EQ(heldKinds, tempKinds);

  kill(pid, road.signal);
  const int status = WaitFor(pid, 30s);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << status;
  EXPECT_EQ(WTERMSIG(status), road.signal);
  EXPECT_EQ(Names(box.cwd.path()), (std::set<std::string>{"held.txt", "list.txt"}));
  EXPECT_TRUE(Names(temp.path()).empty());
  EXPECT_EQ(ReadFile(marks / "output"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, SignalRoadsTest,
    testing::Values(SignalRoad{"CheckmodValidationSigterm", "checkmod", Step::kValidation, SIGTERM},
                    SignalRoad{"CheckmodValidationSigint", "checkmod", Step::kValidation, SIGINT},
                    SignalRoad{"CheckmodValidationSighup", "checkmod", Step::kValidation, SIGHUP},
                    SignalRoad{"PrintmodValidationSigterm", "printmod", Step::kValidation, SIGTERM},
                    SignalRoad{"PrintmodValidationSigint", "printmod", Step::kValidation, SIGINT},
                    SignalRoad{"PrintmodPayloadSigterm", "printmod", Step::kPayload, SIGTERM},
                    SignalRoad{"PrintmodPayloadSigintTempDirFromTmp", "printmod", Step::kPayload, SIGINT, true},
                    SignalRoad{"PrintmodSpoolingSigterm", "printmod", Step::kSpooling, SIGTERM},
                    SignalRoad{"PrintmodSpoolingSighup", "printmod", Step::kSpooling, SIGHUP}),
    [](const testing::TestParamInfo<SignalRoad>& info) { return info.param.name; });

}  // namespace
