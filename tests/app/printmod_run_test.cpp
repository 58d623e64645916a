// printmod run as a program without a display: a temporary program directory
// holding a copy of the program and its support files, a separate current
// directory, no standard input and a time limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "tests/support/filing_records.h"
#include "tests/support/key_messages.h"
#include "tests/support/numeric_locale.h"
#include "tests/support/print_queue.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The long text shows the listing's wrap width: one line up to 80 columns,
// two lines at 65.
const std::string kLongText = std::string(40, 'a') + " " + std::string(29, 'b');

// In the tables below, Line calls joined with + give the exact order in which a run reports its
// keys: Line("WIN182") + Line("WIN200") fails if the two entries come the other way round.
const auto Line = EchoLine;

// What a message box writes to standard error without a display.
std::string Box(const std::string& utf8Text) {
  // The literal is split after \xB3 because a hex escape takes in as many hex digits as follow it,
  // and the "d" of "dulo" is one. Joined up, the escape would run on into the word. The second
  // \xB3 needs no split, since "n" is not a hex digit.
  return "M\xC3\xB3"
         "dulo de prevalidaci\xC3\xB3n: " +
         utf8Text + "\n";
}

// The cover file: a cover line that passes the cover check for the clean filing.
std::string CoverFile() { return CoverLine() + "\r\n"; }

// A program directory and a current directory for one run. Names starting
// with "P/" are in the program directory, all others in the current one.
class Sandbox : public ProgramSandbox {
 public:
  // Each sandbox starts with the same three files, and Prepare runs later, so a row can overwrite
  // or remove them. The keys listed here are the ones the shared tables expect; a row that reports
  // a further key needs its text added, as CoverFileChecks does with its own message file.
  Sandbox() : ProgramSandbox("printmod") {
    // Texts that show which key was reported; the real texts are tested apart.
    std::string messages = EchoMessages({"90006", "90018", "90019", "RESULT0", "RESULT1", "RESULT2", "WIN131", "WIN180",
                                         "WIN181", "WIN182", "WIN183", "WIN184", "WIN200", "ERRBAND", "ERRTAM"});
    // 90007 alone gets the long text, which is 40 + 1 + 29 = 70 characters. With the key and a
    // blank before it the entry takes 76 columns, so it stays whole at 80 but has to break at 65.
    messages += "90007   " + kLongText + "\r\n";
    WriteFile(prog / "ERROR847.TXT", messages);
    // CheckRun compares this file after the run with the same CleanFiling(3) expression, so the
    // two must change together.
    WriteFile(cwd / "filing.txt", FilingBytes(CleanFiling(3)));
    WriteFile(cwd / "cover.txt", CoverFile());
  }

  // Placeholders such as {P} and {C} are expanded in the arguments only, not in the environment
  // entries. The environment is taken by value, so adding the runtime folder does not alter the
  // caller's list, and kOffscreen can serve many runs.
  ProgramResult Run(const std::vector<std::string>& args, std::vector<std::string> env = {}) const {
    std::vector<std::string> expanded;
    for (const std::string& a : args) expanded.push_back(Expand(a));
    env.push_back("XDG_RUNTIME_DIR=" + runtime.path());
    return RunProgram(Program(), expanded, cwd.path(), 60, env);
  }

  // Being a member, the folder lives as long as the sandbox and is there for the whole run. Each
  // sandbox has its own, so the outcome does not depend on the runtime folder of the user who runs
  // the tests.
  TempDir runtime;
};

// One change to the sandbox before the program starts. The path follows the "P/" convention of
// Sandbox, and content matters for kFile only, so kDir and kRemove entries leave it out.
struct Prep {
  enum Kind { kFile, kDir, kRemove } kind;
  std::string path;
  std::string content = {};
};

// What one path must look like after the run. An empty string and nullopt are different demands:
// the first wants a file that exists, the second wants none.
struct Outcome {
  std::string path;
  std::optional<std::string> content;  // nullopt: the file must not exist
};

// One table row: the arguments, the changes made beforehand, and the results. CheckRun looks only
// at the paths listed in after, plus the two inputs and FLAG.TXT, so a file that matters to a row
// must be named there. standardError is compared whole; "" means that the run must stay silent.
struct RunCase {
  std::string name;
  std::vector<std::string> args;
  std::vector<Prep> before;
  std::vector<Outcome> after;
  std::string standardError;
};

