// Formatting of printed values by type letter.
#include <gtest/gtest.h>

#include "print/job/field_format.h"

namespace {

struct FormatCase {
  char type;
  short length;
  std::string value;
  std::string printed;  // compared without the blanks that pad it
  bool euros = true;
  bool keepZero = false;
  bool formatted = true;
};

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

TEST(FormatFieldValue, ByTypeLetter) {
  const FormatCase cases[] = {
      // dates, from year-month-day
      {'F', 8, "20060215", "15/02/2006"},
      {'F', 8, "00000000", ""},
      {'F', 8, "        ", ""},
      // digits without leading zeros, left-aligned
      {'D', 4, "0040", "40"},
      {'D', 1, "0", ""},
      {'I', 2, "00", ""},
      {'I', 2, "07", "07"},
      // amounts in euros: the last two digits are cents
      {'9', 13, "0000000123456", "1.234,56"},
      {'9', 13, "0000000000050", "0,50"},
      {'9', 13, "0000000000000", ""},
      {'9', 13, "0000000000000", "0,00", true, true},
      {'N', 14, "N0000000012345", "-123,45"},
      {'N', 14, " 0000000012345", "123,45"},
      {'N', 14, "N0000000000050", "-0,50"},
      {'N', 16, " 000123456789012", "1.234.567.890,12"},
      // pesetas: no decimals
      {'9', 13, "0000000123456", "123.456", false},
      {'9', 13, "0000000000000", "", false},
      {'9', 13, "0000000000000", "0", false, true},
      // what cannot be grouped keeps the record's characters, the sign made "-"
      {'9', 13, "00000000A2345", "00000000A2345", true, false, false},
      {'N', 14, "N00000000A2345", "-00000000A2345", true, false, false},
      // other types unchanged
      {'X', 9, "B12345674", "B12345674"},
      {'C', 4, "2005", "2005"},
  };
  for (const FormatCase& c : cases) {
    CPrintField field(0, 0, 10, 10, c.length, 0, c.type, c.keepZero, 0, "1");
    field.m_strValue = c.value;
    const bool formatted = FormatFieldValue(field, AmountStyle{c.euros, '.', ','});
    EXPECT_EQ(formatted, c.formatted) << c.type << " " << c.value;
    EXPECT_EQ(Trimmed(field.m_strValue), c.printed) << c.type << " " << c.value;
  }
}

TEST(FormatFieldValue, BlanksKeepTheWidthOfTheAmount) {
  CPrintField field(0, 0, 10, 10, 13, 0, '9', false, 0, "1");
  field.m_strValue = "0000000000000";
  FormatFieldValue(field, AmountStyle{});
  // The zero amount is blanked, not removed: its width stays for the right-alignment.
  EXPECT_EQ(field.m_strValue, std::string(14 + 4, ' '));
}

TEST(FormatFieldValue, UsesTheGivenSeparators) {
  CPrintField field(0, 0, 10, 10, 13, 0, '9', false, 0, "1");
  field.m_strValue = "0000123456789";
  FormatFieldValue(field, AmountStyle{true, ',', '.'});
  EXPECT_EQ(Trimmed(field.m_strValue), "1,234,567.89");
}

}  // namespace
