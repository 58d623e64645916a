#include "engine/text/ajustar.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DateCase {
  const char* dmy;
  bool valid;
};

// clang-format off
constexpr DateCase kDateCases[] = {
    {"29022004", true},   // divisible by 4
    {"29022000", true},   // divisible by 400
    {"29022100", false},  // divisible by 100 only
    {"29022005", false},
    {"28022005", true},
    {"31042005", false},
    {"30042005", true},
    {"31122005", true},
    {"31012005", true},
    {"00012005", false},
    {"01132005", false},
    {"01002005", false},
    {"2902000", false},    // 7 characters
    {"290220040", false},  // 9 characters
    {"", false},
    {"29020000", true},   // year 0 passes and is a leap year
    {"0101-001", false},  // negative year
    {" 1 12005", true},   // leading blanks skipped
    {"+1+12005", true},   // a sign is taken
    {"1a012005", true},   // reading stops at the first non-digit: day 1
    {"aa012005", false},  // nothing read: day 0
    {"01012a05", true},   // year 2
};
// clang-format on

TEST(AjustarTest, IsValidDate) {
  for (const DateCase& c : kDateCases) {
    CAjustar ajustar;
    EXPECT_EQ(ajustar.IsValidDate(c.dmy), c.valid) << '"' << c.dmy << '"';
  }
}

TEST(AjustarTest, FebruaryEntryKeepsTheLastCheckedYear) {
  CAjustar ajustar;
  EXPECT_EQ(ajustar.DaysPerMonth()[1], 28);
  EXPECT_TRUE(ajustar.IsValidDate("29022004"));
  EXPECT_EQ(ajustar.DaysPerMonth()[1], 29);
  EXPECT_TRUE(ajustar.IsValidDate("01012004"));
  EXPECT_EQ(ajustar.DaysPerMonth()[1], 29);
  EXPECT_FALSE(ajustar.IsValidDate("01132005"));  // month refused, February still set
  EXPECT_EQ(ajustar.DaysPerMonth()[1], 28);
  EXPECT_FALSE(ajustar.IsValidDate("0101200"));  // length refused before February is set
  EXPECT_EQ(ajustar.DaysPerMonth()[1], 28);
  const int expected[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 0; m < 12; ++m) EXPECT_EQ(ajustar.DaysPerMonth()[m], expected[m]) << m;
}

TEST(AjustarTest, SplitDate) {
  struct Case {
    const char* dmy;
    bool ok;
    int day, month, year;
  };
  // clang-format off
    const Case cases[] = {
        {"31122005", true, 31, 12, 2005},
        {" 7 32006", true, 7, 3, 2006},
        {"-1-2-003", true, -1, -2, -3},
        {"ab//xyz9", true, 0, 0, 0},
        {"0102 2 5", true, 1, 2, 2},
        {"3112200", false, -9, -9, -9},
        {"311220055", false, -9, -9, -9},
    };
  // clang-format on
  for (const Case& c : cases) {
    int day = -9, month = -9, year = -9;
    EXPECT_EQ(CAjustar::SplitDate(c.dmy, day, month, year), c.ok) << c.dmy;
    EXPECT_EQ(day, c.day) << c.dmy;
    EXPECT_EQ(month, c.month) << c.dmy;
    EXPECT_EQ(year, c.year) << c.dmy;
  }
}

TEST(AjustarTest, IsAllZeros) {
  EXPECT_TRUE(CAjustar::IsAllZeros(""));
  EXPECT_TRUE(CAjustar::IsAllZeros("00000000"));
  EXPECT_FALSE(CAjustar::IsAllZeros("00000001"));
  EXPECT_FALSE(CAjustar::IsAllZeros("0000 000"));
}

TEST(AjustarTest, YmdToDmy) {
  EXPECT_EQ(CAjustar::YmdToDmy("20051231"), "31122005");
  EXPECT_EQ(CAjustar::YmdToDmy("2006/2/1"), "/1/22006");  // moved without a test
  EXPECT_EQ(CAjustar::YmdToDmy("200512"), "  122005");    // short input padded
  EXPECT_EQ(CAjustar::YmdToDmy(""), "        ");
  EXPECT_EQ(CAjustar::YmdToDmy("20051231XYZ"), "31122005");
}

}  // namespace
