// checkmod on small filings with field findings: the listing, byte for byte,
// with a header once per record and the keys in the order of the checks.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/console/checkmod_listing.h"
#include "tests/support/key_messages.h"

namespace {

constexpr const char* kRecipientHeader = " 12345678Z PEREZ MARTIN ANA                         (B12345674)\r\n";

class CheckmodFields : public CheckmodListing {
 protected:
  void SetUp() override {
    // Texts that show which key was reported.
    WriteFile(prog / "ERROR847.TXT",
              EchoMessages({"10301", "20301", "20801", "20801C", "20803", "20901C", "21701", "21801C"}));
  }
};

const auto Entry = EchoEntry;

TEST_F(CheckmodFields, FindingsUnderTheirRecords) {
  std::vector<std::string> records = CleanFiling(5);
  Put(records[2], 76, "00");  // province of zeros
  Put(records[3], 78, "Z");   // key letter not listed
  Put(records[3], 168, "0");
  Put(records[4], 76, "ZZ");  // several fields
  Put(records[4], 152, " ");
  Put(records[4], 153, "2006");
  Put(records[5], 229, std::string(10, ' '));  // blank counts pass in checkmod
  EXPECT_EQ(Listing(records), std::string("000003") + kRecipientHeader + Entry("20803") + "000004" + kRecipientHeader +
                                  Entry("20901C") + "000005" + kRecipientHeader + Entry("20801") + Entry("20801C") +
                                  Entry("21701") + Entry("21801C"));
  EXPECT_FALSE(FileExists(cwd / "list.RST"));
}

// Megabytes of findings: more than one buffer of the listing, and more than
// are held back while the file is read. Each record's entries stand under
// its header, in record order; fields that fail, pass and fail again from one
// record to the next are judged afresh each time. Declared totals out of line
// come before them; a fault that stops the run before the record checks
// leaves its entry alone.
TEST_F(CheckmodFields, MegabytesOfFindingsInRecordOrder) {
  WriteFile(prog / "ERROR847.TXT", EchoMessages({"20801", "20801C", "20803", "21701", "21801C", "TOTPER", "TIPERR"}));
  constexpr int kRecipients = 40000;
  std::vector<std::string> records = CleanFiling(kRecipients);
  std::string findings;
  for (int i = 1; i <= kRecipients; ++i) {
    std::string& r = records[static_cast<std::size_t>(i)];
    char number[16];
    std::snprintf(number, sizeof number, "%06d", i + 1);
    switch (i % 4) {
      case 0:
      case 3:
        Put(r, 76, "00");
        findings.append(number).append(kRecipientHeader).append(Entry("20803"));
        break;
      case 2:
        Put(r, 76, "ZZ");
        Put(r, 152, " ");
        Put(r, 153, "2006");
        findings.append(number).append(kRecipientHeader);
        for (const char* key : {"20801", "20801C", "21701", "21801C"}) findings.append(Entry(key));
        break;
      default:
        break;
    }
  }
  ASSERT_GT(findings.size(), std::size_t{3} << 20);
  EXPECT_EQ(Listing(records), findings);

  std::vector<std::string> miscounted = records;
  Put(miscounted[0], 136, "000000001");  // the declared number of recipients
  EXPECT_EQ(Listing(miscounted), EchoLine("TOTPER") + findings);

  std::vector<std::string> badType = records;
  badType.push_back(records.back());
  badType.back()[0] = '3';
  EXPECT_EQ(Listing(badType), EchoLine("TIPERR"));
}

TEST_F(CheckmodFields, DeclarantAndRecipientOfAnotherYear) {
  std::vector<std::string> records = CleanFiling(1);
  for (std::string& r : records) Put(r, 5, "2004");
  const std::string declarantName = "EMPRESA DE PRUEBAS SA" + std::string(40 - 21, ' ');
  EXPECT_EQ(Listing(records), "000001 B12345674 " + declarantName + "\r\n" + Entry("10301") + "000002" +
                                  kRecipientHeader + Entry("20301"));
}

TEST_F(CheckmodFields, CleanFilingLeavesNoListing) {
  EXPECT_EQ(Listing(CleanFiling(3)), "");
  EXPECT_TRUE(FileExists(cwd / "list.RST"));
}

}  // namespace
