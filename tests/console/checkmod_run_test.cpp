// checkmod run as a program: a temporary program directory holding a copy of
// the program and its support files, and a separate current directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "tests/support/filing_records.h"
#include "tests/support/key_messages.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/run_program.h"

namespace {

namespace fs = std::filesystem;

// The accented letter is the single byte F3, as in Latin-1; the same text in UTF-8 would not match
// the status file byte for byte.
const std::string kSuccess = "Validaci\xF3n realizada satisfactoriamente";
const std::string kFlagText = "ESPERANDO FINAL EJECUCI\xD3N";

class Checkmod : public ::testing::Test, public ProgramSandbox {
 protected:
  Checkmod() : ProgramSandbox("checkmod") {}

  void SetUp() override {
    // Texts that show which key was reported; the real texts are tested apart.
    WriteFile(prog / "ERROR847.TXT", EchoMessages({"90006", "90018", "90022", "90028", "RESULT0", "RESULT1", "RESULT2",
                                                   "WIN131", "WIN182", "WIN200", "ERRBAND", "ERRTAM", "T1ST2"}));
    WriteFile(cwd / "filing.txt", FilingBytes(CleanFiling(3)));
  }

  // Answers the exit code, which is 1 once the run got past set-up, with or without findings, and
  // 0 when set-up stopped it. Clean and faulty filings therefore differ only in the listing and
  // the status file, so tests must look at those too.
  int Run(const std::vector<std::string>& args) {
    ProgramResult r = RunProgram(Program(), args, cwd.path(), 30);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.standardError, "");
    return r.exitCode;
  }

  // The default listing lies beside the program, not in the current directory.
  std::string DefaultListing() { return ReadFile(prog / "ERRORES.TXT"); }
};

const auto Line = EchoLine;

TEST_F(Checkmod, CleanFileWithTheDefaultListing) {
  EXPECT_EQ(Run({"/E:filing.txt"}), 1);
  EXPECT_EQ(ReadFile(prog / "ERRORES.RST"), kSuccess);
  EXPECT_FALSE(FileExists(prog / "ERRORES.TXT"));
  EXPECT_FALSE(FileExists(cwd / "FLAG.TXT"));
}

// The directory has a dot and the listing has none, so cutting the path at its last dot would give
// "out.RST" instead of "out.d/list.RST". The switches are in lower case on purpose.
TEST_F(Checkmod, NamedListingFlagAndStatusFile) {
  fs::create_directory(cwd / "out.d");
  EXPECT_EQ(Run({"/e:" + cwd / "filing.txt", "/r:out.d/list", "/f:out.d/flag.txt"}), 1);
  EXPECT_EQ(ReadFile(cwd / "out.d/list.RST"), kSuccess);
  EXPECT_FALSE(FileExists(cwd / "out.d/list"));
  EXPECT_FALSE(FileExists(cwd / "out.d/flag.txt"));
  EXPECT_FALSE(FileExists(prog / "ERRORES.TXT"));
}

TEST_F(Checkmod, FindingsStayInTheListingAndRemoveAnOldStatusFile) {
  WriteFile(cwd / "list.RST", kSuccess);
  // Dropping three bytes from the front leaves the first record too short, which is reported as
  // ERRTAM.
  WriteFile(cwd / "bad.txt", FilingBytes(CleanFiling(1)).substr(3));
  EXPECT_EQ(Run({"/E:bad.txt", "/R:list.txt"}), 1);
  EXPECT_EQ(ReadFile(cwd / "list.txt"), Line("ERRTAM"));
  EXPECT_FALSE(FileExists(cwd / "list.RST"));
  EXPECT_FALSE(FileExists(cwd / "FLAG.TXT"));
}

// Each path is one argument with a bare blank inside. Such a value must survive the quote check,
// which refuses an unquoted blank in a plain command line.
TEST_F(Checkmod, PathsWithBlanksAndSlashes) {
  fs::create_directory(cwd / "my dir");
  WriteFile(cwd / "my dir/the filing.txt", FilingBytes(CleanFiling(1)));
  EXPECT_EQ(Run({"/E:" + cwd / "my dir/the filing.txt", "/R:my dir/l.txt"}), 1);
  EXPECT_EQ(ReadFile(cwd / "my dir/l.RST"), kSuccess);
}

