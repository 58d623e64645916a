#include "engine/text/check_util.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text/nif.h"

namespace {

// Pads a name to the width of a name field, as the names arrive from records.
std::string Field(std::string name) {
  // resize would also cut a name longer than 40 characters. Field("") gives 40 blanks, which the
  // name check meets as a case of its own beside the empty string.
  name.resize(40, ' ');
  return name;
}

TEST(CheckUtilDigitsAndBlanks, TextTests) {
  struct Case {
    std::string text;
    bool numeric;
    bool digitsOrBlanks;
    bool blank;
    bool zeroAmount;
  };
  // clang-format off
  const Case cases[] = {
      {"", true, true, true, false},
      {"0123456789", true, true, false, false},
      {"000", true, true, false, true},
      {"0", true, true, false, true},
      {"N", false, false, false, true},
      {"N00", false, false, false, true},
      {"00N", false, false, false, false},
      {"010", true, true, false, false},
      {"   ", false, true, true, false},
      {"12 4", false, true, false, false},
      {" 0", false, true, false, false},
      {"-12", false, false, false, false},
      {"1A", false, false, false, false},
      {"\xB9", false, false, false, false},  // superscript one is no digit
      {"\t", false, false, false, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    EXPECT_EQ(CCheckUtil::IsNumeric(c.text), c.numeric);
    // IsAllDigits has no column of its own: it must agree with IsNumeric on each row, the empty
    // text included.
    EXPECT_EQ(CCheckUtil::IsAllDigits(c.text), c.numeric);
    EXPECT_EQ(CCheckUtil::IsDigitsOrBlanks(c.text), c.digitsOrBlanks);
    EXPECT_EQ(CCheckUtil::IsBlank(c.text), c.blank);
    EXPECT_EQ(CCheckUtil::IsZeroAmount(c.text), c.zeroAmount);
  }
}

TEST(CheckUtilCharacterSets, ExactlyTheFormsCharacters) {
  const std::string alpha = "ABCDEFGHIJKLMN\xD1OPQRSTUVWXYZ\xC7 ',-.\xB4";
  const std::string alnumOnly = "0123456789&/:;_";
  // The counter is an int because a char could not reach 256. Where plain char is signed, the cast
  // makes bytes 128 to 255 negative, so the helpers are tried with negative values too.
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    // Searching a std::string does not match its terminator, so byte 0 is expected to be in
    // neither set.
    const bool inAlpha = alpha.find(c) != std::string::npos;
    const bool inAlnum = inAlpha || alnumOnly.find(c) != std::string::npos;
    SCOPED_TRACE("byte " + std::to_string(b));
    EXPECT_EQ(CCheckUtil::IsAlphaChar(c), inAlpha);
    EXPECT_EQ(CCheckUtil::IsAlnumChar(c), inAlnum);
    const std::string text(1, c);
    // A text of one character must get the same answer as the character itself, which ties the
    // four text tests to the two character tests.
    EXPECT_EQ(CCheckUtil::IsAlphaSet(text), inAlpha);
    EXPECT_EQ(CCheckUtil::InAlphaSet(text), inAlpha);
    EXPECT_EQ(CCheckUtil::IsAlnumSet(text), inAlnum);
    EXPECT_EQ(CCheckUtil::InAlnumSet(text), inAlnum);
  }
}

TEST(CheckUtilCharacterSets, WholeTexts) {
  struct Case {
    std::string text;
    bool alpha;
    bool alnum;
  };
  // clang-format off
  const Case cases[] = {
      {"", true, true},
      {"IBA\xD1" "EZ D\xB4" "ALBA", true, true},
      {"Garcia", false, false},
      {"CALLE MAYOR 5", false, true},
      {"C/ MAYOR, 5-B", false, true},
      {"GARC\xCD" "A", false, false},  // accented I
      {"PLAZA \"SOL\"", false, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    EXPECT_EQ(CCheckUtil::IsAlphaSet(c.text), c.alpha);
    EXPECT_EQ(CCheckUtil::InAlphaSet(c.text), c.alpha);
    EXPECT_EQ(CCheckUtil::IsAlnumSet(c.text), c.alnum);
    EXPECT_EQ(CCheckUtil::InAlnumSet(c.text), c.alnum);
  }
}

TEST(CheckUtilCheckName, ByClass) {
  struct Case {
    NifClass nifClass;
    std::string name;
    bool plausible;
  };
  // clang-format off
  const Case cases[] = {
      {nif::kDni, Field("GARCIA LOPEZ JUAN"), true},
      {nif::kDni, Field("O'NEILL SMITH"), true},
      {nif::kDni, "AB C", true},  // unpadded: the second word ends the text
      {nif::kDni, Field("GARCIA"), false},
      {nif::kDni, "GARCIA", false},
      {nif::kDni, "GARCIA ", false},  // the first blank ends the text
      {nif::kDni, Field("GARCIA  LOPEZ"), false},  // two blanks after the first word
      {nif::kDni, Field("AAA LOPEZ"), false},
      {nif::kDni, Field("AAB LOPEZ"), true},
      {nif::kDni, Field(" GARCIA LOPEZ"), false},
      {nif::kDni, Field("G GARCIA"), false},  // second character a blank
      {nif::kDni, Field("GARC\xCD" "A LOPEZ"), false},
      {nif::kDni, Field("garcia lopez"), false},
      {nif::kDni, Field("PE\xD1" "A L\xD3PEZ"), false},
      {nif::kDni, Field("PE\xD1" "A LOPEZ"), true},
      {nif::kDni, "AB", false},
      {nif::kDni, Field(""), false},
      {nif::kDni, "", false},
      {nif::kNineDigits, Field("GARCIA LOPEZ"), true},
      {nif::kBadDniLetter, Field("GARCIA LOPEZ"), true},  // a fault code is judged as a person
      {nif::kBadDniLetter, Field("1A SOCIEDAD"), false},
      {nif::kCifDigit, "AB", false},
      {nif::kCifDigit, "ABC", true},
      {nif::kCifLetter, Field("1A SOCIEDAD"), true},
      {nif::kCifLetterOnly, Field("AAA"), true},
      {nif::kCifEgh, Field(" SOCIEDAD"), false},
      {nif::kCifEgh, Field(""), false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE("class " + std::to_string(c.nifClass) + " name \"" + c.name + "\"");
    EXPECT_EQ(CCheckUtil::CheckName(c.nifClass, c.name), c.plausible);
  }
}

TEST(CheckUtilMonths, Names) {
  struct Case {
    std::string text;
    bool month;
  };
  // clang-format off
  const Case cases[] = {
      {"ENERO", true},  {"may", true},    {"SEP", true},     {"septiembre", true}, {"Dic", true},
      {"", true},       {"MAYO ", false}, {"MAYOS", false},  {"SEB", false},       {"\xD1", false},
      {"ju", true},     {"JUNIOS", false}, {"DICIEMBRE", true}, {" ENERO", false},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(CCheckUtil::IsMonthName(c.text), c.month) << "text \"" << c.text << "\"";
}

TEST(CheckUtilMonths, Numbers) {
  for (int m = -1; m <= 14; ++m) EXPECT_EQ(CCheckUtil::IsMonthNumber(m), m >= 1 && m <= 12) << m;
}

TEST(CheckUtilStripLeadingZeros, KeepsLengthAndPadsWithBlanks) {
  struct Case {
    std::string text;
    std::string after;
    bool result;
  };
  // clang-format off
  const Case cases[] = {
      {"000120", "120   ", true}, {"120", "120", true}, {"0000", "    ", false},
      {"", "", false},             {"0", " ", false},   {"00 1", " 1  ", true},
      {"1000", "1000", true},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The helper edits its argument in place, so it gets a copy and the table row stays usable in
    // the messages.
    std::string text = c.text;
    EXPECT_EQ(CCheckUtil::StripLeadingZeros(text), c.result) << "text \"" << c.text << "\"";
    EXPECT_EQ(text, c.after) << "text \"" << c.text << "\"";
  }
}

TEST(CheckUtilRemainderOfDigits, ModuloTheDeclarationIdModulus) {
  // The results are the last digit of each text, as a modulus of 10 gives, and empty text gives 0.
  EXPECT_EQ(RemainderOfDigits(""), 0);
  EXPECT_EQ(RemainderOfDigits("7"), 7);
  EXPECT_EQ(RemainderOfDigits("735512345678"), 8);
  // Longer than any machine integer.
  EXPECT_EQ(RemainderOfDigits("123456789012345678901234567893"), 3);
}

TEST(CheckUtilDecimalSeparator, DotAndComma) {
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    EXPECT_EQ(IsDecimalSeparator(c), c == '.' || c == ',') << "byte " << b;
  }
}

}  // namespace
