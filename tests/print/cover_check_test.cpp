// The cover check as the validation run meets it: one clean cover line and
// one change of it per case, each with the keys it must give, in order.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "print/print_view.h"
#include "tests/print/qt_application.h"
#include "tests/support/filing_records.h"
#include "tests/support/key_messages.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_host.h"

namespace {

// SetUp writes the message file from this list, so a key that a new case expects belongs here too.
// The case with every field wrong gives 14 of the 18: 90008, ERRTAMA, NIFINCO and ADMUGGE need
// cases of their own.
const std::vector<std::string> kCoverKeys = {"90008",   "ERRTAMA", "NIFINCO", "TIPERRA", "MODERRA", "EJERRA",
                                             "ADMERRA", "ADMUGGE", "SIGLERA", "VIALFAA", "NUMNUA",  "MUNALFA",
                                             "PROVERA", "CODNUMA", "FECERRA", "FIRALFA", "CARALFA", "CLIALFA"};

// The clean cover line of every case, dated 15 February 2006.
std::string CleanCover() { return CoverLine("20060215"); }

// Changes are applied in the order given. Together they must leave the line at its 151 characters,
// since any other length is answered with ERRTAMA alone.
std::string With(std::vector<std::pair<std::size_t, std::string>> changes) {
  std::string line = CleanCover();
  for (const auto& [column, text] : changes) Put(line, column, text);
  return line;
}

// Compared with the whole listing, so a missing, extra or reordered key fails the case. No keys
// give an empty text, the listing of a clean run.
std::string Listed(const std::vector<std::string>& keys) {
  std::string listing;
  for (const std::string& key : keys) listing += EchoLine(key);
  return listing;
}

class CoverCheck : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { TestApplication(); }

  void SetUp() override {
    WriteFile(dir / "ERROR847.TXT", EchoMessages(kCoverKeys));
    // The tables are copied because the row added to ADMON.TAB below must change this test's copy,
    // not the built program's own table.
    for (const auto& entry : std::filesystem::directory_iterator(BuiltProgramDir()))
      if (entry.path().extension() == ".TAB")
        std::filesystem::copy_file(entry.path(), dir / entry.path().filename().string());
    // A known administration whose code the cover line may not carry.
    WriteFile(dir / "ADMON.TAB", ReadFile(dir / "ADMON.TAB") + "28850UNIDAD CENTRAL\r\n");
    // The records are clean, so whatever is listed comes from the cover line unless a test
    // rewrites this file.
    WriteFile(dir / "data.txt", FilingBytes(CleanFiling(1)));
    host.batch = true;
  }

  // Validates the data file with the named cover file; answers the listing.
  std::string Validate(const std::string& coverFile) {
    // Emptied before each run, since several tests validate more than once and compare the listing
    // of the last run only.
    WriteFile(dir / "list.txt", "");
    CPrintVw view(host, nullptr);
    view.m_strDataFile = dir / "data.txt";
    view.m_strErrorFile = dir / "list.txt";
    view.m_strCoverFile = coverFile;
    view.ValidateFile();
    // The listing is closed before it is read back below, so that the text read is complete.
    view.CloseListing();
    // Holds on every path, also when the cover file was refused or the check was skipped.
    EXPECT_FALSE(view.m_fileCover.IsOpen());
    // Copied out because the view ends with this call; both members describe the latest run only.
    errors = view.m_bErrors;
    coverData = view.m_strCoverData;
    return ReadFile(dir / "list.txt");
  }

  std::string ValidateCover(const std::string& bytes) {
    WriteFile(dir / "cover.txt", bytes);
    return Validate(dir / "cover.txt");
  }

  // Must stay declared ahead of host, whose initialiser takes its path: members are built in order
  // of declaration.
  TempDir dir;
  TestHost host{dir.path()};
  bool errors = false;
  std::string coverData;
};