// Set-up stops: exit 0, the key in the listing current at that step.
TEST_F(Checkmod, SetUpStops) {
  const struct {
    std::vector<std::string> args;
    std::string listingFile;  // relative to the current directory, or empty for the default
    std::string listing;
  } cases[] = {
      {{}, "", Line("90018")},
      {{"/R:list.txt"}, "", Line("90018")},
      {{"/I:printer"}, "", Line("90018")},
      {{"/E:filing.txt", "/R:list.rst"}, "", Line("RESULT0")},
      {{"/E:\"filing.txt"}, "", Line("90018")},
      {{"/E:filing.txt", "/R:\"list.rst"}, "", Line("90018") + Line("RESULT0")},
      {{"/E:filing.txt", "/F:./filing.txt"}, "", Line("WIN200")},
      {{"/E:filing.txt", "/R:list.txt", "/F:list.txt"}, "list.txt", Line("WIN200")},
      {{"/E:filing.txt", "/R:list.txt", "/F:list.RST"}, "list.txt", Line("WIN200")},
      {{"/E:list.RST", "/R:list.txt"}, "list.txt", Line("RESULT1")},
      // The flag file names the listing that could not be created.
      {{"/E:filing.txt", "/R:nodir/l.txt", "/F:nodir/l.txt"}, "", Line("WIN200")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.empty() ? std::string("no arguments") : c.args.back());
    // Written anew for each case: one case names it as the data file, and a stopped run may have
    // removed it.
    WriteFile(cwd / "list.RST", "");
    EXPECT_EQ(Run(c.args), 0);
    EXPECT_EQ(ReadFile(c.listingFile.empty() ? prog / "ERRORES.TXT" : cwd / c.listingFile), c.listing);
    EXPECT_FALSE(FileExists(cwd / "FLAG.TXT"));
    // One case gives the data file as the flag file, so writing the flag before the check would
    // destroy it.
    EXPECT_EQ(ReadFile(cwd / "filing.txt"), FilingBytes(CleanFiling(3)));
  }
}

TEST_F(Checkmod, ListingNamingTheDataFile) {
  const std::string data = ReadFile(cwd / "filing.txt");
  // The detour runs through names this test never creates, so neither comparing the texts nor
  // following the directories would find the match. The listing is refused, but the run goes on
  // with the default one and exits 1.
  EXPECT_EQ(Run({"/E:filing.txt", "/R:" + cwd.path() + "x/../FILING.TXT/../filing.txt"}), 1);
  EXPECT_EQ(DefaultListing(), Line("WIN182"));
  EXPECT_EQ(ReadFile(cwd / "filing.txt"), data);
  EXPECT_FALSE(FileExists(cwd / "FLAG.TXT"));
  EXPECT_FALSE(FileExists(prog / "ERRORES.RST"));
}

// No file the run writes or deletes may be the data file.
TEST_F(Checkmod, TheDataFileIsNeverWritten) {
  WriteFile(prog / "ERRORES.TXT", "data as the default listing");
  // The default listing is itself the data here, so no key can be looked for in it; the exit code
  // and the untouched bytes are the whole check.
  EXPECT_EQ(Run({"/E:" + prog / "ERRORES.TXT"}), 0);
  EXPECT_EQ(ReadFile(prog / "ERRORES.TXT"), "data as the default listing");

  WriteFile(prog / "ERRORES.RST", "data as the status file");
  // ERRORES.TXT still holds the text from the step above, but is now an ordinary listing and is
  // overwritten with RESULT1.
  EXPECT_EQ(Run({"/E:" + prog / "ERRORES.RST"}), 0);
  EXPECT_EQ(ReadFile(prog / "ERRORES.RST"), "data as the status file");
  EXPECT_EQ(DefaultListing(), Line("RESULT1"));

  WriteFile(cwd / "FLAG.TXT", "data as the default flag file");
  // No /F: is given, so the clash is with the flag file's default name in the current directory.
  EXPECT_EQ(Run({"/E:FLAG.TXT"}), 0);
  EXPECT_EQ(ReadFile(cwd / "FLAG.TXT"), "data as the default flag file");
  EXPECT_EQ(DefaultListing(), Line("WIN200"));

  // The two names differ and only the link joins them; a check by name would let the listing be
  // written through the link into the filing.
  ASSERT_EQ(symlink((cwd / "filing.txt").c_str(), (cwd / "alias.txt").c_str()), 0);
  EXPECT_EQ(Run({"/E:filing.txt", "/R:alias.txt"}), 1);
  EXPECT_EQ(DefaultListing(), Line("WIN182"));
  EXPECT_EQ(ReadFile(cwd / "filing.txt"), FilingBytes(CleanFiling(3)));
}

