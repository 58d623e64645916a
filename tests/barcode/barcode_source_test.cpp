// The barcode source file: each line of the data file, the declarant's with
// a fresh id, and the failures that leave no source to print from.
#include "print/barcode/barcode_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/text/declaration_id_scheme.h"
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

// One write of the barcode source, held by a file of the test's own.
struct SourceWrite {
  platform::CHeldFile held;
  std::string written;
  const char* operator()(const std::string& data, const std::string& source, declaration_id::IdBuffer& id) {
    return WriteBarcodeSource(data, source, "735", id, written, held);
  }
};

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
  g_nLastIdSeconds = 0;

  std::vector<std::string> records = CleanFiling(3);
  Put(records[0], 238, "XXXXXXXXXXXXX");  // columns 238-250 go blank
  TempDir dir;
  WriteFile(dir / "filing.txt", FilingBytes(records));
  declaration_id::IdBuffer id{};
  SourceWrite write;
  ASSERT_EQ(write(dir / "filing.txt", dir / "F_PDF.Txt", id), nullptr);

  const std::string source = ReadFile(dir / "F_PDF.Txt");
  EXPECT_EQ(source.size(), 4u * 252);
  EXPECT_EQ(write.written, source);
  const std::vector<std::string> lines = Lines(source);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(declaration_id::IdText(id), expectedId);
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
  Put(records[0], 123, first);
  TempDir dir;
  WriteFile(dir / "filing.txt", FilingBytes(records));
  declaration_id::IdBuffer id{};
  ASSERT_EQ(SourceWrite{}(dir / "filing.txt", dir / "F_PDF.Txt", id), nullptr);
  EXPECT_EQ(declaration_id::IdText(id), alternative);
  EXPECT_EQ(Lines(ReadFile(dir / "F_PDF.Txt"))[0].substr(107, 13), alternative);
}

TEST(BarcodeSource, EveryDeclarantGetsItsOwnId) {
  FixedIdClock clock(kMorning);
  std::vector<std::string> records = {PresenterRecord(), DeclarantRecord(1, 100000, 15000),
                                      RecipientRecord(100000, 15000), DeclarantRecord(1, 100000, 15000),
                                      RecipientRecord(100000, 15000)};
  Put(records[0], 238, "YYYYYYYYYYYYY");
  TempDir dir;
  WriteFile(dir / "filing.txt", FilingBytes(records));
  declaration_id::IdBuffer id{};
  ASSERT_EQ(SourceWrite{}(dir / "filing.txt", dir / "F_PDF.Txt", id), nullptr);
  const std::vector<std::string> lines = Lines(ReadFile(dir / "F_PDF.Txt"));
  ASSERT_EQ(lines.size(), 5u);
  std::string presenter = records[0];
  Put(presenter, 124, "P");
  Put(presenter, 238, std::string(13, ' '));
  EXPECT_EQ(lines[0], presenter);
  // Made in the same second, the second id has the repeat step added.
  EXPECT_NE(lines[1].substr(107, 13), lines[3].substr(107, 13));
  EXPECT_EQ(lines[3].substr(107, 13), declaration_id::IdText(id));
  EXPECT_EQ(g_nLastIdSeconds, 41600 + declaration_id::kRepeatStep);
}

TEST(BarcodeSource, FailuresLeaveNoSourceToPrintFrom) {
  FixedIdClock clock(kMorning);
  namespace fs = std::filesystem;
  {
    TempDir dir;
    declaration_id::IdBuffer id{};
    EXPECT_STREQ(SourceWrite{}(dir / "missing.txt", dir / "F_PDF.Txt", id), "90006");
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
    EXPECT_STREQ(SourceWrite{}(dir / "filing.txt", dir / "F_PDF.Txt", id), "ERRFPDF");
    EXPECT_EQ(ReadFile(dir / "kept.txt"), "kept");
  }
  {
    TempDir dir;
    WriteFile(dir / "filing.txt", FilingBytes(CleanFiling(1)));
    fs::create_directory(dir / "F_PDF.Txt");
    declaration_id::IdBuffer id{};
    EXPECT_STREQ(SourceWrite{}(dir / "filing.txt", dir / "F_PDF.Txt", id), "ERRFPDF");
  }
}

// The source is a file of this run's own: made anew in place of whatever
// regular file stood at its name (a hard link there loses only that name),
// and deleted at the end only while its name still names it.
TEST(BarcodeSource, TheRunsOwnFile) {
  FixedIdClock clock(kMorning);
  namespace fs = std::filesystem;
  const struct {
    std::string name;
    std::function<void(const fs::path& dir)> before;  // before the write
    std::function<void(const fs::path& dir)> after;   // between the write and the deletion
    std::string stays;                                // the name that keeps what it held before the deletion, if any
  } cases[] = {
      {"nothing in the way", [](const fs::path&) {}, [](const fs::path&) {}, ""},
      {"a hard link to another file in its place",
       [](const fs::path& dir) { fs::create_hard_link(dir / "kept.txt", dir / "F_PDF.Txt"); }, [](const fs::path&) {},
       ""},
      {"another run's source since", [](const fs::path&) {},
       [](const fs::path& dir) {
         fs::remove(dir / "F_PDF.Txt");
         WriteFile(dir / "F_PDF.Txt", "another run's source");
       },
       "F_PDF.Txt"},
      {"moved away since", [](const fs::path&) {},
       [](const fs::path& dir) { fs::rename(dir / "F_PDF.Txt", dir / "moved.txt"); }, "moved.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteFile(dir / "filing.txt", FilingBytes(CleanFiling(1)));
    WriteFile(dir / "kept.txt", "kept");
    c.before(dir.path());
    declaration_id::IdBuffer id{};
    SourceWrite write;
    ASSERT_EQ(write(dir / "filing.txt", dir / "F_PDF.Txt", id), nullptr);
    EXPECT_EQ(ReadFile(dir / "kept.txt"), "kept");
    EXPECT_EQ(ReadFile(dir / "F_PDF.Txt"), write.written);
    EXPECT_EQ(fs::hard_link_count(dir / "F_PDF.Txt"), 1u);
    EXPECT_TRUE(write.held.IsStillAtItsName());

    c.after(dir.path());
    const std::string standing = c.stays.empty() ? "" : ReadFile(dir / c.stays);
    write.held.DeleteIfStillOurs();
    EXPECT_FALSE(write.held.IsHeld());
    EXPECT_EQ(FileExists(dir / "F_PDF.Txt"), c.stays == "F_PDF.Txt");
    if (!c.stays.empty()) {
      EXPECT_EQ(ReadFile(dir / c.stays), standing);
    }
    EXPECT_EQ(ReadFile(dir / "kept.txt"), "kept");
  }
}

}  // namespace
