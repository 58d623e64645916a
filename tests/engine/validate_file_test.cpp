// The whole-file passes on small files, with a message file whose texts are
// the keys themselves, so the listing shows which findings came in which order,
// and the code tables that the build puts beside the programs.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/filing_engine.h"
#include "tests/support/filing_records.h"
#include "tests/support/key_messages.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_host.h"

namespace {

const std::vector<std::string> kKeys = {"90006",  "90011",  "90019",  "90022",  "90023",  "90027",  "90007",  "ERRTAM",
                                        "DAT001", "WIN117", "WIN118", "WIN120", "INDCM1", "10901C", "T2ST1",  "TIPERR",
                                        "T0ST1",  "T0ST1A", "T1ST2",  "IMPPER", "IMPRET", "TOTPER", "20010I", "01501",
                                        "01501C", "01603",  "01601",  "11309",  "11310",  "11001",  "24401",  "24501"};

class WholeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dir / "ERROR847.TXT", EchoMessages(kKeys));
    WriteFile(dir / "list.txt", "");
    for (const auto& entry : std::filesystem::directory_iterator(BuiltProgramDir()))
      if (entry.path().extension() == ".TAB")
        std::filesystem::copy_file(entry.path(), dir / entry.path().filename().string());
  }

  // Runs the validation on the bytes and answers the listing.
  std::string Validate(const std::string& bytes) {
    WriteFile(dir / "data.txt", bytes);
    WriteFile(dir / "list.txt", "");
    CFilingEngine engine(host);
    engine.m_strDataFile = dir / "data.txt";
    engine.m_strErrorFile = dir / "list.txt";
    engine.ValidateFile();
    engine.CloseListing();
    errors = engine.m_bErrors;
    return ReadFile(dir / "list.txt");
  }

  TempDir dir;
  TestHost host{dir.path()};
  bool errors = false;
};

const auto Line = EchoLine;

TEST_F(WholeFile, CleanFileReportsNothing) {
  EXPECT_EQ(Validate(FilingBytes(CleanFiling(3))), "");
  EXPECT_FALSE(errors);
}

TEST_F(WholeFile, FileLevelFaultsStopAtTheFirst) {
  const std::string clean = FilingBytes(CleanFiling(2));
  std::string shortLine = clean;
  shortLine.erase(2 * 252 + 10, 1);  // third line of 249 characters
  std::string tab = clean;
  tab[300] = '\t';
  std::string lfOnly;
  for (const std::string& r : CleanFiling(2)) lfOnly += r + "\n";
  const std::string midEof = clean.substr(0, 252) + "\x1A" + clean.substr(252);
  const struct {
    const char* name;
    std::string bytes;
    std::string key;
    // clang-format off
  } cases[] = {
      {"empty", "", "90027"},
      {"short third line", shortLine, "ERRTAM"},
      {"LF only", lfOnly, "ERRTAM"},
      {"tab", tab, "90022"},
      {"end-of-file byte inside", midEof, "90022"},
      {"one byte after the end-of-file byte", clean + "\x1A" + "x", "90022"},
      {"last record without line end", clean.substr(0, clean.size() - 2), "90023"},
      {"a stray CR LF pair", clean + "\r\n", "ERRTAM"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Validate(c.bytes), Line(c.key));
    EXPECT_TRUE(errors);
  }
  EXPECT_EQ(Validate(clean + "\x1A"), "");  // a final end-of-file byte is accepted
}

TEST_F(WholeFile, MissingOrNotRegularDataFile) {
  CFilingEngine engine(host);
  engine.m_strErrorFile = dir / "list.txt";
  for (const std::string& path : {dir / "missing.txt", dir.path(), std::string("/dev/zero")}) {
    WriteFile(dir / "list.txt", "");
    engine.m_strDataFile = path;
    engine.ValidateFile();
    engine.CloseListing();
    EXPECT_EQ(ReadFile(dir / "list.txt"), Line("90006")) << path;
  }
}

TEST_F(WholeFile, RecordOrder) {
  const std::string d = DeclarantRecord(1, 100000, 15000);
  const std::string r = RecipientRecord(100000, 15000);
  std::string otherSeries = d;
  Put(otherSeries, 108, "000");
  std::string presenter(250, ' ');
  Put(presenter, 1, "0847");
  std::string three = r;
  three[0] = '3';
  const struct {
    const char* name;
    std::vector<std::string> records;
    std::string key;
    // clang-format off
  } cases[] = {
      {"recipient first", {r, d, r}, "T2ST1"},
      {"declarant after declarant", {d, d, r}, "WIN120"},
      {"ends with a declarant", {d}, "T1ST2"},
      {"second declarant without presenter", {d, r, d, r}, "INDCM1"},
      {"other series", {otherSeries, r}, "10901C"},
      {"unknown type", {d, three}, "TIPERR"},
      {"presenter not first", {d, r, presenter}, "WIN117"},
      {"two presenters", {presenter, presenter}, "WIN118"},
      {"presenter without declarants", {presenter}, "T0ST1"},
      {"presenter with one declarant", {presenter, d, r}, "T0ST1A"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Validate(FilingBytes(c.records)), Line(c.key));
  }
}