// The locale is fixed as well as the platform because the program checks the numeric separators.
// Under the machine's own locale a row could end with one of the WIN18x keys that SeparatorChecks
// provokes on purpose.
const std::vector<std::string> kOffscreen = {"QT_QPA_PLATFORM=offscreen", "LC_ALL=C.UTF-8"};

// The steps are applied in the order given, and rows rely on it: to put a directory in place of
// P/SIGLAS.TAB, a row first lists kRemove and then kDir for the same path.
void Prepare(const Sandbox& box, const std::vector<Prep>& preps) {
  for (const Prep& p : preps) {
    switch (p.kind) {
      case Prep::kFile:
        WriteFile(box.Path(p.path), p.content);
        break;
      case Prep::kDir:
        // This makes a single level, so a nested directory needs one entry for each level, the
        // parent first.
        fs::create_directory(box.Path(p.path));
        break;
      case Prep::kRemove:
        // Removing a name that does not exist is no error here, so a misspelt path would leave the
        // support file in place and show up only as a wrong listing.
        fs::remove(box.Path(p.path));
        break;
    }
  }
}

// A run that ends in success prints the filing; its status file stays.
bool Prints(const RunCase& c) {
  // The row's own expectations decide: "out/listing.RST" with kPrintedId counts as printing, while
  // "list.RST" with an old status or with nullopt does not. A row that prints must therefore list
  // its status file, or it would run, and fail, on a machine without the test queue.
  return std::any_of(c.after.begin(), c.after.end(),
                     [](const Outcome& o) { return o.path.ends_with(".RST") && o.content == kPrintedId; });
}

// Runs one row in a fresh sandbox, so nothing a row leaves behind can reach the next. The checks
// are EXPECT rather than ASSERT, so one wrong file does not hide the state of the others, and the
// traces name the row and the path.
void CheckRun(const RunCase& c, std::vector<std::string> env) {
  SCOPED_TRACE(c.name);
  // GTEST_SKIP returns from this function only. The caller's loop goes on with the next row, so
  // rows that stop before printing are still checked when there is no queue, although the test as
  // a whole is then marked as skipped.
  if (Prints(c) && !TestQueueReady()) GTEST_SKIP() << c.name << ": " << NoTestQueueMessage();
  // Rows without /I: name no queue, so the test queue has to be the default for them to print
  // there.
  env.push_back(TestQueueAsDefault());
  Sandbox box;
  // This must come after the sandbox has written its standard files, since a row may replace them;
  // CoverFileChecks puts its own text in P/ERROR847.TXT this way.
  Prepare(box, c.before);
  ProgramResult r = box.Run(c.args, env);
  EXPECT_FALSE(r.timedOut);
  // The exit code is 0 for refused filings and bad options too. Success and failure are told apart
  // by the listing, the status file and standard error, which is why the rows have no field for
  // the code.
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.standardError, c.standardError);
  // Set when the row itself says what FLAG.TXT must hold, as in the rows that use it as the data
  // file. The name is compared exactly, so "out/flag.txt" does not switch off the check at the
  // end.
  bool flagListed = false;
  for (const Outcome& o : c.after) {
    SCOPED_TRACE(o.path);
    flagListed = flagListed || o.path == "FLAG.TXT";
    if (o.content) {
      EXPECT_TRUE(FileExists(box.Path(o.path)));
      const std::string content = ReadFile(box.Path(o.path));
      // The comparison goes through IsExpectedContent rather than ==, because a row may give
      // kPrintedId where the status file of a printed filing is expected. The actual text is added
      // to the failure message.
      EXPECT_TRUE(IsExpectedContent(content, *o.content)) << content;
    } else {
      EXPECT_FALSE(FileExists(box.Path(o.path)));
    }
  }
  // The inputs are only read, and the flag file never outlives a run.
  EXPECT_EQ(ReadFile(box.Path("filing.txt")), FilingBytes(CleanFiling(3)));
  // This also covers the rows that name an input as the listing or the flag file, such as
  // /R:cover.txt: the program has to notice the clash before it opens the file for writing.
  EXPECT_EQ(ReadFile(box.Path("cover.txt")), CoverFile());
  if (!flagListed) {
    // The test is for a regular file, not for mere existence: the row in which no flag file can be
    // created puts a directory called FLAG.TXT there, and that directory remains.
    EXPECT_FALSE(fs::is_regular_file(box.Path("FLAG.TXT")));
  }
}

