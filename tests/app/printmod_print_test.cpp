// printmod printing a clean filing through CUPS: on the test queue by name
// (the PDF that cups-pdf writes is counted and measured, and its barcodes read
// back), the declaration id of the status file, and the ends of a run that
// finds no printer or cannot make its barcode.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "tests/support/filing_records.h"
#include "tests/support/numeric_locale.h"
#include "tests/support/print_queue.h"
#include "tests/support/printed_barcode.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The value of one line of pdfinfo's answer ("Pages:", "Page size:").
std::string PdfInfo(const std::string& pdf, const std::string& key) {
  const std::string info = CommandOutput("pdfinfo '" + pdf + "' 2>/dev/null");
  const std::size_t at = info.find("\n" + key);
  if (at == std::string::npos) return {};
  const std::size_t from = info.find_first_not_of(' ', at + key.size() + 1);
  return info.substr(from, info.find('\n', from) - from);
}

// The PDF that cups-pdf makes of the document, once it is complete; empty
// when none comes within the time.
std::string AwaitPdf(const std::string& document) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(TestQueueOutputDir(), error)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(document) && name.ends_with(".pdf") && !PdfInfo(entry.path(), "Pages:").empty())
        return entry.path();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return {};
}

class PrintSandbox : public ProgramSandbox {
 public:
  PrintSandbox() : ProgramSandbox("printmod") {
    fs::copy_file(BuiltProgramDir() + "ERROR847.TXT", prog / "ERROR847.TXT");
  }

  ProgramResult Run(const std::vector<std::string>& args, const std::vector<std::string>& env) const {
    std::vector<std::string> all = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=offscreen", "LC_ALL=C.UTF-8",
                                    "XDG_RUNTIME_DIR=" + runtime.path(), "TMPDIR=" + tmp.path()};
    all.insert(all.end(), env.begin(), env.end());
    std::vector<std::string> expanded;
    for (const std::string& a : args) expanded.push_back(Expand(a));
    return RunProgram(Program(), expanded, cwd.path(), 120, all);
  }

  TempDir runtime;
  TempDir tmp;  // the run's temporary files
};

// A document name no other run uses, so that its PDF can be told apart.
std::string UniqueDocument(const std::string& what) {
  static int counter = 0;
  return "form847-" + what + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

TEST(PrintmodPrints, EveryCopyOnTheQueueByName) {
  if (!TestQueueReady()) GTEST_SKIP() << NoTestQueueMessage();
  const struct {
    int recipients;
    std::string copy;
    int pages;
  } cases[] = {{25, "S", 3 * 8}, {5, "N", 2 * 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.recipients);
    PrintSandbox box;
    const std::string document = UniqueDocument("copies");
    WriteFile(box.cwd / (document + ".txt"), FilingBytes(CleanFiling(c.recipients)));
    // The queue is named in another case than its own: it is found all the same.
    std::string queue(kTestQueue);
    for (char& ch : queue)
      if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    const ProgramResult r = box.Run({"/E:" + document + ".txt", "/I:" + queue, "/C:" + c.copy, "/R:list.txt"}, {});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.standardError, "");
    EXPECT_FALSE(FileExists(box.cwd / "list.txt"));
    EXPECT_TRUE(FileExists(box.cwd / "list.RST"));

    const std::string pdf = AwaitPdf(document);
    ASSERT_FALSE(pdf.empty()) << "no PDF of " << document << " in " << TestQueueOutputDir();
    EXPECT_EQ(PdfInfo(pdf, "Pages:"), std::to_string(c.pages));
    EXPECT_NE(PdfInfo(pdf, "Page size:").find("(A4)"), std::string::npos) << PdfInfo(pdf, "Page size:");
    fs::remove(pdf);
  }
}

// Without a printer that can print the form nothing prints, and the run says
// so: the listing keeps the key and no status file claims a success.
TEST(PrintmodPrints, NoPrinterLeavesNoSuccess) {
  // A CUPS server that does not exist: no queue, no default printer.
  const std::vector<std::string> noCups = {"CUPS_SERVER=/nonexistent/cups.sock", "PRINTER"};
  const std::string letterQueue(kLetterQueue);
  const struct {
    std::string name;
    std::vector<std::string> args;
    std::vector<std::string> env;
    std::string queue;  // the test queue the run needs, if any
    std::string key;
  } cases[] = {
      {"named printer missing", {"/E:filing.txt", "/I:NO_SUCH_QUEUE", "/R:list.txt"}, noCups, "", "90017"},
      {"no default printer", {"/E:filing.txt", "/R:list.txt"}, noCups, "", "IMPSIN"},
      {"queue set to Letter", {"/E:filing.txt", "/I:" + letterQueue, "/R:list.txt"}, {}, letterQueue, "90002"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.queue.empty() && !TestQueueReady(c.queue)) {
      std::printf("skipped: %s\n", NoTestQueueMessage(c.queue).c_str());
      continue;
    }
    PrintSandbox box;
    WriteFile(box.cwd / "filing.txt", FilingBytes(CleanFiling(2)));
    WriteFile(box.cwd / "list.RST", "an earlier run's status");
    const ProgramResult r = box.Run(c.args, c.env);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(ReadFile(box.cwd / "list.txt").substr(0, c.key.size() + 1), c.key + " ");
    EXPECT_FALSE(FileExists(box.cwd / "list.RST"));
    EXPECT_FALSE(FileExists(box.cwd / "FLAG.TXT"));
  }
}