TEST_F(WholeFile, BatchRoadRefusesPresentersAndLimitsRecipients) {
  host.batch = true;
  std::string presenter(250, ' ');
  Put(presenter, 1, "0847");
  EXPECT_EQ(Validate(FilingBytes({presenter})), Line("90019"));
  EXPECT_EQ(Validate(FilingBytes(CleanFiling(25))), "");
  EXPECT_EQ(Validate(FilingBytes(CleanFiling(26))), Line("90007"));
}

TEST_F(WholeFile, DeclarantTotalsAllowRoundingOf100) {
  auto filing = [](std::int64_t amount, std::int64_t withholding, int count) {
    std::vector<std::string> records = CleanFiling(2);
    records[0] = DeclarantRecord(count, amount, withholding);
    return FilingBytes(records);
  };
  EXPECT_EQ(Validate(filing(200100, 29900, 2)), "");
  EXPECT_EQ(Validate(filing(200101, 30000, 2)), Line("IMPPER"));
  EXPECT_EQ(Validate(filing(200000, 29899, 2)), Line("IMPRET"));
  EXPECT_EQ(Validate(filing(0, 0, 3)), Line("IMPPER") + Line("IMPRET") + Line("TOTPER"));
  // Negative amounts: the sign column of the recipients and of the declarant.
  std::vector<std::string> negative = {DeclarantRecord(1, -5000, 0), RecipientRecord(-5000, 0)};
  EXPECT_EQ(Validate(FilingBytes(negative)), "");
}

TEST_F(WholeFile, RecipientOfAnotherDeclarant) {
  std::vector<std::string> records = CleanFiling(2);
  Put(records[2], 9, "A11111111");
  // The header names the recipient (columns 18-26 and 36-75) and, in brackets,
  // the declarant's tax id as the recipient record holds it.
  EXPECT_EQ(Validate(FilingBytes(records)),
            "000003 12345678Z PEREZ MARTIN ANA                         (A11111111)\r\n"
            "        20010I m20010I\r\n");
}

// The record pass's findings come after those of the passes before it, and
// each record's header is written at its first finding whatever those passes
// reported about the same record.
TEST_F(WholeFile, RecordFindingsFollowTheTotalsWithTheirHeaders) {
  std::vector<std::string> records = CleanFiling(2);
  records[0] = DeclarantRecord(2, 0, 30000);  // the amounts' total is off
  Put(records[0], 121, "X");                  // field 10 takes "C" or a blank
  Put(records[1], 246, "XX");                 // fields 44 and 45 take digits
  const std::string& d = records[0];
  const std::string& r = records[1];
  EXPECT_EQ(Validate(FilingBytes(records)), Line("IMPPER") + "000001 " + d.substr(8, 9) + " " + d.substr(17, 40) +
                                                "\r\n" + EchoEntry("11001") + "000002 " + r.substr(17, 9) + " " +
                                                r.substr(35, 40) + " (" + r.substr(8, 9) + ")\r\n" +
                                                EchoEntry("24401") + EchoEntry("24501"));
}

}  // namespace

namespace {

// The listing is wrapped at 65 columns on the print program's command-line
// road and at 80 otherwise.
TEST(ReportWidth, FollowsTheHostsBatchSetting) {
  TempDir dir;
  const std::string text = std::string(70, 'a') + " " + std::string(9, 'b');
  WriteFile(dir / "ERROR847.TXT", "LONG    " + text + "\r\n");
  for (bool batch : {false, true}) {
    TestHost host(dir.path());
    host.batch = batch;
    WriteFile(dir / "list.txt", "");
    CFilingEngine engine(host);
    engine.m_strErrorFile = dir / "list.txt";
    engine.ReportError("LONG   ");
    engine.CloseListing();
    EXPECT_EQ(ReadFile(dir / "list.txt"), batch ? "LONG " + std::string(65, 'a') + "\r\n" + std::string(7, ' ') +
                                                      std::string(5, 'a') + " " + std::string(9, 'b') + "\r\n"
                                                : "LONG " + text + "\r\n");
  }
}

}  // namespace