class Printmod : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite, and changes the environment of the test process
  // itself, so the variables stay unset for whatever runs later in the same process.
  static void SetUpTestSuite() {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // Without this, a platform chosen in the developer's shell could reach the program, and
    // ChoosesTheOffscreenPlatformItself would pass without proving anything.
    unsetenv("QT_QPA_PLATFORM");
  }
};

// The bytes of filing.txt again, for rows that need the clean filing under another name such as
// FLAG.TXT or F_PDF.Txt. With substr(3) it loses its first three bytes, which is reported as
// ERRTAM.
const std::string kData = FilingBytes(CleanFiling(3));
// The 76-column entry broken at its blank: 6 + 40 = 46 columns on the first line, then seven
// blanks, one more blank and the 29 letters, 37 columns in all. At a width of 80 there would be no
// break, so this text pins the narrower width.
const std::string kWrapped65 =
    "90007 " + std::string(40, 'a') + "\r\n" + std::string(7, ' ') + " " + std::string(29, 'b') + "\r\n";

// The start-up: windows, the document word, the default listing.
TEST_F(Printmod, StartUp) {
  // Shared by the rows whose document word cannot be opened: the message box is their only report,
  // and no default listing may be left. Without /E: it is the reverse: 90018 goes to the default
  // listing with no message box, even if /R: names another file.
  const Outcome noListing{"P/ERRORES.TXT", std::nullopt};
  // clang-format off
  const RunCase cases[] = {
      {"no switch, no display", {}, {}, {{"P/ERRORES.TXT", Line("90018")}}, ""},
      {"/R: without /E:", {"/R:list.txt"}, {}, {{"P/ERRORES.TXT", Line("90018")}, {"list.txt", std::nullopt}}, ""},
      {"/I: without /E:", {"/i:queue"}, {}, {{"P/ERRORES.TXT", Line("90018")}}, ""},
      {"default listing cannot be created",
       {"/E:filing.txt"},
       {{Prep::kDir, "P/ERRORES.TXT"}},
       {{"P/ERRORES.RST", std::nullopt}},
       Box("Error, No se puede abrir el fichero de errores")},
      {"data file named like the default listing",
       {"/E:{P}ERRORES.TXT"},
       {{Prep::kFile, "P/ERRORES.TXT", "data"}},
       {{"P/ERRORES.TXT", "data"}},
       Box("Error, No se puede abrir el fichero de errores")},
      {"cover file named like the default listing",
       {"/E:filing.txt", "/A:{P}ERRORES.TXT"},
       {{Prep::kFile, "P/ERRORES.TXT", "cover"}},
       {{"P/ERRORES.TXT", "cover"}},
       Box("Error, No se puede abrir el fichero de errores")},
      {"document word that cannot be opened",
       {"/E:filing.txt", "missing.txt"},
       {},
       {noListing},
       Box("Error, No se puede abrir el fichero missing.txt")},
      {"document word that is a directory", {"/E:filing.txt", "."}, {}, {noListing},
       Box("Error, No se puede abrir el fichero .")},
      {"unquoted value with a blank", {"/E:my", "filing.txt"}, {}, {{"P/ERRORES.TXT", Line("90018")}}, ""},
      // The exit deletes only a barcode source the run itself made: this run
      // stopped before it wrote one, and another run's may still be in use.
      {"barcode source of an earlier run",
       {"/R:list.txt"},
       {{Prep::kFile, "F_PDF.Txt", "old"}},
       {{"F_PDF.Txt", "old"}},
       ""},
  };
  // clang-format on
  for (const RunCase& c : cases) CheckRun(c, kOffscreen);
}

