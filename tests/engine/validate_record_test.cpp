// The per-record check: the order of the keys of one record, the header once
// per record, the lenient fields and the cross-field keys. Runs with the code
// tables and the message file that the build puts beside the programs.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/filing_engine.h"
#include "engine/checks/record_check_set.h"
#include "tests/support/filing_records.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_host.h"

namespace {

using Keys = std::vector<std::string>;

class ValidateRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    // The files are copied so that a test can overwrite ERROR847.TXT in its own directory and
    // leave the built one alone.
    for (const auto& entry : std::filesystem::directory_iterator(BuiltProgramDir())) {
      const std::string name = entry.path().filename().string();
      if (entry.path().extension() == ".TAB" || name == "ERROR847.TXT")
        std::filesystem::copy_file(entry.path(), dir / name);
    }
    WriteFile(dir / "list.txt", "");
    engine.m_strErrorFile = dir / "list.txt";
    engine.m_szDeclarantNif = "B12345674";
  }

  // Checks the record as record number 7 and answers the listing.
  std::string Listing(const std::string& record) {
    WriteFile(dir / "list.txt", "");
    engine.m_nRecord = 7;
    // One engine serves every call in a test, always with record number 7. The last reported
    // record goes back to 0 so that the header is written again, and the error flag is cleared so
    // that Check sees this record's outcome only.
    engine.m_nLastErrRecord = 0;
    engine.m_bErrors = false;
    CRecordCheckSet set(engine);
    result = set.ValidateRecord(record);
    engine.CloseListing();
    return ReadFile(dir / "list.txt");
  }

  // The keys of the entries, in listing order, with the number of headers.
  Keys Check(const std::string& record) {
    std::istringstream lines(Listing(record));
    Keys keys;
    headers = 0;
    for (std::string line; std::getline(lines, line);) {
      // A header starts with the six-digit record number, an entry with eight blanks, so a leading
      // digit is enough to tell them apart.
      if (!line.empty() && line[0] >= '0' && line[0] <= '9') ++headers;
      // The key runs from index 8 to the next blank: in "        20803 province" that blank is at
      // 13, which gives the five characters "20803". A blank at index 8 marks a line that holds no
      // key, such as wrapped text.
      if (line.size() > 8 && line.compare(0, 8, "        ") == 0 && line[8] != ' ')
        keys.push_back(line.substr(8, line.find(' ', 8) - 8));
    }
    // Every call also checks that the ways of reporting a fault agree: one header if there are
    // keys and none otherwise, a true result only without keys, and the engine's error flag set
    // only with them.
    EXPECT_EQ(headers, keys.empty() ? 0 : 1);
    EXPECT_EQ(result, keys.empty());
    EXPECT_EQ(engine.m_bErrors, !keys.empty());
    return keys;
  }

  TempDir dir;
  // The host needs the directory's path and the engine needs the host, so the declaration order
  // matters here.
  TestHost host{dir.path()};
  CFilingEngine engine{host};
  bool result = false;
  int headers = 0;
};

// Columns count from 1, as in the record layout: column 9 is index 8 of the string.
struct Change {
  std::size_t column;
  std::string value;
};

// The record is taken by value, so the caller's base record stays clean for the next case. Changes
// apply in order, and a later one wins where two overlap.
std::string With(std::string record, const std::vector<Change>& changes) {
  for (const Change& c : changes) Put(record, c.column, c.value);
  return record;
}

TEST_F(ValidateRecord, CleanRecordsWriteNothing) {
  EXPECT_EQ(Check(PresenterRecord()), Keys{});
  EXPECT_EQ(Check(DeclarantRecord(1, 100000, 15000)), Keys{});
  EXPECT_EQ(Check(RecipientRecord(100000, 15000)), Keys{});
  // Check looks only at header and entry lines; the bare listing shows that nothing else was
  // written either.
  EXPECT_EQ(Listing(RecipientRecord(100000, 15000)), "");
}

