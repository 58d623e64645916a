// The barcode of printed copies, read back from Qt's PDF output by an outside
// decoder: page 1 of every copy carries the whole payload, which inflates to
// the barcode source rebuilt from the data file and the declaration id; no
// other page carries a symbol.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/declaration_id_scheme.h"
#include "engine/check_util.h"
#include "tests/print/print_job_fixture.h"
#include "tests/support/barcode_reader.h"
#include "tests/support/filing_records.h"
#include "tests/support/payload_reader.h"

namespace {

// Page `page` of the PDF as a grey image, at a resolution at which a module
// of the symbols is more than two and a half pixels wide.
std::optional<GreyImage> RenderPage(const std::string& pdf, int page, const std::string& dir) {
  const std::string base = dir + "page";
  const std::string command = "pdftoppm -gray -r 400 -singlefile -f " + std::to_string(page) + " -l " +
                              std::to_string(page) + " '" + pdf + "' '" + base + "'";
  if (std::system(command.c_str()) != 0) return std::nullopt;
  return ReadPgm(base + ".pgm");
}

// The barcode source as the data file and the id give it: the declarant
// record with the id in columns 108-120, "P" in column 58 and blanks in
// columns 238-250; every line with CR LF.
std::string ExpectedSource(std::vector<std::string> records, const std::string& id) {
  std::string source;
  for (std::string& r : records) {
    if (r[0] == '1') {
      Put(r, 108, id);
      Put(r, 58, "P");
      Put(r, 238, std::string(13, ' '));
    }
    source += r + "\r\n";
  }
  return source;
}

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
  std::vector<std::string> filing = CleanFiling(c.recipients);
  // Names that repeat nothing, so that the compressed source is as large as
  // a real filing's.
  std::uint32_t x = 847;
  for (std::size_t i = 1; i < filing.size(); ++i) {
    std::string name(40, ' ');
    for (char& ch : name) {
      x = x * 1103515245u + 12345u;
      ch = static_cast<char>('A' + (x >> 16) % 26);
    }
    Put(filing[i], 36, name);
  }
  ASSERT_EQ(f.Print(filing), std::vector<std::string>{});

  const std::string id = f.job.m_state.m_szDeclarationId;
  ASSERT_EQ(id.size(), 13u);
  EXPECT_EQ(id.substr(0, 4), "7355");
  EXPECT_EQ(id[12] - '0', declaration_id::CheckValue(RemainderOfDigits(id.substr(0, 12))));
  const std::string source = ExpectedSource(filing, id);
  EXPECT_EQ(ReadFile(f.dir / "F_PDF.Txt"), source);

  std::string firstPayload;
  for (int page = 1; page <= c.copies * c.pagesPerCopy; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const std::optional<GreyImage> image = RenderPage(pdf, page, f.dir.path());
    ASSERT_TRUE(image);
    const std::vector<ReadSymbol> symbols = ReadPdf417Symbols(*image);
    if ((page - 1) % c.pagesPerCopy != 0) {
      EXPECT_TRUE(symbols.empty());
      continue;
    }
    const std::optional<std::string> payload = JoinSequence(symbols);
    ASSERT_TRUE(payload) << symbols.size() << " symbols read";
    if (firstPayload.empty()) firstPayload = *payload;
    EXPECT_EQ(*payload, firstPayload);

    const std::optional<ParsedPayload> parsed = ParsePayload(*payload);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->prefix, "84720051E1");
    EXPECT_EQ(std::stoul(parsed->totalText), payload->size());
    EXPECT_EQ(parsed->nif, "B12345674");
    EXPECT_EQ(std::stoul(parsed->countText), (source.size() + 4095) / 4096);
    EXPECT_EQ(parsed->blocks.size(), (source.size() + 4095) / 4096);
    EXPECT_EQ(InflateAll(*parsed), source);
  }
}

// Five recipients: three pages a copy, three copies. The batch limit of 25
// recipients: a source of two blocks, its payload in two symbols.
INSTANTIATE_TEST_SUITE_P(Filings, BarcodeOnPaper,
                         ::testing::Values(Copies{5, "S", 3, 3}, Copies{25, "N", 2, 8}),
                         [](const auto& info) { return std::to_string(info.param.recipients) + "Recipients"; });

}  // namespace