// Runs that get through the set-up: the validation and the end of the run.
TEST_F(Printmod, BatchRoadRuns) {
  // 25 and 26 recipients stand on either side of the limit: the first filing prints, the second is
  // refused with 90007.
  const std::string cleanRecipients = FilingBytes(CleanFiling(25));
  const std::string tooMany = FilingBytes(CleanFiling(26));
  // A filing made of this one record, 250 blanks with "0847" put at position 1. It is expected to
  // give 90019 as its only entry, with no status file.
  std::string presenter(250, ' ');
  Put(presenter, 1, "0847");
  // clang-format off
  const RunCase cases[] = {
      {"clean, default listing",
       {"/E:filing.txt"},
       {},
       {{"P/ERRORES.TXT", std::nullopt}, {"P/ERRORES.RST", kPrintedId}},
       ""},
      {"an empty argument names no document",
       {"", "/E:filing.txt"},
       {},
       {{"P/ERRORES.TXT", std::nullopt}, {"P/ERRORES.RST", kPrintedId}},
       ""},
      {"clean, all seven switches",
       {"/E:filing.txt", "/R:out/listing.txt", "/I:" + std::string(kTestQueue), "/C:S", "/F:out/flag.txt", "/A:cover.txt",
        "/M:x"},
       {{Prep::kDir, "out"}},
       {{"out/listing.txt", std::nullopt},
        {"out/listing.RST", kPrintedId},
        {"out/flag.txt", std::nullopt},
        {"P/ERRORES.TXT", std::nullopt}},
       ""},
      {"findings stay, an old status goes",
       {"/E:bad.txt", "/R:list.txt"},
       {{Prep::kFile, "bad.txt", kData.substr(3)}, {Prep::kFile, "list.RST", "old"}},
       {{"list.txt", Line("ERRTAM")}, {"list.RST", std::nullopt}, {"P/ERRORES.TXT", std::nullopt}},
       ""},
      {"presenter record refused",
       {"/E:p.txt"},
       {{Prep::kFile, "p.txt", FilingBytes({presenter})}},
       {{"P/ERRORES.TXT", Line("90019")}, {"P/ERRORES.RST", std::nullopt}},
       ""},
      {"26 recipients, listing wrapped at 65",
       {"/E:many.txt"},
       {{Prep::kFile, "many.txt", tooMany}},
       {{"P/ERRORES.TXT", kWrapped65}},
       ""},
      {"25 recipients",
       {"/E:many.txt"},
       {{Prep::kFile, "many.txt", cleanRecipients}},
       {{"P/ERRORES.TXT", std::nullopt}, {"P/ERRORES.RST", kPrintedId}},
       ""},
      {"listing naming the data file",
       {"/E:filing.txt", "/R:{C}x/../filing.txt"},
       {},
       {{"P/ERRORES.TXT", Line("WIN182")}, {"P/ERRORES.RST", std::nullopt}},
       ""},
      {"listing in a missing directory",
       {"/E:filing.txt", "/R:nodir/list.txt"},
       {},
       {{"P/ERRORES.TXT", std::nullopt}, {"P/ERRORES.RST", kPrintedId}},
       Box("Error, No se puede crear el fichero de errores, se usar\xC3\xA1 el fichero ERRORES.TXT")},
      {"empty listing value", {"/E:filing.txt", "/R:"}, {}, {{"P/ERRORES.RST", kPrintedId}}, ""},
      {"listing without extension in a dotted directory",
       {"/E:filing.txt", "/R:out.d/list"},
       {{Prep::kDir, "out.d"}},
       {{"out.d/list", std::nullopt}, {"out.d/list.RST", kPrintedId}, {"out.RST", std::nullopt}},
       ""},
      {"/C:\"S\" and /C:n pass",
       {"/E:filing.txt", "/C:\"S\"", "/R:a.txt"},
       {},
       {{"a.RST", kPrintedId}},
       ""},
      {"lower-case copy value", {"/E:filing.txt", "/c:n", "/R:a.txt"}, {}, {{"a.RST", kPrintedId}}, ""},
      {"flag file in a missing directory",
       {"/E:filing.txt", "/F:nodir/flag.txt"},
       {},
       {{"P/ERRORES.RST", kPrintedId}},
       ""},
  };
  // clang-format on
  for (const RunCase& c : cases) CheckRun(c, kOffscreen);
}

