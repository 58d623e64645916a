// printmod's command-line road in an environment that would make Qt or
// fontconfig talk: a display that cannot be opened, a fontconfig file that
// is missing, a runtime folder that is unset or unusable. The run ends as it
// does without them, with nothing on standard error but its own message
// lines, and leaves nothing in the temporary directory.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/filing_records.h"
#include "tests/support/print_queue.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The display the rows name; no X server answers on it.
constexpr const char* kDeadDisplay = ":99";

struct QuietStart {
  std::string name;
  std::vector<std::string> env;  // "{T}" stands for the row's temporary directory
  bool prints;                   // a clean filing printed; else a listing that cannot be created
};

class PrintmodQuietStartTest : public testing::TestWithParam<QuietStart> {};

TEST_P(PrintmodQuietStartTest, EndsAsWithoutThemAndWritesNothingToStandardError) {
  const QuietStart& row = GetParam();
  if (row.prints && !TestQueueReady()) GTEST_SKIP() << NoTestQueueMessage();
  if (fs::exists("/tmp/.X11-unix/X99")) GTEST_SKIP() << "an X server runs on display " << kDeadDisplay;

  ProgramSandbox box("printmod");
  TempDir temp, runtime;  // a usable runtime folder unless the row says otherwise
  fs::copy_file(BuiltProgramDir() + "ERROR847.TXT", box.prog / "ERROR847.TXT");
  WriteFile(box.cwd / "quiet-start.txt", FilingBytes(CleanFiling(3)));
  WriteFile(temp / "not-a-folder", "");

  std::vector<std::string> env = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=offscreen", "LC_ALL=C.UTF-8",
                                  "TMPDIR=" + temp.path(), "XDG_RUNTIME_DIR=" + runtime.path(), TestQueueAsDefault()};
  for (std::string e : row.env) {
    if (const std::size_t at = e.find("{T}"); at != std::string::npos) e.replace(at, 3, temp.path());
    env.push_back(e);
  }
  const std::string listing = row.prints ? "list.txt" : "no-such-folder/list.txt";
  const ProgramResult result =
      RunProgram(box.Program(), {box.Expand("/E:{C}quiet-start.txt"), box.Expand("/R:{C}" + listing)},
                 box.cwd.path(), 60, env);

  EXPECT_EQ(result.exitCode, 0);
  if (row.prints) {
    EXPECT_EQ(result.standardError, "");
    EXPECT_TRUE(IsDeclarationId(ReadFile(box.cwd / "list.RST")));
    EXPECT_FALSE(FileExists(box.cwd / "list.txt"));
  } else {
    // The message box of a hidden run without a display: one line.
    EXPECT_EQ(result.standardError,
              "M\xC3\xB3" "dulo de prevalidaci\xC3\xB3n: Error, No se puede crear el fichero de errores, se usar\xC3\xA1 "
              "el fichero ERRORES.TXT\n");
  }
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(temp.path())) left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"not-a-folder"});
}

INSTANTIATE_TEST_SUITE_P(
    Table, PrintmodQuietStartTest,
    testing::Values(
        QuietStart{"DisplayThatCannotBeOpened", {std::string("DISPLAY=") + kDeadDisplay, "QT_QPA_PLATFORM"}, true},
        QuietStart{"DisplayThatCannotBeOpenedShowsABoxLine",
                   {std::string("DISPLAY=") + kDeadDisplay, "QT_QPA_PLATFORM"}, false},
        QuietStart{"MissingFontconfigFile", {"FONTCONFIG_FILE=/nonexistent"}, true},
        QuietStart{"NoRuntimeFolder", {"XDG_RUNTIME_DIR"}, true},
        QuietStart{"RuntimeFolderThatIsAFile", {"XDG_RUNTIME_DIR={T}not-a-folder"}, true}),
    [](const testing::TestParamInfo<QuietStart>& info) { return info.param.name; });

}  // namespace
