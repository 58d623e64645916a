// printmod printing a clean filing through CUPS: on the test queue by name
// (the PDF that cups-pdf writes is counted and measured, and its barcodes read
// back), the declaration id of the status file, and the ends of a run that
// finds no printer or cannot make its barcode.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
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
std::string AwaitPdf(const std::string& document, int seconds = 60) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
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

  // `wrapper`, when given, is a command line that runs the program.
  ProgramResult Run(const std::vector<std::string>& args, const std::vector<std::string>& env,
                    std::vector<std::string> wrapper = {}) const {
    std::vector<std::string> all = {"DISPLAY",
                                    "WAYLAND_DISPLAY",
                                    "QT_QPA_PLATFORM=offscreen",
                                    "LC_ALL=C.UTF-8",
                                    "XDG_RUNTIME_DIR=" + runtime.path(),
                                    "TMPDIR=" + tmp.path()};
    all.insert(all.end(), env.begin(), env.end());
    std::vector<std::string> expanded;
    for (const std::string& a : args) expanded.push_back(Expand(a));
    if (wrapper.empty()) return RunProgram(Program(), expanded, cwd.path(), 120, all);
    wrapper.push_back(Program());
    wrapper.insert(wrapper.end(), expanded.begin(), expanded.end());
    return RunProgram(wrapper[0], {wrapper.begin() + 1, wrapper.end()}, cwd.path(), 120, all);
  }

  TempDir runtime;
  TempDir tmp;  // the run's temporary files
};

// A document name no other run uses, so that its PDF can be told apart.
std::string UniqueDocument(const std::string& what) {
  static int counter = 0;
  return "form847-" + what + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

// Runs started together in one current directory, each with its own listing
// and flag file and its own filing: the barcodes of every copy a run prints
// carry that run's filing and id, whatever the others wrote in the meantime,
// and no run leaves a barcode source behind.
TEST(PrintmodPrints, RunsInOneDirectoryPrintTheirOwnFilings) {
  if (!TestQueueReady()) GTEST_SKIP() << NoTestQueueMessage();
  const struct {
    int runs;
    int rounds;
  } cases[] = {{2, 3}, {4, 2}};
  for (const auto& c : cases) {
    for (int round = 1; round <= c.rounds; ++round) {
      SCOPED_TRACE(std::to_string(c.runs) + " runs, round " + std::to_string(round));
      PrintSandbox box;
      struct Run {
        std::string name, document;
        std::vector<std::string> filing;
        int pagesPerCopy;
        ProgramResult result;
      };
      std::vector<Run> runs;
      for (int i = 0; i < c.runs; ++i) {
        const int recipients = 3 + 2 * i;  // a filing of its own for every run
        runs.push_back({"run" + std::to_string(i),
                        UniqueDocument("together"),
                        VariedFiling(recipients),
                        1 + (recipients + 3) / 4,
                        {}});
        WriteFile(box.cwd / (runs.back().document + ".txt"), FilingBytes(runs.back().filing));
      }
      std::vector<std::thread> threads;
      for (Run& run : runs)
        threads.emplace_back([&box, &run] {
          run.result = box.Run({"/E:" + run.document + ".txt", "/I:" + std::string(kTestQueue),
                                "/R:" + run.name + ".txt", "/F:" + run.name + ".flag"},
                               {});
        });
      for (std::thread& t : threads) t.join();

      for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        EXPECT_EQ(run.result.exitCode, 0);
        EXPECT_EQ(run.result.standardError, "");
        EXPECT_FALSE(FileExists(box.cwd / (run.name + ".txt"))) << ReadFile(box.cwd / (run.name + ".txt"));
        const std::string id = ReadFile(box.cwd / (run.name + ".RST"));
        ASSERT_TRUE(IsDeclarationId(id)) << id;
        const std::string pdf = AwaitPdf(run.document);
        ASSERT_FALSE(pdf.empty()) << "no PDF of " << run.document << " in " << TestQueueOutputDir();
        EXPECT_EQ(CopiesMismatch(pdf, 2 * run.pagesPerCopy, run.pagesPerCopy, ExpectedBarcodeSource(run.filing, id),
                                 box.runtime.path()),
                  "");
        fs::remove(pdf);
      }
      EXPECT_FALSE(FileExists(box.cwd / "F_PDF.Txt"));
    }
  }
}