// Runs that stop: the key, the listing it went to, and what became of the
// status file.
TEST_F(Printmod, BatchRoadStops) {
  // Marks a status file left by an earlier run, and shows how far a run got. A bad option such as
  // /C:X stops it early and the old file stays; later stops, such as WIN131 or WIN200, remove it.
  // When list.RST is itself the data file, it must stay as it was.
  const std::string old = "old status";
  // clang-format off
  const RunCase cases[] = {
      {"/R: ending in .RST",
       {"/E:filing.txt", "/R:list.rst"},
       {},
       {{"P/ERRORES.TXT", Line("RESULT0")}, {"list.rst", std::nullopt}},
       ""},
      {"unclosed quote and .RST",
       {"/E:filing.txt", "/R:\"list.rst"},
       {},
       {{"P/ERRORES.TXT", Line("90018") + Line("RESULT0")}},
       ""},
      {"every option is checked",
       {"/E:filing.txt", "/R:x.RST", "/C:Q", "/M:\"m"},
       {},
       {{"P/ERRORES.TXT", Line("RESULT0") + Line("90018") + Line("90018")}},
       ""},
      {"copy value with a trailing quote",
       {"/E:filing.txt", "/C:S\""},
       {},
       {{"P/ERRORES.TXT", Line("90018") + Line("90018")}},
       ""},
      {"stop before the status file keeps an old one",
       {"/E:filing.txt", "/C:X"},
       {{Prep::kFile, "P/ERRORES.RST", old}},
       {{"P/ERRORES.TXT", Line("90018")}, {"P/ERRORES.RST", old}},
       ""},
      {"flag file is the status file: the old status goes",
       {"/E:filing.txt", "/R:list.txt", "/F:list.RST"},
       {{Prep::kFile, "list.RST", old}},
       {{"list.txt", Line("RESULT1")}, {"list.RST", std::nullopt}},
       ""},
      {"data file is the status file",
       {"/E:list.RST", "/R:list.txt"},
       {{Prep::kFile, "list.RST", old}},
       {{"list.txt", Line("RESULT1")}, {"list.RST", old}},
       ""},
      {"status file cannot be created",
       {"/E:filing.txt", "/R:list.txt"},
       {{Prep::kDir, "list.RST"}},
       {{"list.txt", Line("RESULT2")}},
       ""},
      {"listing is the data file and a cover is named",
       {"/E:filing.txt", "/R:filing.txt", "/A:cover.txt"},
       {},
       {{"P/ERRORES.TXT", Line("WIN182") + Line("WIN200")}, {"P/ERRORES.RST", std::nullopt}},
       ""},
      {"data, listing and cover all one file",
       {"/E:filing.txt", "/R:filing.txt", "/A:filing.txt"},
       {},
       {{"P/ERRORES.TXT", Line("WIN182") + Line("WIN200") + Line("WIN200") + Line("WIN200")}},
       ""},
      {"listing is the cover file",
       {"/E:filing.txt", "/R:cover.txt", "/A:cover.txt"},
       {{Prep::kFile, "P/ERRORES.RST", old}},
       {{"P/ERRORES.TXT", Line("WIN200")}, {"P/ERRORES.RST", std::nullopt}},
       ""},
      {"cover is the data file", {"/E:filing.txt", "/A:./filing.txt"}, {}, {{"P/ERRORES.TXT", Line("WIN200")}}, ""},
      {"flag file is the data file",
       {"/E:filing.txt", "/R:list.txt", "/F:filing.txt"},
       {{Prep::kFile, "list.RST", old}},
       {{"list.txt", Line("WIN200")}, {"list.RST", std::nullopt}},
       ""},
      {"flag file is the default listing",
       {"/E:filing.txt", "/F:{P}ERRORES.TXT"},
       {},
       {{"P/ERRORES.TXT", Line("WIN200")}, {"P/ERRORES.RST", std::nullopt}},
       ""},
      {"default flag file is the data file",
       {"/E:FLAG.TXT"},
       {{Prep::kFile, "FLAG.TXT", kData}},
       {{"FLAG.TXT", kData}, {"P/ERRORES.TXT", Line("WIN200")}},
       ""},
      {"fallback flag file is the data file",
       {"/E:FLAG.TXT", "/F:nodir/flag.txt"},
       {{Prep::kFile, "FLAG.TXT", kData}},
       {{"FLAG.TXT", kData}, {"P/ERRORES.TXT", Line("WIN200")}, {"P/ERRORES.RST", std::nullopt}},
       ""},
      {"data file named like the barcode source",
       {"/E:F_PDF.Txt"},
       {{Prep::kFile, "F_PDF.Txt", kData}},
       {{"F_PDF.Txt", kData}, {"P/ERRORES.TXT", Line("WIN200")}},
       ""},
      {"data file named like the barcode source, early stop",
       {"/E:F_PDF.Txt", "/C:X"},
       {{Prep::kFile, "F_PDF.Txt", kData}},
       {{"F_PDF.Txt", kData}, {"P/ERRORES.TXT", Line("90018")}},
       ""},
      {"one support file missing",
       {"/E:filing.txt", "/R:list.txt"},
       {{Prep::kRemove, "P/SIGLAS.TAB"}, {Prep::kFile, "list.RST", old}},
       {{"list.txt", Line("WIN131")}, {"list.RST", std::nullopt}},
       ""},
      {"support files that are directories count as missing",
       {"/E:filing.txt"},
       {{Prep::kRemove, "P/SIGLAS.TAB"}, {Prep::kDir, "P/SIGLAS.TAB"}, {Prep::kRemove, "P/ERROR847.TXT"},
        {Prep::kDir, "P/ERROR847.TXT"}},
       {{"P/ERRORES.TXT", "Error: No se pudo abrir el fichero ERROR847.TXT\r\n"
                          "Error: No se pudo abrir el fichero ERROR847.TXT\r\n"}},
       ""},
      {"three support files missing",
       {"/E:filing.txt"},
       {{Prep::kRemove, "P/SIGLAS.TAB"}, {Prep::kRemove, "P/DELEG.TAB"}, {Prep::kRemove, "P/ADMON.TAB"}},
       {{"P/ERRORES.TXT", Line("WIN131") + Line("WIN131") + Line("WIN131")}, {"P/ERRORES.RST", std::nullopt}},
       ""},
      {"no flag file can be created",
       {"/E:filing.txt", "/F:nodir/flag.txt"},
       {{Prep::kDir, "FLAG.TXT"}},
       {{"P/ERRORES.TXT", Line("ERRBAND")}, {"P/ERRORES.RST", std::nullopt}},
       ""},
  };
  // clang-format on
  for (const RunCase& c : cases) CheckRun(c, kOffscreen);
}