// One change may span several fields. In the last case the text put at column 62 gives province 99
// at 62, 2800A at 64, the date 2006021A at 69 and the signer from 77. The cases also fix which
// finding hides another: a foreign tax id is listed alone, and behind a wrong type a date out of
// range goes unlisted while a malformed one does not.
TEST_F(CoverCheck, KeysOfEachCoverLine) {
  const std::string blank30(30, ' ');
  const struct {
    const char* name;
    std::string line;
    std::vector<std::string> keys;
    // clang-format off
  } cases[] = {
      {"clean", CleanCover(), {}},
      {"150 characters", CleanCover().substr(0, 150), {"ERRTAMA"}},
      {"152 characters", CleanCover() + "X", {"ERRTAMA"}},
      {"other tax id, wrong type too", With({{1, "2"}, {9, "A58818501"}}), {"NIFINCO"}},
      {"wrong type and year", With({{1, "2"}, {5, "2004"}}), {"TIPERRA", "EJERRA"}},
      {"850 of a known administration", With({{18, "28850"}}), {"ADMUGGE"}},
      {"950 of an unknown administration", With({{18, "28950"}}), {"ADMERRA", "ADMUGGE"}},
      {"unknown delegation", With({{18, "99850"}}), {"ADMERRA"}},
      {"blank street type", With({{23, "  "}}), {}},
      {"province 98", With({{62, "98"}}), {"PROVERA"}},
      {"no date", With({{69, "00000000"}}), {}},
      {"29 February of a leap year", With({{69, "20080229"}}), {}},
      {"last day of 2005", With({{69, "20051231"}}), {"FECERRA"}},
      {"first day of 2051", With({{69, "20510101"}}), {"FECERRA"}},
      {"30 February", With({{69, "20060230"}}), {"FECERRA"}},
      {"letter in the date", With({{69, "2006021A"}}), {"FECERRA"}},
      {"slash in the date", With({{69, "2006011/"}}), {"FECERRA"}},
      {"date of 2005 behind a wrong type", With({{1, "2"}, {69, "20051231"}}), {"TIPERRA"}},
      {"slash in the date behind a wrong type", With({{1, "2"}, {69, "2006011/"}}), {"TIPERRA", "FECERRA"}},
      {"blank signer", With({{77, blank30}}), {}},
      {"signer of one word", With({{77, "GARCIA" + std::string(24, ' ')}}), {"FIRALFA"}},
      {"every field wrong",
       With({{1, "2"},
             {2, "848"},
             {5, "2004"},
             {18, "28699ZZmayor"},
             {45, "0001AMADRID1"},
             {62, "992800A2006021AG4RCIA LOPEZ"},
             {107, "director"},
             {132, "CONTACTO#"}}),
       {"TIPERRA", "MODERRA", "EJERRA", "ADMERRA", "SIGLERA", "VIALFAA", "NUMNUA", "MUNALFA", "PROVERA", "CODNUMA",
        "FECERRA", "FIRALFA", "CARALFA", "CLIALFA"}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The second line shows that only the first is checked, and that its length counts without the
    // line end.
    EXPECT_EQ(ValidateCover(c.line + "\r\n" + "second line\r\n"), Listed(c.keys));
    EXPECT_EQ(errors, !c.keys.empty());
    EXPECT_EQ(coverData, c.line);  // kept for the interior sheets
  }
}

TEST_F(CoverCheck, CoverFileThatCannotBeRead) {
  EXPECT_EQ(ValidateCover(""), Listed({"ERRTAMA"}));  // an empty file is a line of length 0
  EXPECT_EQ(Validate(dir / "missing.txt"), Listed({"90008"}));
  std::filesystem::create_directory(dir / "folder");
  EXPECT_EQ(Validate(dir / "folder"), Listed({"90008"}));
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);  // no writer: must not wait for one
  EXPECT_EQ(Validate(dir / "fifo"), Listed({"90008"}));
  EXPECT_TRUE(errors);
}

// The data file keeps its bad record through both runs. The first lists the cover's key alone, the
// second reports the record, which proves that the cover finding was what held it back.
TEST_F(CoverCheck, FindingsEndTheRunBeforeTheRecords) {
  std::vector<std::string> records = CleanFiling(1);
  Put(records[1], 78, "Z");  // a key letter no table holds
  WriteFile(dir / "data.txt", FilingBytes(records));
  EXPECT_EQ(ValidateCover(With({{1, "2"}}) + "\r\n"), Listed({"TIPERRA"}));
  // A clean cover lets the record pass run.
  const std::string listing = ValidateCover(CleanCover() + "\r\n");
  EXPECT_NE(listing.find("20901C"), std::string::npos) << listing;
}

// The three characters of this cover would give ERRTAMA if they were checked, so an empty listing
// means that the check was skipped: first for want of a file name, then because of the host.
TEST_F(CoverCheck, NoCheckWithoutCoverFileOrForALenientHost) {
  WriteFile(dir / "cover.txt", "bad");
  EXPECT_EQ(Validate(""), "");
  host.lenient = true;
  EXPECT_EQ(Validate(dir / "cover.txt"), "");
  EXPECT_FALSE(errors);
}

}  // namespace
