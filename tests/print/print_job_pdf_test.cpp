// The print job on Qt's PDF output, A4 at 600 dots per inch, with the form
// backgrounds the build draws: the pages, the banners and the field values
// as a reader of the PDF finds them.
#include <gtest/gtest.h>

#include <QMarginsF>
#include <cstdio>
#include <filesystem>

#include "platform/qt_print/qt_print_dc.h"
#include "platform/qt_print/qt_printer_source.h"
#include "tests/print/print_job_fixture.h"
#include "tests/print/qt_application.h"
#include "tests/support/filing_records.h"
#include "tests/support/run_program.h"

namespace {

namespace fs = std::filesystem;

// One printer that writes a PDF file.
class PdfPrinter : public platform::gdi::PrinterSource {
 public:
  explicit PdfPrinter(std::string path) : m_path(std::move(path)) {}

  bool FindByName(const std::string&, platform::gdi::PrinterInfo*) override { return false; }
  // The only way to this printer, as the lookup by name and the dialog both answer false. The
  // device mode is read from a printer made just like the one CreateDC will use, so what the job
  // learns about paper and resolution matches what it prints on.
  bool FindDefault(platform::gdi::PrinterInfo* info) override {
    info->deviceName = "PDF";
    info->portName = m_path;
    info->devMode = platform::qt_print::DeviceModeOf(*Make());
    return true;
  }
  bool ChooseInDialog(platform::gdi::PrinterInfo*) override { return false; }
  // Makes a second printer on the same path; the one made in FindDefault was dropped after its
  // settings were read.
  std::unique_ptr<platform::gdi::DeviceContext> CreateDC(const platform::gdi::PrinterInfo&) override {
    return std::make_unique<platform::qt_print::QtPrintDC>(Make());
  }

 private:
  // A4 with a margin of 5 mm: 6780 printable lines, in the 600 dpi band.
  std::unique_ptr<QPrinter> Make() const {
    auto printer = platform::qt_print::MakePdfPrinter(m_path, 600);
    printer->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    return printer;
  }

  std::string m_path;
};

// The text of one page, as UTF-8.
std::string PageText(const std::string& pdf, int page) {
  const std::string n = std::to_string(page);
  // The same number as first and last page limits the output to one page, and the lone dash sends
  // it to standard output. The layout option keeps texts that stand side by side on one line.
  return CommandOutput("pdftotext -layout -f " + n + " -l " + n + " '" + pdf + "' - 2>/dev/null");
}

TEST(PrintJobPdf, PagesBannersAndValues) {
  TestApplication();
  if (CommandOutput("command -v pdftotext pdfinfo").empty()) GTEST_SKIP() << "poppler-utils are not installed";
  PrintJobFixture f;
  // The fixture has already written its small frames under these names, hence overwrite_existing.
  for (const char* background : {"QF84701.WMF", "QF84702.WMF"})
    fs::copy_file(BuiltProgramDir() + background, f.dir / background, fs::copy_options::overwrite_existing);
  const std::string pdf = f.dir / "filing.pdf";
  PdfPrinter printer(pdf);
  // Must be set before Print, because the job asks the host for its printers while it runs.
  f.host.otherPrinters = &printer;

  std::vector<std::string> filing = CleanFiling(5);
  // The trailing blanks cover the rest of the old name in the record. Record 0 is the declarant's,
  // so index 5 is the fifth recipient.
  Put(filing[5], 36, "ULTIMO PERCEPTOR                        ");
  ASSERT_TRUE(f.Print(filing).empty());
  EXPECT_EQ(f.job.m_nDpi, 600);
  const std::string id = f.job.m_state.m_szDeclarationId;
  // Searching for an empty string succeeds on any text, so the checks for the id below would prove
  // nothing without this.
  ASSERT_EQ(id.size(), 13u);

  const std::string info = CommandOutput("pdfinfo '" + pdf + "' 2>/dev/null");
  // Five recipients at four to a sheet need two interior sheets. With the summary that makes 3
  // pages, and two copies make 6.
  EXPECT_NE(info.find("Pages:           6\n"), std::string::npos) << info;
  EXPECT_NE(info.find("(A4)"), std::string::npos) << info;

  // The totals cover the whole filing: 5 times 1.000,00 and 5 times 150,00.
  const std::string summary = PageText(pdf, 1);
  for (const char* text : {"Hoja-resumen. Ejemplar para la Administraci\xC3\xB3n", "B12345674", "EMPRESA DE PRUEBAS SA",
                           "5.000,00", "750,00", "Modelo 847"})
    EXPECT_NE(summary.find(text), std::string::npos) << text << " not on page 1:\n" << summary;
  EXPECT_NE(summary.find(id), std::string::npos) << id << " not on page 1";

  // The first interior sheet sums its own four recipients, 4 times 1.000,00 and 4 times 150,00,
  // and not the whole filing.
  const std::string firstInterior = PageText(pdf, 2);
  for (const char* text :
       {"Hoja interior. Ejemplar para la Administraci\xC3\xB3n", "PEREZ MARTIN ANA", "1.000,00", "4.000,00", "600,00"})
    EXPECT_NE(firstInterior.find(text), std::string::npos) << text << " not on page 2:\n" << firstInterior;
  EXPECT_NE(firstInterior.find(id), std::string::npos) << id << " not on page 2";

  // Page 6 is the last sheet of the second copy and holds the fifth recipient alone.
  const std::string lastInterior = PageText(pdf, 6);
  for (const char* text : {"Hoja interior. Ejemplar para el interesado", "ULTIMO PERCEPTOR"})
    EXPECT_NE(lastInterior.find(text), std::string::npos) << text << " not on page 6:\n" << lastInterior;
  // The other name would appear here if blocks of the previous sheet were carried over into the
  // unused ones.
  EXPECT_EQ(lastInterior.find("PEREZ MARTIN ANA"), std::string::npos);
  // The PDF lies in the fixture's temporary directory, so this variable names a place to keep a
  // copy for looking at.
  if (const char* keep = std::getenv("FORM847_KEEP_PDF"))
    fs::copy_file(pdf, keep, fs::copy_options::overwrite_existing);
}

}  // namespace