TEST(PrintmodPrints, EveryCopyCarriesTheFilingInItsBarcode) {
  if (!TestQueueReady()) GTEST_SKIP() << NoTestQueueMessage();
  // A user whose numeric locale has a decimal comma gets the same copies.
  TempDir locales;
  std::vector<std::vector<std::string>> userLocales = {{}};
  if (CompileNumericLocale(locales.path(), "comma", "<U002C>", "<U002E>"))
    userLocales.push_back({"LOCPATH=" + locales.path(), "LC_ALL=comma.UTF-8", "FC_LANG=en"});
  std::string id;
  for (const std::vector<std::string>& env : userLocales) {
    SCOPED_TRACE(env.empty() ? "C locale" : "decimal comma locale");
    PrintSandbox box;
    const std::string document = UniqueDocument("barcode");
    const std::vector<std::string> filing = VariedFiling(25);
    WriteFile(box.cwd / (document + ".txt"), FilingBytes(filing));
    const ProgramResult r =
        box.Run({"/E:" + document + ".txt", "/I:" + std::string(kTestQueue), "/C:S", "/R:list.txt"}, env);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.standardError, "");
    EXPECT_FALSE(FileExists(box.cwd / "list.txt")) << ReadFile(box.cwd / "list.txt");
    EXPECT_FALSE(FileExists(box.cwd / "F_PDF.Txt"));  // deleted at the exit
    EXPECT_TRUE(fs::is_empty(box.tmp.path()));        // every symbol file deleted
    id = ReadFile(box.cwd / "list.RST");
    ASSERT_TRUE(IsDeclarationId(id)) << id;
    const std::string source = ExpectedBarcodeSource(filing, id);

    const std::string pdf = AwaitPdf(document);
    ASSERT_FALSE(pdf.empty()) << "no PDF of " << document << " in " << TestQueueOutputDir();
    EXPECT_EQ(CopiesMismatch(pdf, 3 * 8, 8, source, box.runtime.path()), "");
    fs::remove(pdf);
  }

  // The printed id comes back as the previous declaration's id of a
  // substitutive declaration: both programs accept it, and refuse it with
  // another check digit.
  const char wrong = id[12] == '9' ? '0' : static_cast<char>(id[12] + 1);
  TempDir runtime;
  for (const std::string& previous : {id, id.substr(0, 12) + wrong}) {
    std::vector<std::string> substitutive = CleanFiling(2);
    Put(substitutive[0], 122, "S");
    Put(substitutive[0], 123, previous);
    for (const std::string program : {"checkmod", "printmod"}) {
      SCOPED_TRACE(program + " with " + previous);
      ProgramSandbox again(program);
      fs::copy_file(BuiltProgramDir() + "ERROR847.TXT", again.prog / "ERROR847.TXT");
      WriteFile(again.cwd / "filing.txt", FilingBytes(substitutive));
      // printmod names a printer that is not there: after a clean validation
      // the print job's key is the only one.
      RunProgram(again.Program(), {"/E:filing.txt", "/R:list.txt", "/I:NO_SUCH_QUEUE"}, again.cwd.path(), 60,
                 {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=offscreen", "LC_ALL=C.UTF-8",
                  "XDG_RUNTIME_DIR=" + runtime.path()});
      const std::string listing = ReadFile(again.cwd / "list.txt");
      if (previous != id)
        EXPECT_NE(listing.find("11202B"), std::string::npos) << listing;
      else if (program == "checkmod")
        EXPECT_EQ(ReadFile(again.cwd / "list.RST"), "Validaci\xF3n realizada satisfactoriamente") << listing;
      else
        EXPECT_TRUE(listing.starts_with("90017 ") && listing.find('\n') == listing.size() - 1) << listing;
    }
  }
}

// A temporary directory that is missing: the job's PDF file cannot be made,
// so the document does not start, and no status file claims the filing was
// printed.
TEST(PrintmodPrints, NoTemporaryFileNoSuccess) {
  if (!TestQueueReady()) GTEST_SKIP() << NoTestQueueMessage();
  PrintSandbox box;
  const std::string document = UniqueDocument("notmp");
  WriteFile(box.cwd / (document + ".txt"), FilingBytes(CleanFiling(1)));
  box.Run({"/E:" + document + ".txt", "/I:" + std::string(kTestQueue), "/R:list.txt"},
          {"TMPDIR=" + (box.tmp / "missing")});
  const std::string listing = ReadFile(box.cwd / "list.txt");
  EXPECT_TRUE(listing.starts_with("90009 ")) << listing;
  EXPECT_FALSE(FileExists(box.cwd / "list.RST"));
  EXPECT_FALSE(FileExists(box.cwd / "F_PDF.Txt"));
}

}  // namespace
