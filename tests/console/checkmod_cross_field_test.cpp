// checkmod on small filings with cross-field findings: the listing, byte for
// byte, each record's field findings first and then its cross-field findings
// in the order of the rules, under one header per record.
#include <gtest/gtest.h>

#include "tests/console/checkmod_listing.h"
#include "tests/support/key_messages.h"

namespace {

const std::string kDeclarantNif = "B12345674";

std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

class CheckmodCrossField : public CheckmodListing {
 protected:
  // Every key of the shipped message file, with a text that shows the key.
  void SetUp() override { WriteFile(prog / "ERROR847.TXT", EchoMessages(ShippedMessageKeys())); }
};

const auto Entry = EchoEntry;

std::string DeclarantHeader() { return "000001 " + kDeclarantNif + " " + Padded("EMPRESA DE PRUEBAS SA", 40) + "\r\n"; }

std::string RecipientHeader(int record, const std::string& nif, const std::string& name) {
  char number[8];
  std::snprintf(number, sizeof number, "%06d", record);
  return number + (" " + nif) + " " + Padded(name, 40) + " (" + kDeclarantNif + ")\r\n";
}

TEST_F(CheckmodCrossField, SeveralFindingsPerRecord) {
  std::vector<std::string> records = CleanFiling(3);
  Put(records[0], 58, "Q");                  // declarant: unknown code in field 6
  Put(records[0], 122, "S");                 // substitutive without a previous declaration
  Put(records[2], 18, "         ");          // recipient without tax id
  Put(records[2], 79, "01");                 // subkey under key letter A
  Put(records[2], 148, "2005");              // accrual year not before the filing year
  Put(records[2], 224, "1");                 // count of field 30 above field 29
  Put(records[3], 36, Padded("PEREZ", 40));  // name of one word
  Put(records[3], 241, "0101122312");        // every count rule of fields 39 to 48
  EXPECT_EQ(Listing(records), DeclarantHeader() + Entry("11202A") + Entry("10601") +
                                  RecipientHeader(3, "         ", "PEREZ MARTIN ANA") + Entry("21001C") +
                                  Entry("20502A") + Entry("20902E") + Entry("21602B") + Entry("23002") +
                                  RecipientHeader(4, "12345678Z", "PEREZ") + Entry("20702") + Entry("24002") +
                                  Entry("24202") + Entry("24302") + Entry("24402") + Entry("24502") + Entry("24602") +
                                  Entry("24702") + Entry("24802") + Entry("24302A"));
  EXPECT_FALSE(FileExists(cwd / "list.RST"));
}

// Blank counts of fields 33 to 37 pass checkmod's field step, and for the
// key-letter matrix a blank count is still not empty.
TEST_F(CheckmodCrossField, BlankCountsUnderAKeyLetterWithoutPersonalData) {
  std::vector<std::string> records = CleanFiling(2);
  for (std::size_t i : {1u, 2u}) {
    Put(records[i], 78, "E");
    Put(records[i], 153, "0000");
    Put(records[i], 157, "0");
    Put(records[i], 168, "0");
  }
  Put(records[2], 229, std::string(10, ' '));
  EXPECT_EQ(Listing(records), RecipientHeader(3, "12345678Z", "PEREZ MARTIN ANA") + Entry("20902D"));
}

}  // namespace
