// The roads of the whole-file run that only some filings take: the
// presenter's counts on the print program's interactive road, the totals of
// a declarant compared on their own, more declarants with wrong totals than
// the run holds at once, and more record findings than it holds back at
// once. The message file's text of each key is the key itself, so that the
// listing shows what was reported in which order; where the listing is long
// the plain reference run says what it must be.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/filing_engine.h"
#include "tests/engine/reference_run.h"
#include "tests/support/filing_records.h"
#include "tests/support/key_messages.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_host.h"
#include "tests/support/varied_filing.h"

namespace {

// An engine whose run has a cover check that finds nothing, as the print
// program's with a cover file: the record pass's findings are held back until
// the passes before them are known. ChecksCover tells an engine that holds
// them back only on that road; one that always does has no such question,
// so neither is marked as an override.
class CoverCheckedEngine : public CFilingEngine {
 public:
  using CFilingEngine::CFilingEngine;

 protected:
  bool CheckCover() { return true; }
  bool ChecksCover() const { return true; }
};

class WholeFilePaths : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dir / "ERROR847.TXT", EchoMessages(ShippedMessageKeys()));
    for (const auto& entry : std::filesystem::directory_iterator(BuiltProgramDir()))
      if (entry.path().extension() == ".TAB")
        std::filesystem::copy_file(entry.path(), dir / entry.path().filename().string());
  }

  // The listing of the engine's run, or of the reference run, on the bytes.
  std::string Listing(const std::string& bytes, bool reference = false, bool coverChecked = false) {
    WriteFile(dir / "data.txt", bytes);
    WriteFile(dir / "list.txt", "");
    std::unique_ptr<CFilingEngine> engine =
        coverChecked ? std::make_unique<CoverCheckedEngine>(host) : std::make_unique<CFilingEngine>(host);
    engine->m_strDataFile = dir / "data.txt";
    engine->m_strErrorFile = dir / "list.txt";
    if (reference)
      ReferenceValidateFile(*engine, OrderRules::kPrint);
    else
      engine->ValidateFile();
    EXPECT_TRUE(engine->CloseListing());
    return ReadFile(dir / "list.txt");
  }

  TempDir dir;
  TestHost host{dir.path()};
};

std::string Digits(std::int64_t value, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*lld", width, static_cast<long long>(value));
  return buf;
}

// Long listings compared without a diff of the whole: where they first
// differ, and a little of each from there.
void ExpectSameLong(const std::string& actual, const std::string& expected) {
  if (actual == expected) return;
  const auto at = static_cast<std::size_t>(
      std::mismatch(actual.begin(),
                    actual.begin() + static_cast<std::ptrdiff_t>(std::min(actual.size(), expected.size())),
                    expected.begin())
          .first -
      actual.begin());
  ADD_FAILURE() << "sizes " << actual.size() << " and " << expected.size() << ", first difference at byte " << at
                << ":\n"
                << actual.substr(at, 200) << "\nexpected:\n"
                << expected.substr(at, 200);
}

// A presenter with two declarants of two recipients each, counts matching.
std::vector<std::string> PresentedFiling() {
  const std::string d = DeclarantRecord(2, 200000, 30000);
  const std::string r = RecipientRecord(100000, 15000);
  std::string p = PresenterRecord();
  Put(p, 110, "00002");
  Put(p, 115, "000000004");
  return {p, d, r, r, d, r, r};
}

