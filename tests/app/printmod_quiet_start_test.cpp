// printmod's command-line road in an environment that would make Qt or
// fontconfig talk: a display that cannot be opened, a fontconfig file that
// is missing, a runtime folder that is unset or unusable. The run ends as it
// does without them, with nothing on standard error but its own message
// lines, and leaves nothing in the temporary directory.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "tests/support/filing_records.h"
#include "tests/support/print_queue.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A display no X server answers on: ":99" unless one runs there.
std::string DeadDisplay() {
  int n = 99;
  while (fs::exists("/tmp/.X11-unix/X" + std::to_string(n))) n += 100;
  std::string display = ":";
  display += std::to_string(n);
  return display;
}

struct QuietStart {
  std::string name;
  // "{T}" stands for the row's temporary directory, "{dead}" for a display
  // no X server answers on.
  std::vector<std::string> env;
  bool prints;  // a clean filing printed; else a listing that cannot be created
};

class PrintmodQuietStartTest : public testing::TestWithParam<QuietStart> {};

TEST_P(PrintmodQuietStartTest, EndsAsWithoutThemAndWritesNothingToStandardError) {
  const QuietStart& row = GetParam();
  if (row.prints && !TestQueueReady()) GTEST_SKIP() << NoTestQueueMessage();

  ProgramSandbox box("printmod");
  TempDir temp, runtime;  // a usable runtime folder unless the row says otherwise
  fs::copy_file(BuiltProgramDir() + "ERROR847.TXT", box.prog / "ERROR847.TXT");
  WriteFile(box.cwd / "quiet-start.txt", FilingBytes(CleanFiling(3)));
  WriteFile(temp / "not-a-folder", "");
  WriteFile(temp / "broken.conf", "<fontconfig><dir");

  std::vector<std::string> env = {"DISPLAY",           "WAYLAND_DISPLAY",       "QT_QPA_PLATFORM=offscreen",
                                  "LC_ALL=C.UTF-8",    "TMPDIR=" + temp.path(), "XDG_RUNTIME_DIR=" + runtime.path(),
                                  TestQueueAsDefault()};
  for (std::string e : row.env) {
    if (const std::size_t at = e.find("{T}"); at != std::string::npos) e.replace(at, 3, temp.path());
    if (e == "DISPLAY={dead}") e = "DISPLAY=" + DeadDisplay();
    env.push_back(e);
  }
  const std::string listing = row.prints ? "list.txt" : "no-such-folder/list.txt";
  const ProgramResult result = RunProgram(
      box.Program(), {box.Expand("/E:{C}quiet-start.txt"), box.Expand("/R:{C}" + listing)}, box.cwd.path(), 60, env);

  EXPECT_EQ(result.exitCode, 0);
  if (row.prints) {
    EXPECT_EQ(result.standardError, "");
    EXPECT_TRUE(IsDeclarationId(ReadFile(box.cwd / "list.RST")));
    EXPECT_FALSE(FileExists(box.cwd / "list.txt"));
  } else {
    // The message box of a hidden run without a display: one line.
    EXPECT_EQ(result.standardError,
              "M\xC3\xB3"
              "dulo de prevalidaci\xC3\xB3n: Error, No se puede crear el fichero de errores, se usar\xC3\xA1 "
              "el fichero ERRORES.TXT\n");
  }
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(temp.path())) left.insert(entry.path().filename().string());
  EXPECT_EQ(left, (std::set<std::string>{"broken.conf", "not-a-folder"}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PrintmodQuietStartTest,
    testing::Values(QuietStart{"DisplayThatCannotBeOpened", {"DISPLAY={dead}", "QT_QPA_PLATFORM"}, true},
                    QuietStart{"DisplayThatCannotBeOpenedShowsABoxLine", {"DISPLAY={dead}", "QT_QPA_PLATFORM"}, false},
                    QuietStart{"MissingFontconfigFile", {"FONTCONFIG_FILE=/nonexistent"}, true},
                    QuietStart{"BrokenFontconfigFile", {"FONTCONFIG_FILE={T}broken.conf"}, true},
                    QuietStart{"NoRuntimeFolder", {"XDG_RUNTIME_DIR"}, true},
                    QuietStart{"RuntimeFolderThatIsAFile", {"XDG_RUNTIME_DIR={T}not-a-folder"}, true}),
    [](const testing::TestParamInfo<QuietStart>& info) { return info.param.name; });

}  // namespace

namespace {

// The interactive shell needs its display: the framework cannot start, and
// the run's private runtime folder goes with it.
TEST(PrintmodQuietStart, ShellOnADisplayThatCannotBeOpenedLeavesNoRuntimeFolder) {
  ProgramSandbox box("printmod");
  TempDir temp;
  const ProgramResult result = RunProgram(
      box.Program(), {}, box.cwd.path(), 60,
      {"DISPLAY=" + DeadDisplay(), "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR", "TMPDIR=" + temp.path()});
  EXPECT_EQ(result.exitCode, 255);
  EXPECT_TRUE(fs::is_empty(temp.path()));
}

}  // namespace