TEST_F(Checkmod, MissingSupportFileStopsAndRemovesTheOldStatus) {
  WriteFile(cwd / "list.RST", kSuccess);
  fs::remove(prog / "SIGLAS.TAB");
  fs::create_directory(prog / "SIGLAS.TAB");  // a directory is no support file
  fs::remove(prog / "DELEG.TAB");
  EXPECT_EQ(Run({"/E:filing.txt", "/R:list.txt"}), 0);
  // Two support files are unusable, yet the key appears once. The listing was already settled, so
  // its old status file goes as well.
  EXPECT_EQ(ReadFile(cwd / "list.txt"), Line("WIN131"));
  EXPECT_FALSE(FileExists(cwd / "list.RST"));
  EXPECT_FALSE(FileExists(cwd / "FLAG.TXT"));
}

TEST_F(Checkmod, StopBeforeTheListingIsSettledKeepsTheOldStatus) {
  WriteFile(prog / "ERRORES.RST", kSuccess);
  // The name x.rst is refused before any listing is settled, so no status file belongs to this run
  // yet and the earlier one must stay.
  EXPECT_EQ(Run({"/E:filing.txt", "/R:x.rst"}), 0);
  EXPECT_EQ(ReadFile(prog / "ERRORES.RST"), kSuccess);
}

TEST_F(Checkmod, FallbacksForListingAndFlagFile) {
  // Neither file can be created, and neither failure is reported: the only key is 90006, for the
  // data file that does not exist.
  EXPECT_EQ(Run({"/E:bad.txt", "/R:/nonexistent/dir/list.txt", "/F:/nonexistent/dir/flag.txt"}), 1);
  EXPECT_EQ(DefaultListing(), Line("90006"));
  EXPECT_FALSE(FileExists(cwd / "FLAG.TXT"));
}

TEST_F(Checkmod, DataFileThatIsNotARegularFile) {
  // Opening a fifo for reading normally blocks until a writer comes, so a run that opened it
  // blindly would hang until the time limit in Run.
  ASSERT_EQ(mkfifo((cwd / "fifo").c_str(), 0600), 0);
  for (const char* name : {"fifo", "."}) {
    EXPECT_EQ(Run({std::string("/E:") + name}), 1);
    EXPECT_EQ(DefaultListing(), Line("90006"));
  }
}

TEST_F(Checkmod, PresenterRecordIsRefused) {
  std::string presenter(250, ' ');
  Put(presenter, 1, "0847");
  WriteFile(cwd / "p.txt", FilingBytes({presenter}));
  EXPECT_EQ(Run({"/E:p.txt"}), 1);
  EXPECT_EQ(DefaultListing(), Line("90028"));
}

TEST_F(Checkmod, MissingMessageFile) {
  fs::remove(prog / "ERROR847.TXT");
  // Without /E: the run has 90018 to report. With no message file a fixed text replaces it; with a
  // file that lacks the key, the key is listed with a general text.
  EXPECT_EQ(Run({"/R:list.txt"}), 0);
  EXPECT_EQ(DefaultListing(), "Error: No se pudo abrir el fichero ERROR847.TXT\r\n");
  WriteFile(prog / "ERROR847.TXT", "OTHER   text\r\n");
  EXPECT_EQ(Run({"/R:list.txt"}), 0);
  EXPECT_EQ(DefaultListing(), "        90018 Error Indefinido\r\n");
}

}  // namespace