// The environment here leaves out QT_QPA_PLATFORM, and the fixture has unset it together with both
// display variables, so the run can print only if the program picks a platform that needs no
// display.
TEST_F(Printmod, ChoosesTheOffscreenPlatformItself) {
  CheckRun({"clean", {"/E:filing.txt"}, {}, {{"P/ERRORES.RST", kPrintedId}}, ""}, {"LC_ALL=C.UTF-8"});
}

// Locales compiled for the test: the C locale with other numeric conventions.
class PrintmodLocales : public Printmod {
 protected:
  // A static function of the same name hides the one in the base class, so the base version has to
  // be called here, or the display variables would stay set for this suite.
  static void SetUpTestSuite() {
    Printmod::SetUpTestSuite();
    s_dir = new TempDir;
    // The first locale that cannot be built ends the set-up with s_ready still false, so the test
    // is skipped rather than failed on a machine without a working localedef.
    for (const auto& [name, decimal, thousands] : kLocales)
      if (!CompileNumericLocale(s_dir->path(), name, decimal, thousands)) return;
    s_ready = true;
  }
  // The directory has to outlast every run that reads locales from it, so it is freed here and not
  // at the end of a test. This also runs after a set-up that gave up early.
  static void TearDownTestSuite() {
    delete s_dir;
    s_dir = nullptr;
  }

  // clang-format off
  static constexpr std::tuple<const char*, const char*, const char*> kLocales[] = {
      {"comma", "<U002C>", "<U002E>"},   // decimal ",", thousands "."
      {"equal", "<U002C>", "<U002C>"},
      {"blank", "<U002C>", "<U0020>"},
      {"nbsp", "<U002C>", "<U00A0>"},    // two bytes in UTF-8
      {"arabic", "<U066B>", "<U002E>"},  // two-byte decimal separator
  };
  // clang-format on
  static inline TempDir* s_dir = nullptr;
  // Becomes true only once all the locales in kLocales are built; s_dir alone does not show that,
  // as it is set before the first one is compiled.
  static inline bool s_ready = false;
};