// Per field: value, table, special, range, mandatory; fields in order.
TEST_F(ValidateRecord, KeysOfSeveralFieldsInOrder) {
  const std::string recipient =
      With(RecipientRecord(100000, 15000), {{2, "848"}, {9, "012345678"}, {76, "ZZ"}, {152, " "}, {153, "1881"}});
  EXPECT_EQ(Check(recipient), (Keys{"20201", "20401V", "20801", "20801C", "21701", "21801C"}));

  const std::string declarant =
      With(DeclarantRecord(1, 100000, 15000), {{2, "848"}, {5, "2004"}, {59, "000000000"}, {121, "X"}});
  EXPECT_EQ(Check(declarant), (Keys{"10201", "10301", "10703", "11001"}));
}

// The postal codes ending in "A" show that the range compares characters, not numbers: "5300A"
// sorts after "53000" and is refused, though 5300 is smaller, and "0100A" sorts after "00999" and
// is within. A province of zeros counts as empty, so only the mandatory key comes; blanks there
// are a bad value instead.
TEST_F(ValidateRecord, SingleFindings) {
  const std::string presenter = PresenterRecord();
  const std::string declarant = DeclarantRecord(1, 100000, 15000);
  const std::string recipient = RecipientRecord(100000, 15000);
  const struct {
    const char* name;
    std::string record;
    Keys keys;
  } cases[] = {
      {"presenter form number", With(presenter, {{2, "846"}}), {"00201"}},
      {"postal code of zeros", With(presenter, {{91, "00000"}}), {}},
      {"postal code below", With(presenter, {{91, "00999"}}), {"01201C"}},
      {"postal code above", With(presenter, {{91, "53000"}}), {"01201C"}},
      {"postal code above as text", With(presenter, {{91, "5300A"}}), {"01201", "01201C"}},
      {"postal code within as text", With(presenter, {{91, "0100A"}}), {"01201"}},
      {"presenter province not listed", With(presenter, {{108, "98"}}), {"01401C"}},
      {"presenter blank field", With(presenter, {{200, "X"}}), {"02001"}},
      {"declarant blank field", With(declarant, {{200, "X"}}), {"11601"}},
      {"declarant flag C", With(declarant, {{121, "C"}}), {}},
      {"declarant tax id of class 0", With(declarant, {{9, "012345678"}}), {"10401V"}},
      {"province of zeros", With(recipient, {{76, "00"}}), {"20803"}},
      {"province of blanks", With(recipient, {{76, "  "}}), {"20801", "20801C"}},
      {"key letter not listed", With(recipient, {{78, "Z"}, {168, "0"}}), {"20901C"}},
      {"blank declarant tax id", With(recipient, {{9, "         "}}), {"20403"}},
      {"year of birth above", With(recipient, {{153, "2006"}}), {"21801C"}},
      {"amount with a bad sign", With(recipient, {{81, "-"}}), {"21101"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Check(c.record), c.keys);
  }
}

// The subkey is looked up with the key letter in front: "B01" is listed,
// "01" alone would not pass.
TEST_F(ValidateRecord, SubkeyWithItsKeyLetter) {
  const std::string recipient = With(RecipientRecord(100000, 15000), {{9, "Q1234567D"}, {78, "B01"}, {168, "0"}});
  EXPECT_EQ(Check(recipient), Keys{});
}

TEST_F(ValidateRecord, LenientHostLetsFields33To37BeBlank) {
  const std::string recipient = With(RecipientRecord(100000, 15000), {{229, std::string(10, ' ')}});
  EXPECT_EQ(Check(recipient), (Keys{"23301", "23401", "23501", "23601", "23701"}));
  // The setting changes after the engine was built, so it has to be read later than that; each
  // Listing call makes a new CRecordCheckSet.
  host.lenient = true;
  EXPECT_EQ(Check(recipient), Keys{});
  // Leniency covers only a blank field: the "X" brings field 33 back, 34 to 37 still pass, and
  // field 38 is outside the lenient group.
  EXPECT_EQ(Check(With(recipient, {{229, "X"}, {239, " "}})), (Keys{"23301", "23801"}));
}

TEST_F(ValidateRecord, HeaderOnceBeforeTheFirstEntry) {
  // The short texts replace the copied message file before the first finding, so the expected
  // listing does not depend on the real wording.
  WriteFile(dir / "ERROR847.TXT", "20803   province\r\n21801C  year\r\n");
  EXPECT_EQ(Listing(With(RecipientRecord(100000, 15000), {{76, "00"}, {153, "2006"}})),
            "000007 12345678Z PEREZ MARTIN ANA                         (B12345674)\r\n"
            "        20803 province\r\n"
            "        21801C year\r\n");
}

// Records checked one after the other by one checker set find what each
// finds alone: what the record before passed or found is taken over only
// while the fields it depends on repeat.
TEST_F(ValidateRecord, RecordsInTurnFindWhatEachFindsAlone) {
  const std::string base = RecipientRecord(100000, 15000);
  const std::string moreChildren = With(base, {{224, "1"}});  // field 30 above field 29
  const std::vector<std::string> records = {
      moreChildren,
      With(moreChildren, {{18, "87654321X"}}),  // another tax id, the same counts
      With(moreChildren, {{223, "1"}}),         // the counts in line again
      moreChildren,
      With(base, {{78, "B01"}}),  // key letter and subkey
      With(base, {{78, "B01"}, {36, "OTRO NOMBRE"}}),
      With(base, {{78, "A01"}}),  // the key letter alone
      With(base, {{78, "B03"}}),
      With(base, {{76, "00"}, {157, "1"}}),  // province and family situation
      With(base, {{76, "00"}, {157, "1"}, {229, "01"}}),
      With(base, {{148, "2005"}}),  // accrual year and the amounts' signs
      With(base, {{148, "2005"}, {18, "87654321X"}}),
      With(base, {{148, "2005"}, {81, "N"}}),
      With(base, {{148, "0000"}}),
      With(base, {{148, "0000"}, {81, "N"}}),        // the sign alone
      With(base, {{157, "2"}, {158, "12345678Z"}}),  // the spouse's tax id the recipient's own
      With(base, {{157, "2"}, {158, "12345678Z"}, {18, "87654321X"}}),
      // A legal entity's id for the spouse, classified by its special step
      // for the rules, then the placeholder id, which that step refuses
      // without classifying it: the rules classify it afresh.
      With(base, {{157, "2"}, {158, "B12345674"}}),
      With(base, {{157, "2"}, {158, "X0000000T"}}),
      With(base, {{171, "0000000200000"}}),  // reductions above the income
      With(base, {{171, "0000000200000"}, {82, "0000000300000"}}),
      With(base, {{78, "L12"}}),
      With(base, {{78, "L12"}, {95, "0000000000000"}}),  // a field the key letter calls zeros
      base,
  };
  std::vector<std::string> alone;
  for (const std::string& r : records) alone.push_back(Listing(r));
  CRecordCheckSet set(engine);
  for (std::size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE(i);
    WriteFile(dir / "list.txt", "");
    engine.m_nRecord = 7;
    engine.m_nLastErrRecord = 0;
    set.ValidateRecord(records[i]);
    engine.CloseListing();
    EXPECT_EQ(ReadFile(dir / "list.txt"), alone[i]);
  }
  EXPECT_NE(alone[0], "");
  EXPECT_EQ(alone[2], "");
}

TEST_F(ValidateRecord, CrossFieldKeysBelowSevenCharacters) {
  WriteFile(dir / "ERROR847.TXT", "10502   name\r\n20702   other name\r\n");
  const RecordHeader header{kModeDeclarant, "B12345674", "EMPRESA"};
  engine.m_nRecord = 3;
  EXPECT_FALSE(ReportCrossFieldKeys(engine, {}, header));
  // Keys of seven or more characters are skipped without ending the loop, so "20702" is still
  // reported after "1234567". The trailing blank of "10502 " does not reach the listing.
  EXPECT_TRUE(ReportCrossFieldKeys(engine, {"10502 ", "1234567", "20702", "ABCDEFGH"}, header));
  engine.CloseListing();
  EXPECT_EQ(ReadFile(dir / "list.txt"),
            "000003 B12345674 EMPRESA\r\n"
            "        10502 name\r\n"
            "        20702 other name\r\n");
}

}  // namespace
