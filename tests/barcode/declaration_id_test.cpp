// The declaration id for fixed clocks: its format, the repeat step, negative
// seconds values, the check digit, and the check of a previous declaration's
// id that the engine makes on it.
#include "print/barcode/declaration_id.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text/check_util.h"
#include "engine/text/declaration_id_scheme.h"
#include "tests/support/fixed_id_clock.h"

namespace {

// 2004-11-09 08:26:40 UTC: second 41600 of its day.
constexpr std::int64_t kMorning = 1100000000;
constexpr std::string_view kNif = "B12345674";  // characters 6-8: "567"

class DeclarationIdTest : public ::testing::Test {
 protected:
  std::string Make(std::int64_t now, std::int32_t offset, std::string_view nif = kNif) {
    m_clock.Set(now);
    declaration_id::IdBuffer id;
    id.fill('#');
    MakeDeclarationId("735", '5', nif, id, offset);
    EXPECT_EQ(id[declaration_id::kIdLength], '\0');
    return std::string(declaration_id::IdText(id));
  }
  static void SetTimeZone(const char* tz) { FixedIdClock::SetTimeZone(tz); }

 private:
  FixedIdClock m_clock{kMorning};
};

TEST_F(DeclarationIdTest, FormatForFixedClocks) {
  struct Case {
    const char* what;
    const char* tz;
    std::int64_t now;
    std::int32_t offset;
    std::string_view nif;
    const char* id;
    std::int32_t seconds;  // g_nLastIdSeconds afterwards
  };
  const Case cases[] = {
      // "567" + "41600" = 56741600; 99999999 - 56741600 = 43258399.
      {"second 41600 of the day", "UTC", kMorning, 0, kNif, "7355432583991", 41600},
      {"an offset adds to the seconds", "UTC", kMorning, 37, kNif, "7355432583628", 41637},
      // -500 is written "-00500": "567-0050" reads as 567.
      {"negative seconds value", "UTC", kMorning - 41600 + 500, -1000, kNif, "7355999994328", -500},
      {"remainder 0 gives the check digit 0", "UTC", kMorning + 9, 0, kNif, "7355432583900", 41609},
      // Before 01:00 local standard time of 1970-01-01 the clock counts as
      // its negative: -100 is second 86300 of 1969-12-31.
      {"a time before the local one o'clock of the epoch", "UTC", 100, 0, kNif, "7355432136991", 86300},
      {"the same time an hour east of UTC", "CET-1", 100, 0, kNif, "7355432998991", 100},
      {"tax id characters that are no digits", "UTC", kMorning, 0, "B1234XYZ9", "7355999999991", 41600},
  };
  for (const Case& c : cases) {
    SetTimeZone(c.tz);
    g_nLastIdSeconds = 0;
    EXPECT_EQ(Make(c.now, c.offset, c.nif), c.id) << c.what;
    EXPECT_EQ(g_nLastIdSeconds, c.seconds) << c.what;
  }
}

TEST_F(DeclarationIdTest, SameSecondTwiceAddsTheRepeatStepOnce) {
  const std::string first = Make(kMorning, 0);
  const std::string second = Make(kMorning, 0);
  EXPECT_EQ(g_nLastIdSeconds, 41600 + declaration_id::kRepeatStep);
  EXPECT_NE(first.substr(4, 8), second.substr(4, 8));
  EXPECT_EQ(second, "7355432583982");
  // A later second, or another offset, adds nothing.
  EXPECT_EQ(Make(kMorning + 5, 0), "7355432583946");
  EXPECT_EQ(g_nLastIdSeconds, 41605);
  EXPECT_EQ(Make(kMorning + 5, 1), "7355432583937");
  EXPECT_EQ(g_nLastIdSeconds, 41606);
}

TEST_F(DeclarationIdTest, EveryMadeIdPassesThePreviousDeclarationCheck) {
  // Over a day's spread of seconds and offsets, character 13 is the digit the
  // engine expects over characters 1-12.
  for (std::int64_t now = kMorning; now < kMorning + 86400; now += 997) {
    for (std::int32_t offset : {0, declaration_id::kAlternativeOffset, declaration_id::kPresenterOffset}) {
      const std::string id = Make(now, offset);
      ASSERT_EQ(id.size(), 13u);
      ASSERT_EQ(id[12] - '0', declaration_id::CheckValue(RemainderOfDigits(id.substr(0, 12)))) << id;
    }
  }
}

TEST(DeclarationIdCheckDigit, RemainderOfTheDigits) {
  EXPECT_EQ(DeclarationIdCheckDigit(""), 0);
  EXPECT_EQ(DeclarationIdCheckDigit("735543258399"), 9);
  EXPECT_EQ(DeclarationIdCheckDigit("735543258399"), RemainderOfDigits("735543258399"));
}

TEST(DeclarationYearDigit, LastCharacterOfTheYearLessTheConstant) {
  const struct {
    const char* record;
    char digit;
  } cases[] = {
      {"18472005B12345674", '5'}, {"18472010B12345674", '0'},  // 10
      {"18471999B12345674", '1'},                              // -1
      {"1847 205B12345674", '5'},                              // -1795: leading blanks skipped
      {"1847    B12345674", '0'},                              // no digits: 0 - 2000
      {"184720X5B12345674", '0'},                              // reading stops at the letter: 20 - 2000
  };
  for (const auto& c : cases) EXPECT_EQ(DeclarationYearDigit(c.record), c.digit) << c.record;
}

}  // namespace