// Only the comma locale, with two different one-byte separators, gets through to printing. The
// rows for equal and two-byte thousands separators also name a listing with /R:, and show that the
// key goes to the default listing while list.txt is not even created.
TEST_F(PrintmodLocales, SeparatorChecks) {
  if (!s_ready) GTEST_SKIP() << "localedef cannot build the test locales";
  const struct {
    // A name from kLocales without its encoding; ".UTF-8" is added when LC_ALL is built, and
    // LOCPATH sends the C library to the directory compiled for the suite.
    const char* locale;
    RunCase run;
    // clang-format off
  } cases[] = {
      {"comma", {"comma decimal", {"/E:filing.txt"}, {}, {{"P/ERRORES.TXT", std::nullopt}, {"P/ERRORES.RST", kPrintedId}}, ""}},
      {"equal",
       {"equal separators", {"/E:filing.txt", "/R:list.txt"}, {},
        {{"P/ERRORES.TXT", Line("WIN180")}, {"list.txt", std::nullopt}}, ""}},
      {"blank", {"blank thousands", {"/E:filing.txt"}, {}, {{"P/ERRORES.TXT", Line("WIN181")}}, ""}},
      {"nbsp",
       {"two-byte thousands", {"/E:filing.txt", "/R:list.txt"}, {},
        {{"P/ERRORES.TXT", Line("WIN184")}, {"list.txt", std::nullopt}, {"P/ERRORES.RST", std::nullopt}}, ""}},
      {"arabic", {"two-byte decimal", {"/E:filing.txt"}, {}, {{"P/ERRORES.TXT", Line("WIN183")}}, ""}},
  };
  // clang-format on
  for (const auto& c : cases)
    // The fonts of the printed pages take their language from FC_LANG, not from
    // these locales, whose names are no language tags.
    CheckRun(c.run, {"QT_QPA_PLATFORM=offscreen", "LOCPATH=" + s_dir->path(),
                     "LC_ALL=" + std::string(c.locale) + ".UTF-8", "FC_LANG=en"});
}

}  // namespace

// The "/A:" cover line is checked after the file-level passes; its findings
// are file entries and end the run before the record pass.
TEST_F(Printmod, CoverFileChecks) {
  // This text replaces the sandbox's message file as a whole, so it has to hold each key the rows
  // below expect, including 90008 for a cover file that is missing.
  std::string messages = EchoMessages({"90008", "ERRTAMA", "TIPERRA", "FECERRA"});
  messages += "EJERRA  " + kLongText + "\r\n";
  std::vector<std::string> records = CleanFiling(3);
  Put(records[2], 78, "Z");  // a recipient finding that only the record pass reports
  // Starts from a cover line that passes and spoils three separate places, so that one run must
  // report three findings, in the order TIPERRA, EJERRA, FECERRA.
  std::string badCover = CoverFile();
  Put(badCover, 1, "2");
  Put(badCover, 5, "2004");
  // The slash comes directly before "0" in ASCII, so the last of the eight characters is only just
  // outside the range of digits.
  Put(badCover, 69, "2006011/");
  // Each row gets all four files, whichever it uses. The name missing.txt must stay out of this
  // list, because one row depends on its absence.
  const std::vector<Prep> prepared = {{Prep::kFile, "P/ERROR847.TXT", messages},
                                      {Prep::kFile, "record-finding.txt", FilingBytes(records)},
                                      {Prep::kFile, "bad-cover.txt", badCover},
                                      {Prep::kFile, "empty-cover.txt", ""}};
  // The same break as in kWrapped65 for a six-letter key: 7 + 40 = 47 columns, then 37. On one
  // line it would take 77, so a cover finding that was wrapped at 80 instead of 65 would show up
  // here.
  const std::string wrapped =
      "EJERRA " + std::string(40, 'a') + "\r\n" + std::string(7, ' ') + " " + std::string(29, 'b') + "\r\n";
  // clang-format off
  const RunCase cases[] = {
      {"cover findings, each a file entry",
       {"/E:record-finding.txt", "/A:bad-cover.txt", "/R:list.txt"},
       prepared,
       {{"list.txt", Line("TIPERRA") + wrapped + Line("FECERRA")}, {"list.RST", std::nullopt}},
       ""},
      {"missing cover file",
       {"/E:filing.txt", "/A:missing.txt"},
       prepared,
       {{"P/ERRORES.TXT", Line("90008")}, {"P/ERRORES.RST", std::nullopt}},
       ""},
      {"empty cover file",
       {"/E:filing.txt", "/A:empty-cover.txt"},
       prepared,
       {{"P/ERRORES.TXT", Line("ERRTAMA")}, {"P/ERRORES.RST", std::nullopt}},
       ""},
  };
  // clang-format on
  for (const RunCase& c : cases) CheckRun(c, kOffscreen);
}