TEST_F(WholeFilePaths, PresenterCountsOnTheInteractiveRoad) {
  const std::string header = "000001 B12345674 GESTORIA DE PRUEBAS SL" + std::string(18, ' ') + "\r\n";
  const struct {
    const char* name;
    const char* declarants;  // field 15
    const char* recipients;  // field 16
    const char* key;         // the one finding, or "" for none
  } cases[] = {
      {"counts right", "00002", "000000004", ""},
      {"declarants blank", "     ", "         ", "01501"},
      {"declarants not digits", "0002A", "000000004", "01501"},
      {"declarants wrong", "00003", "000000004", "01501C"},
      {"declarants wrong, recipients blank", "00001", "         ", "01501C"},
      {"recipients blank", "00002", "         ", "01603"},
      {"recipients not digits", "00002", "00000004 ", "01601"},
      {"recipients too many", "00002", "000000005", "11309"},
      {"recipients too few", "00002", "000000003", "11310"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> records = PresentedFiling();
    Put(records[0], 110, c.declarants);
    Put(records[0], 115, c.recipients);
    // A record finding further on, which the run never reaches when the
    // counts stop it.
    records[3][249] = 'X';
    const std::string listing = Listing(FilingBytes(records));
    if (*c.key)
      EXPECT_EQ(listing, header + EchoEntry(c.key));
    else
      EXPECT_EQ(listing.find("000001"), std::string::npos) << listing;
    EXPECT_EQ(listing, Listing(FilingBytes(records), true));
  }
}

// The count pass's check of one declarant's totals, called as the pass
// calls it: the data file positioned after the declarant record.
class DeclarantTotals : public WholeFilePaths {
 protected:
  std::string Check(const std::vector<std::string>& after, std::int64_t count, std::int64_t amount,
                    std::int64_t withholding, bool& ok) {
    WriteFile(dir / "data.txt", FilingBytes(after));
    WriteFile(dir / "list.txt", "");
    CFilingEngine engine(host);
    engine.m_strErrorFile = dir / "list.txt";
    EXPECT_TRUE(engine.m_fileData.Open(dir / "data.txt"));
    std::string declarant;
    EXPECT_TRUE(engine.m_fileData.ReadLine(declarant));
    ok = engine.CheckDeclarantTotals(count, amount, withholding);
    EXPECT_TRUE(engine.CloseListing());
    EXPECT_EQ(engine.m_bErrors, !ok);
    return ReadFile(dir / "list.txt");
  }
};

TEST_F(DeclarantTotals, EachTotalAgainstItsTolerance) {
  // Two recipients of 1000,00 with 150,00 withheld, a negative one of
  // 500,00, and one with 300,00 in kind of which 40,00 paid on account;
  // then a record of another type, which ends the sums.
  std::string negative = RecipientRecord(50000, 0);
  Put(negative, 81, "N");
  Put(negative, 148, "2003");
  std::string inKind = RecipientRecord(0, 0);
  Put(inKind, 109, Digits(30000, 13));
  Put(inKind, 122, Digits(4000, 13));
  const std::vector<std::string> records = {
      DeclarantRecord(4, 0, 0), RecipientRecord(100000, 15000), RecipientRecord(100000, 15000), negative, inKind,
      DeclarantRecord(1, 0, 0), RecipientRecord(999999, 0)};
  const std::int64_t amount = 200000 - 50000 + 30000, withholding = 30000 + 4000;
  const struct {
    const char* name;
    std::int64_t count, amount, withholding;
    std::string listing;
  } cases[] = {
      {"all agree", 4, amount, withholding, ""},
      {"amount 100 over", 4, amount + 100, withholding, ""},
      {"amount 100 under", 4, amount - 100, withholding, ""},
      {"amount 101 over", 4, amount + 101, withholding, EchoLine("IMPPER")},
      {"amount 101 under", 4, amount - 101, withholding, EchoLine("IMPPER")},
      {"amount of the other sign", 4, -amount, withholding, EchoLine("IMPPER")},
      {"withholding 100 over", 4, amount, withholding + 100, ""},
      {"withholding 100 under", 4, amount, withholding - 100, ""},
      {"withholding 101 over", 4, amount, withholding + 101, EchoLine("IMPRET")},
      {"withholding 101 under", 4, amount, withholding - 101, EchoLine("IMPRET")},
      {"count off", 5, amount, withholding, EchoLine("TOTPER")},
      {"all three off", 3, 0, 0, EchoLine("IMPPER") + EchoLine("IMPRET") + EchoLine("TOTPER")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool ok = false;
    EXPECT_EQ(Check(records, c.count, c.amount, c.withholding, ok), c.listing);
    EXPECT_EQ(ok, c.listing.empty());
  }
}

TEST_F(DeclarantTotals, EndOfFileEndsTheSums) {
  bool ok = false;
  EXPECT_EQ(Check({DeclarantRecord(1, 0, 0), RecipientRecord(100000, 15000)}, 1, 100000, 15000, ok), "");
  EXPECT_TRUE(ok);
  EXPECT_EQ(Check({DeclarantRecord(0, 0, 0)}, 1, 0, 0, ok), EchoLine("TOTPER"));
  EXPECT_FALSE(ok);
}

// A presenter and `declarants` declarants, each declaring two recipients
// and followed by one; the last recipient has a field finding, or names
// another year than its declarant.
std::string WrongTotals(int declarants, bool otherYear = false) {
  std::string presenter = PresenterRecord();
  Put(presenter, 110, Digits(declarants, 5));
  Put(presenter, 115, Digits(declarants, 9));
  const std::string declarant = DeclarantRecord(2, 100000, 15000);
  const std::string recipient = RecipientRecord(100000, 15000);
  std::string bytes = presenter + "\r\n";
  bytes.reserve(static_cast<std::size_t>(2 * declarants + 1) * 252);
  for (int i = 0; i < declarants; ++i) bytes += declarant + "\r\n" + recipient + "\r\n";
  if (otherYear)
    bytes.replace(bytes.size() - 252 + 4, 4, "2004");
  else
    bytes[bytes.size() - 3] = 'X';
  return bytes;
}

// More declarants with wrong totals than the run keeps in memory at once,
// and as many as it keeps: every one is listed, in file order, before the
// record findings.
TEST_F(WholeFilePaths, TotalsOfManyDeclarantsAllListed) {
  for (int declarants : {1 << 16, (1 << 16) + 3}) {
    SCOPED_TRACE(declarants);
    std::string expected;
    for (int i = 0; i < declarants; ++i) expected += EchoLine("TOTPER");
    expected +=
        Digits(2 * declarants + 1, 6) + " 12345678Z PEREZ MARTIN ANA" + std::string(25, ' ') + "(B12345674)\r\n";
    ExpectSameLong(Listing(WrongTotals(declarants)), expected + EchoEntry("24801"));
    // A recipient of another declarant ends the run after the totals.
    ExpectSameLong(Listing(WrongTotals(declarants, true)), expected + EchoEntry("20010I"));
  }
}

// More record findings than the run holds back while a cover check is to
// come: those past the bound are listed too, in record order, after the
// totals finding that the count pass reported before them.
TEST_F(WholeFilePaths, RecordFindingsPastTheHeldBound) {
  // Two findings a record make some 4 MB of listing, held back as more
  // than the 1 MB the run holds.
  constexpr int kRecipients = 30000;
  std::vector<std::string> records = VariedFiling(kRecipients, 5);
  Put(records[0], 136, Digits(kRecipients + 1, 9));  // TOTPER first
  for (std::size_t i = 1; i < records.size(); ++i) {
    records[i][248] = 'X';
    records[i][249] = 'X';
  }
  const std::string bytes = FilingBytes(records);
  const std::string listing = Listing(bytes, false, true);
  EXPECT_EQ(listing.substr(0, EchoLine("TOTPER").size()), EchoLine("TOTPER"));
  EXPECT_NE(listing.find(Digits(kRecipients + 1, 6) + " "), std::string::npos);
  ExpectSameLong(listing, Listing(bytes, true));
  ExpectSameLong(listing, Listing(bytes));  // the same as without a cover check
}

}  // namespace
