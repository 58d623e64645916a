// printmod printing a clean filing through CUPS: on the test queue by name
// (the PDF that cups-pdf writes is counted and measured), and the ends of a
// run that finds no printer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "tests/support/filing_records.h"
#include "tests/support/print_queue.h"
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
                                    "XDG_RUNTIME_DIR=" + runtime.path()};
    all.insert(all.end(), env.begin(), env.end());
    std::vector<std::string> expanded;
    for (const std::string& a : args) expanded.push_back(Expand(a));
    return RunProgram(Program(), expanded, cwd.path(), 120, all);
  }

  TempDir runtime;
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

// Without a printer nothing prints, and the run says so: the listing keeps
// the key and no status file claims a success.
TEST(PrintmodPrints, NoPrinterLeavesNoSuccess) {
  // A CUPS server that does not exist: no queue, no default printer.
  const std::vector<std::string> noCups = {"CUPS_SERVER=/nonexistent/cups.sock", "PRINTER"};
  const struct {
    std::string name;
    std::vector<std::string> args;
    std::string key;
  } cases[] = {
      {"named printer missing", {"/E:filing.txt", "/I:NO_SUCH_QUEUE", "/R:list.txt"}, "90017"},
      {"no default printer", {"/E:filing.txt", "/R:list.txt"}, "IMPSIN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PrintSandbox box;
    WriteFile(box.cwd / "filing.txt", FilingBytes(CleanFiling(2)));
    WriteFile(box.cwd / "list.RST", "an earlier run's status");
    const ProgramResult r = box.Run(c.args, noCups);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(ReadFile(box.cwd / "list.txt").substr(0, c.key.size() + 1), c.key + " ");
    EXPECT_FALSE(FileExists(box.cwd / "list.RST"));
    EXPECT_FALSE(FileExists(box.cwd / "FLAG.TXT"));
  }
}

}  // namespace
