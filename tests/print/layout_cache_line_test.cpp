/*
 * Checks the fixed 28-character line of the layout cache in both directions: one test splits
 * literal lines into fields, the other builds a line from numbers. Both use the same sample line,
 * which holds reader and writer to one column order. The id is the one value that changes form on
 * the way: control 7 is written as 007 and read back as "7".
 */
#include "print/layout_db/layout_cache_line.h"

#include <gtest/gtest.h>

namespace {

TEST(LayoutCacheLine, ReadsTheColumnsOfALine) {
  // Split into its columns the line is 1|0060|0100|0200|0300|12|0|X|0|012|007, in the order of the
  // checks below.
  auto f = ParseLayoutCacheLine("10060010002000300120X0012007");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->sheet, 1);
  EXPECT_EQ(f->left, 60);
  EXPECT_EQ(f->top, 100);
  EXPECT_EQ(f->right, 200);
  EXPECT_EQ(f->bottom, 300);
  EXPECT_EQ(f->length, 12);
  EXPECT_EQ(f->decimals, 0);
  EXPECT_EQ(f->type, 'X');
  EXPECT_FALSE(f->keepZero);
  EXPECT_EQ(f->startColumn, 12);
  EXPECT_EQ(f->id, "7");

  // Leading zeros of the id go one at a time; what follows column 28 is not read.
  EXPECT_EQ(ParseLayoutCacheLine("20060010002000300122N1012000")->id, "");
  EXPECT_EQ(ParseLayoutCacheLine("20060010002000300122N1012100")->id, "100");
  EXPECT_EQ(ParseLayoutCacheLine("10060010002000300122N1012070tail")->id, "70");
  EXPECT_TRUE(ParseLayoutCacheLine("20060010002000300122N1012070")->keepZero);
  EXPECT_FALSE(ParseLayoutCacheLine("10060010002000300120X001200"));  // 27 characters
  EXPECT_FALSE(ParseLayoutCacheLine(""));
}

TEST(LayoutCacheLine, WritesZeroPaddedColumnsOrNothing) {
  LayoutCacheValues v;
  v.sheet = 1;
  v.left = 60;
  v.top = 100;
  v.right = 200;
  v.bottom = 300;
  v.length = 12;
  v.type = 'X';
  v.startColumn = 12;
  v.control = 7;
  EXPECT_EQ(FormatLayoutCacheLine(v), "10060010002000300120X0012007");

  // A number that needs more digits than its column, or a sign, would shift
  // the columns after it.
  const struct {
    const char* what;
    // A pointer to member lets each row overflow a single column while the rest of the line stays
    // valid, so a refusal can only come from that column.
    std::int64_t LayoutCacheValues::*member;
    std::int64_t value;
    // clang-format off
  } refused[] = {
      {"left", &LayoutCacheValues::left, 10000},     {"bottom", &LayoutCacheValues::bottom, -1},
      {"length", &LayoutCacheValues::length, 100},   {"decimals", &LayoutCacheValues::decimals, 10},
      {"start", &LayoutCacheValues::startColumn, 1000}, {"control", &LayoutCacheValues::control, 1000},
      {"sheet", &LayoutCacheValues::sheet, 10},
  };
  // clang-format on
  for (const auto& r : refused) {
    LayoutCacheValues wide = v;
    wide.*r.member = r.value;
    EXPECT_FALSE(FormatLayoutCacheLine(wide)) << r.what;
  }
  // The largest values that still fit: four digits for a coordinate, three for the control.
  LayoutCacheValues widest = v;
  widest.left = 9999;
  widest.control = 999;
  EXPECT_EQ(FormatLayoutCacheLine(widest), "19999010002000300120X0012999");
}

}  // namespace
