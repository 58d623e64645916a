/*
 * Checks how a database value becomes text and how such text is read back as a number. Value
 * builds the inputs of the first test, each with a kind and at most the one member that kind uses.
 * The two directions meet in "1.500000e+01", written for 15.0 and read as 15, and in "VT_BLOB",
 * written in place of a blob's bytes and read as 0.
 */
#include "print/layout_db/variant_to_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Kind = platform::DbValue::Kind;

platform::DbValue Value(Kind kind, std::int64_t integer = 0, double real = 0, std::string bytes = {}) {
  platform::DbValue v;
  v.kind = kind;
  v.integer = integer;
  v.real = real;
  v.bytes = std::move(bytes);
  return v;
}

TEST(VariantToText, EachStorageClass) {
  const struct {
    platform::DbValue value;
    const char* text;
    // clang-format off
  } cases[] = {
      {Value(Kind::kNull), ""},
      {Value(Kind::kInteger, 1380), "1380"},
      {Value(Kind::kInteger, -7), "-7"},
      {Value(Kind::kInteger, INT64_C(5000000000)), "5000000000"},
      {Value(Kind::kReal, 0, 15.0), "1.500000e+01"},
      {Value(Kind::kReal, 0, -0.25), "-2.500000e-01"},
      {Value(Kind::kReal, 0, 1e100), "1.000000e+100"},
      {Value(Kind::kText, 0, 0, "N"), "N"},
      {Value(Kind::kText, 0, 0, ""), ""},
      {Value(Kind::kBlob, 0, 0, "\x01\x02"), "VT_BLOB"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(VariantToText(c.value), c.text) << c.text;
  EXPECT_EQ(BoolToText(true), "TRUE");
  EXPECT_EQ(BoolToText(false), "FALSE");
}

// Reading skips leading blanks, takes one sign and stops at the first character that does not fit,
// so "3,5" gives 3 and "+-1" gives 0. Text without a number is 0, not an error.
TEST(VariantToText, DecimalConversion) {
  const struct {
    const char* text;
    double number;
    // clang-format off
  } cases[] = {
      {"616", 616},        {" \t12abc", 12},  {"+7", 7},          {"-3", -3},       {"1.500000e+01", 15},
      {"12.9", 12.9},      {"", 0},           {"abc", 0},         {"--1", 0},       {"+-1", 0},
      {"VT_BLOB", 0},      {"1e-999", 0},     {".5", 0.5},        {"3,5", 3},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(DecimalTextToNumber(c.text), c.number) << c.text;
  // Overflow gives infinity, while the underflow of "1e-999" in the table gives 0.
  EXPECT_TRUE(std::isinf(DecimalTextToNumber("1e999")));
  EXPECT_LT(DecimalTextToNumber("-1e999"), 0);
}

}  // namespace
