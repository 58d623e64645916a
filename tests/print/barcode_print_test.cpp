// The barcode of printed copies, read back from Qt's PDF output by an outside
// decoder: page 1 of every copy carries the whole payload, which inflates to
// the barcode source rebuilt from the data file and the declaration id; no
// other page carries a symbol.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/print/print_job_fixture.h"
#include "tests/support/print_queue.h"
#include "tests/support/printed_barcode.h"

namespace {

struct Copies {
  int recipients;
  const char* extraCopy;
  int copies;
  int pagesPerCopy;
};

class BarcodeOnPaper : public ::testing::TestWithParam<Copies> {};

TEST_P(BarcodeOnPaper, PageOneOfEveryCopyDecodesToTheFiling) {
  const Copies c = GetParam();
  PrintJobFixture f;
  const std::string pdf = f.dir / "copies.pdf";
  f.host.printers.pdfPath = pdf;
  f.job.m_strExtraCopy = c.extraCopy;
  const std::vector<std::string> filing = VariedFiling(c.recipients);
  ASSERT_EQ(f.Print(filing), std::vector<std::string>{});

  const std::string id = f.job.m_state.m_szDeclarationId;
  ASSERT_TRUE(IsDeclarationId(id)) << id;
  const std::string source = ExpectedBarcodeSource(filing, id);
  EXPECT_EQ(ReadFile(f.dir / "F_PDF.Txt"), source);

  EXPECT_EQ(CopiesMismatch(pdf, c.copies * c.pagesPerCopy, c.pagesPerCopy, source, f.dir.path()), "");
}

// Five recipients: three pages a copy, three copies. The batch limit of 25
// recipients: a source of two blocks, its payload in two symbols.
INSTANTIATE_TEST_SUITE_P(Filings, BarcodeOnPaper, ::testing::Values(Copies{5, "S", 3, 3}, Copies{25, "N", 2, 8}),
                         [](const auto& info) { return std::to_string(info.param.recipients) + "Recipients"; });

}  // namespace
