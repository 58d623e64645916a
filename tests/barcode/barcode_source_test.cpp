// The barcode source file: each line of the data file, the declarant's with
// a fresh id, and the failures that leave no source to print from.
#include "print/barcode_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/declaration_id_scheme.h"
#include "tests/support/filing_records.h"
#include "tests/support/fixed_id_clock.h"
#include "tests/support/temp_dir.h"

namespace {

// Runs WriteBarcodeSource on small filings in a temporary directory and compares the file it
// writes with the input, column by column. The clock is held at one second, so MakeId can work out
// beforehand the id that the declarant's line must receive. Making an id also changes
// g_nLastIdSeconds, which the next id depends on; a test that computes an expected id therefore
// sets it back to 0 before the real call. The last test covers the failures and what they leave on
// disk.
constexpr std::int64_t kMorning = 1100000000;  // second 41600 of its UTC day

// Uses the program, year digit and tax id that the written declarant is expected to have. It
// leaves its seconds value in g_nLastIdSeconds, so a second call in the same second would give
// another id.
std::string MakeId(std::int32_t offset) {
  declaration_id::IdBuffer id;
  MakeDeclarationId("735", '5', "B12345674", id, offset);
  return std::string(declaration_id::IdText(id));
}

// Splits at CR LF and drops a tail that lacks one, so text without any line end gives an empty
// list.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) break;
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

TEST(BarcodeSource, DeclarantAndRecipients) {
  FixedIdClock clock(kMorning);
  const std::string expectedId = MakeId(0);
  // Without this the call below would find second 41600 already used and add the repeat step, and
  // the id would differ from expectedId.
  g_nLastIdSeconds = 0;

  std::vector<std::string> records = CleanFiling(3);
  Put(records[0], 238, "XXXXXXXXXXXXX");  // columns 238-250 go blank
  TempDir dir;
  WriteFile(dir / "filing.txt", FilingBytes(records));
  declaration_id::IdBuffer id{};
  ASSERT_EQ(WriteBarcodeSource(dir / "filing.txt", dir / "F_PDF.Txt", "735", id), nullptr);

  const std::string source = ReadFile(dir / "F_PDF.Txt");
  EXPECT_EQ(source.size(), 4u * 252);
  const std::vector<std::string> lines = Lines(source);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(declaration_id::IdText(id), expectedId);
  // The expected line is the input with three changes: the id from column 108, "P" in column 58
  // and blanks from column 238. Comparing whole lines also catches a change in any other column.
  std::string declarant = records[0];
  Put(declarant, 108, expectedId);
  Put(declarant, 58, "P");
  Put(declarant, 238, std::string(13, ' '));
  EXPECT_EQ(lines[0], declarant);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(lines[i], records[i]) << "recipient " << i;
}

TEST(BarcodeSource, PreviousIdEqualToTheNewOneGetsTheAlternativeOffset) {
  FixedIdClock clock(kMorning);
  const std::string first = MakeId(0);
  g_nLastIdSeconds = 0;
  const std::string alternative = MakeId(declaration_id::kAlternativeOffset);
  g_nLastIdSeconds = 0;
  ASSERT_NE(first, alternative);

  std::vector<std::string> records = CleanFiling(1);
  Put(records[0], 122, "S");
  // The filing names as its previous declaration the very id that the fixed clock would produce
  // now, which forces the second choice.
  Put(records[0], 123, first);
  TempDir dir;
  WriteFile(dir / "filing.txt", FilingBytes(records));
  declaration_id::IdBuffer id{};
  ASSERT_EQ(WriteBarcodeSource(dir / "filing.txt", dir / "F_PDF.Txt", "735", id), nullptr);
  EXPECT_EQ(declaration_id::IdText(id), alternative);
  // Put counts columns from 1 and substr from 0, so column 108 is offset 107.
  EXPECT_EQ(Lines(ReadFile(dir / "F_PDF.Txt"))[0].substr(107, 13), alternative);
}

// The presenter's line keeps its place and gets "P" in column 124 and the blanks, but no id. The
// two declarants are identical on input, so a difference in columns 108-120 can come only from the
// new ids.
TEST(BarcodeSource, EveryDeclarantGetsItsOwnId) {
  FixedIdClock clock(kMorning);
  std::vector<std::string> records = {PresenterRecord(), DeclarantRecord(1, 100000, 15000),
                                      RecipientRecord(100000, 15000), DeclarantRecord(1, 100000, 15000),
                                      RecipientRecord(100000, 15000)};
  Put(records[0], 238, "YYYYYYYYYYYYY");
  TempDir dir;
  WriteFile(dir / "filing.txt", FilingBytes(records));
  declaration_id::IdBuffer id{};
  ASSERT_EQ(WriteBarcodeSource(dir / "filing.txt", dir / "F_PDF.Txt", "735", id), nullptr);
  const std::vector<std::string> lines = Lines(ReadFile(dir / "F_PDF.Txt"));
  ASSERT_EQ(lines.size(), 5u);
  std::string presenter = records[0];
  Put(presenter, 124, "P");
  Put(presenter, 238, std::string(13, ' '));
  EXPECT_EQ(lines[0], presenter);
  // Made in the same second, the second id has the repeat step added.
  EXPECT_NE(lines[1].substr(107, 13), lines[3].substr(107, 13));
  // With several declarants, the id handed back is that of the last one.
  EXPECT_EQ(lines[3].substr(107, 13), declaration_id::IdText(id));
  EXPECT_EQ(g_nLastIdSeconds, 41600 + declaration_id::kRepeatStep);
}

// A missing data file is reported as 90006 after the output was already created, so an empty file
// remains. When the output itself cannot be opened, because a link or a directory stands in its
// place, the key is ERRFPDF.
TEST(BarcodeSource, FailuresLeaveNoSourceToPrintFrom) {
  FixedIdClock clock(kMorning);
  namespace fs = std::filesystem;
  {
    TempDir dir;
    declaration_id::IdBuffer id{};
    EXPECT_STREQ(WriteBarcodeSource(dir / "missing.txt", dir / "F_PDF.Txt", "735", id), "90006");
    EXPECT_TRUE(FileExists(dir / "F_PDF.Txt"));
    EXPECT_EQ(ReadFile(dir / "F_PDF.Txt"), "");
  }
  {
    // A link in the source's place is not followed; its target stays.
    TempDir dir;
    WriteFile(dir / "filing.txt", FilingBytes(CleanFiling(1)));
    WriteFile(dir / "kept.txt", "kept");
    fs::create_symlink(dir / "kept.txt", dir / "F_PDF.Txt");
    declaration_id::IdBuffer id{};
    EXPECT_STREQ(WriteBarcodeSource(dir / "filing.txt", dir / "F_PDF.Txt", "735", id), "ERRFPDF");
    EXPECT_EQ(ReadFile(dir / "kept.txt"), "kept");
  }
  {
    TempDir dir;
    WriteFile(dir / "filing.txt", FilingBytes(CleanFiling(1)));
    fs::create_directory(dir / "F_PDF.Txt");
    declaration_id::IdBuffer id{};
    EXPECT_STREQ(WriteBarcodeSource(dir / "filing.txt", dir / "F_PDF.Txt", "735", id), "ERRFPDF");
  }
}

}  // namespace