// A cover file whose second line is 1 GB long (zero bytes, no line end):
// the job keeps no more of it than a line of a cover file, and prints.
TEST(PrintmodPrints, ALongCoverLineCostsNoMemory) {
  if (!TestQueueReady()) GTEST_SKIP() << NoTestQueueMessage();
#if defined(__SANITIZE_ADDRESS__)
  const long boundKb = 512 << 10;  // the sanitizer's own shadow and quarantine
#else
  const long boundKb = 64 << 10;
#endif
  PrintSandbox box;
  const std::string document = UniqueDocument("longcover");
  WriteFile(box.cwd / (document + ".txt"), FilingBytes(CleanFiling(5)));
  const std::string cover = box.cwd / "cover.txt";
  WriteFile(cover, CoverLine() + "\r\n");
  ASSERT_EQ(::truncate(cover.c_str(), off_t{1} << 30), 0);
  const std::string peak = box.tmp / "peak";
  const ProgramResult r =
      box.Run({"/E:" + document + ".txt", "/A:cover.txt", "/I:" + std::string(kTestQueue), "/R:list.txt"}, {},
              {"/usr/bin/time", "-f", "%M", "-o", peak});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_FALSE(FileExists(box.cwd / "list.txt")) << ReadFile(box.cwd / "list.txt");
  EXPECT_TRUE(IsDeclarationId(ReadFile(box.cwd / "list.RST")));
  const long peakKb = std::stol(ReadFile(peak));
  EXPECT_LT(peakKb, boundKb);
  fs::remove(peak);
  const std::string pdf = AwaitPdf(document);
  EXPECT_FALSE(pdf.empty()) << "no PDF of " << document;
  if (!pdf.empty()) fs::remove(pdf);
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

// The keys of a listing: the first word of each line that does not continue
// a message.
std::vector<std::string> KeysOfListing(const std::string& listing) {
  std::vector<std::string> keys;
  for (std::size_t at = 0; at < listing.size();) {
    const std::size_t end = std::min(listing.find('\n', at), listing.size());
    if (listing[at] != ' ' && listing[at] != '\r' && listing[at] != '\n')
      keys.push_back(listing.substr(at, listing.find_first_of(" \r\n", at) - at));
    at = end + 1;
  }
  return keys;
}

// True when no PDF of the document comes out of the queue: a job on it
// comes out within a few seconds.
bool NothingPrinted(const std::string& document) { return AwaitPdf(document, 4).empty(); }

// Jobs the queue holds or has held, finished ones too.
// The highest job id the queue has seen ("QUEUE-N" in lpstat's list), 0 for
// none. Ids only grow, whereas the list loses old jobs once the scheduler's
// history is full, and other tests cancel jobs of the same queue.
int LastJobOfQueue(const std::string& queue) {
  std::istringstream jobs(CommandOutput("lpstat -W all -o " + queue + " 2>/dev/null"));
  int last = 0;
  for (std::string word; jobs >> word;)
    if (word.starts_with(queue + "-")) last = std::max(last, std::atoi(word.c_str() + queue.size() + 1));
  return last;
}

// Without a printer that can print the form nothing prints, and the run says
// so: the listing keeps the key, no job reaches the queue, no status file
// claims a success and the job's PDF file is gone.
TEST(PrintmodPrints, NoPrinterLeavesNoSuccess) {
  // A CUPS server that does not exist: no queue, no default printer.
  const std::vector<std::string> noCups = {"CUPS_SERVER=/nonexistent/cups.sock", "PRINTER"};
  const struct {
    std::string name;
    std::vector<std::string> args;
    std::vector<std::string> env;
    std::string queue;  // the test queue the run needs, if any
    std::string key;
  } cases[] = {
      {"server gone, printer named", {"/I:" + std::string(kTestQueue)}, noCups, "", "90017"},
      {"server gone, default printer", {}, noCups, "", "IMPSIN"},
      {"queue set to Letter", {"/I:" + std::string(kLetterQueue)}, {}, std::string(kLetterQueue), "90002"},
      {"queue at 150 dpi", {"/I:" + std::string(kLowResolutionQueue)}, {}, std::string(kLowResolutionQueue), "90003"},
      {"queue printing landscape", {"/I:" + std::string(kLandscapeQueue)}, {}, std::string(kLandscapeQueue), "90004"},
      {"queue rejecting jobs", {"/I:" + std::string(kRejectingQueue)}, {}, std::string(kRejectingQueue), "90009"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const bool rejecting = c.queue == kRejectingQueue;
    if (!c.queue.empty() && !(rejecting ? TestQueueExists(c.queue) : TestQueueReady(c.queue))) {
      std::printf("skipped: %s\n", NoTestQueueMessage(c.queue).c_str());
      continue;
    }
    PrintSandbox box;
    const std::string document = UniqueDocument("refused");
    WriteFile(box.cwd / (document + ".txt"), FilingBytes(CleanFiling(2)));
    WriteFile(box.cwd / "list.RST", "an earlier run's status");
    std::vector<std::string> args = {"/E:" + document + ".txt", "/R:list.txt"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ProgramResult r = box.Run(args, c.env);
    EXPECT_EQ(r.exitCode, 0);
    const std::string listing = ReadFile(box.cwd / "list.txt");
    EXPECT_EQ(KeysOfListing(listing), std::vector<std::string>{c.key}) << listing;
    EXPECT_FALSE(FileExists(box.cwd / "list.RST"));
    EXPECT_FALSE(FileExists(box.cwd / "FLAG.TXT"));
    EXPECT_TRUE(fs::is_empty(box.tmp.path()));
    if (!c.queue.empty()) {
      EXPECT_TRUE(NothingPrinted(document));
    }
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

// A temporary directory that fills up while the job's PDF file is written
// (a small tmpfs, at several sizes): a status file exists only when a whole
// job was accepted, and then the PDF that comes out has all its pages; else
// the listing has a key and no job reached the queue. No temporary file stays.
TEST(PrintmodPrints, FullTemporaryDirectoryNeverEndsAsSuccess) {
  if (!TestQueueReady()) GTEST_SKIP() << NoTestQueueMessage();
  if (::getuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
  const std::string queue(kTestQueue);
  int accepted = 0, refused = 0;
  for (int kilobytes : {16, 64, 72, 80, 88, 96, 128, 256, 8192}) {
    SCOPED_TRACE(std::to_string(kilobytes) + " KB");
    PrintSandbox box;
    TempDir small;
    if (std::system(
            ("mount -t tmpfs -o size=" + std::to_string(kilobytes) + "k tmpfs '" + small.path() + "'").c_str()) != 0)
      GTEST_SKIP() << "cannot mount a tmpfs here";
    const std::string document = UniqueDocument("fulltmp");
    WriteFile(box.cwd / (document + ".txt"), FilingBytes(CleanFiling(1)));
    const ProgramResult r =
        box.Run({"/E:" + document + ".txt", "/I:" + queue, "/R:list.txt"}, {"TMPDIR=" + small.path()});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(fs::is_empty(small.path()));
    std::system(("umount '" + small.path() + "'").c_str());
    if (FileExists(box.cwd / "list.RST")) {
      ++accepted;
      EXPECT_TRUE(IsDeclarationId(ReadFile(box.cwd / "list.RST")));
      EXPECT_FALSE(FileExists(box.cwd / "list.txt")) << ReadFile(box.cwd / "list.txt");
      const std::string pdf = AwaitPdf(document);
      ASSERT_FALSE(pdf.empty()) << "no PDF of " << document;
      EXPECT_EQ(PdfInfo(pdf, "Pages:"), "4");
      fs::remove(pdf);
    } else {
      ++refused;
      EXPECT_FALSE(KeysOfListing(ReadFile(box.cwd / "list.txt")).empty());
      EXPECT_TRUE(NothingPrinted(document));
    }
  }
  // The sizes reach from too small to enough.
  EXPECT_GT(accepted, 0);
  EXPECT_GT(refused, 0);
}

// The interior sheet's background made about 1.4 MB long: the real one with
// many short lines added before its end record.
std::string LargeInteriorBackground(const std::string& real) {
  std::string wmf = real;
  constexpr std::size_t kPlaceable = 22;
  const std::string endRecord("\x03\0\0\0\0\0", 6);
  if (wmf.size() < kPlaceable + 18 || !wmf.ends_with(endRecord)) return {};
  wmf.resize(wmf.size() - endRecord.size());
  const auto word = [](int v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; };
  const auto record = [&](int function, int y, int x) {
    return word(5) + word(0) + word(function) + word(y) + word(x);
  };
  for (int i = 0; i < 70000; ++i) {
    const int x = 10 + i % 900, y = 1200 + (i / 900) % 600;
    wmf += record(0x0214, y, x) + record(0x0213, y, x + 3);  // MoveTo, LineTo
  }
  wmf += endRecord;
  const std::size_t words = (wmf.size() - kPlaceable) / 2;
  for (int i = 0; i < 4; ++i) wmf[kPlaceable + 6 + i] = static_cast<char>((words >> (8 * i)) & 0xFF);
  return wmf;
}

// Memory is that of one page, whatever the background and the page count:
// a large interior background, 25 recipients and three copies (24 pages).
TEST(PrintmodPrints, PeakMemoryStaysBoundedWithALargeBackground) {
  if (!TestQueueReady()) GTEST_SKIP() << NoTestQueueMessage();
  if (!FileExists("/usr/bin/time")) GTEST_SKIP() << "no /usr/bin/time";
#if defined(__SANITIZE_ADDRESS__)
  constexpr long kBoundKb = 1024 * 1024;  // the sanitizer's own memory comes on top
#else
  constexpr long kBoundKb = 200 * 1024;
#endif
  PrintSandbox box;
  const std::string background = LargeInteriorBackground(ReadFile(BuiltProgramDir() + "QF84702.WMF"));
  ASSERT_GT(background.size(), 1400000u);
  WriteFile(box.prog / "QF84702.WMF", background);
  const std::string document = UniqueDocument("memory");
  WriteFile(box.cwd / (document + ".txt"), FilingBytes(CleanFiling(25)));
  const std::string peak = box.cwd / "peak.txt";
  std::vector<std::string> env = {"DISPLAY",
                                  "WAYLAND_DISPLAY",
                                  "QT_QPA_PLATFORM=offscreen",
                                  "LC_ALL=C.UTF-8",
                                  "XDG_RUNTIME_DIR=" + box.runtime.path(),
                                  "TMPDIR=" + box.tmp.path()};
  const ProgramResult r = RunProgram("/usr/bin/time",
                                     {"-f", "%M", "-o", peak, box.Program(), "/E:" + document + ".txt",
                                      "/I:" + std::string(kTestQueue), "/C:S", "/R:list.txt"},
                                     box.cwd.path(), 240, env);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(IsDeclarationId(ReadFile(box.cwd / "list.RST"))) << ReadFile(box.cwd / "list.txt");
  const long kilobytes = std::atol(ReadFile(peak).c_str());
  EXPECT_GT(kilobytes, 0);
  EXPECT_LT(kilobytes, kBoundKb);
  const std::string pdf = AwaitPdf(document);
  ASSERT_FALSE(pdf.empty()) << "no PDF of " << document;
  EXPECT_EQ(PdfInfo(pdf, "Pages:"), "24");
  fs::remove(pdf);
}

// A font system without fonts (a fontconfig file that names no font
// directory): the print faces are missing, so nothing prints and the run
// says why, instead of printing black bars.
TEST(PrintmodPrints, NoPrintFacesNoPrint) {
  if (!TestQueueReady()) GTEST_SKIP() << NoTestQueueMessage();
  PrintSandbox box;
  TempDir fonts;
  WriteFile(fonts / "fonts.conf",
            "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
            "<fontconfig><cachedir>" +
                fonts.path() + "</cachedir></fontconfig>\n");
  const std::string document = UniqueDocument("nofonts");
  WriteFile(box.cwd / (document + ".txt"), FilingBytes(CleanFiling(1)));
  const std::string queue(kTestQueue);
  const ProgramResult r = box.Run({"/E:" + document + ".txt", "/I:" + queue, "/R:list.txt"},
                                  {"FONTCONFIG_FILE=" + (fonts / "fonts.conf"), "FONTCONFIG_PATH=" + fonts.path()});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(KeysOfListing(ReadFile(box.cwd / "list.txt")), std::vector<std::string>{"IMPLETR"});
  EXPECT_FALSE(FileExists(box.cwd / "list.RST"));
  EXPECT_TRUE(fs::is_empty(box.tmp.path()));
  EXPECT_TRUE(NothingPrinted(document));
}

// A stopped queue accepts the job and holds it: the filing went to the
// printer whole, as lp reports it, so the run is a printed one.
TEST(PrintmodPrints, AStoppedQueueHoldsTheJobAndTheRunIsPrinted) {
  if (!TestQueueExists(kHeldQueue)) GTEST_SKIP() << NoTestQueueMessage(kHeldQueue);
  const std::string queue(kHeldQueue);
  PrintSandbox box;
  const std::string document = UniqueDocument("held");
  WriteFile(box.cwd / (document + ".txt"), FilingBytes(CleanFiling(1)));
  const int lastBefore = LastJobOfQueue(queue);
  const ProgramResult r = box.Run({"/E:" + document + ".txt", "/I:" + queue, "/R:list.txt"}, {});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(IsDeclarationId(ReadFile(box.cwd / "list.RST"))) << ReadFile(box.cwd / "list.txt");
  EXPECT_GT(LastJobOfQueue(queue), lastBefore);  // the job is there
  EXPECT_TRUE(fs::is_empty(box.tmp.path()));
  CommandOutput("cancel -a " + queue + " 2>/dev/null");
}

}  // namespace
