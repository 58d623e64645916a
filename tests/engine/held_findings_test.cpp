// Findings held back come out as they went in: texts of every length a
// finding may carry, names with and without trailing blanks, a record's
// header once for all its findings, and what cannot be held refused whole.
#include "engine/report/held_findings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Finding {
  int record, mode;
  std::string key, nif, name, declarantNif;
  bool operator==(const Finding&) const = default;
};

std::vector<Finding> Read(const CHeldFindings& held) {
  std::vector<Finding> out;
  held.ForEach([&](int record, const CHeldFindings::Header& header, int mode, std::string_view key) {
    out.push_back({record, mode, std::string(key), std::string(header.nif), std::string(header.name),
                   std::string(header.declarantNif)});
  });
  return out;
}

TEST(HeldFindings, TextsOfEveryLengthComeBackWhole) {
  CHeldFindings held;
  std::vector<Finding> in;
  int record = 0;
  for (std::size_t length = 0; length <= CHeldFindings::kLongest; ++length) {
    ++record;
    // Distinct bytes, so that a byte moved to the wrong place shows.
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
    const std::string name = text.substr(0, length / 2) + std::string(length - length / 2, ' ');
    for (const Finding& f :
         {Finding{record, 2, text, text, name, "B12345674"}, Finding{record, 2, "24601", text, name, "B12345674"}}) {
      ASSERT_TRUE(held.Hold(f.record, f.mode, f.key, {f.nif, f.name, f.declarantNif}));
      in.push_back(f);
    }
  }
  EXPECT_EQ(Read(held), in);
  // Empty texts, as a declarant's or presenter's finding has no declarant.
  ASSERT_TRUE(held.Hold(++record, 1, "X", {std::string_view(), std::string_view(), std::string_view()}));
  in.push_back({record, 1, "X", "", "", ""});
  EXPECT_EQ(Read(held), in);
  // A later finding of the same record keeps its first header.
  ASSERT_TRUE(held.Hold(record, 1, "X", {"other", "other", ""}));
  EXPECT_EQ(Read(held).back().nif, in.back().nif);
}

TEST(HeldFindings, WhatCannotBeHeldIsRefusedWhole) {
  const std::string tooLong(CHeldFindings::kLongest + 1, 'x');
  const struct {
    const char* what;
    int mode;
    std::string key, nif, name;
  } rows[] = {
      {"key", 2, tooLong, "n", "a"},     {"tax id", 2, "k", tooLong, "a"},   {"name", 2, "k", "n", tooLong},
      {"mode below", -1, "k", "n", "a"}, {"mode above", 256, "k", "n", "a"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    CHeldFindings held;
    ASSERT_TRUE(held.Hold(1, 2, "first", {"n", "a", ""}));
    EXPECT_FALSE(held.Hold(2, row.mode, row.key, {row.nif, row.name, ""}));
    ASSERT_EQ(Read(held).size(), 1u);
    EXPECT_TRUE(held.Hold(2, 2, "next", {"n2", "b", ""}));
    EXPECT_EQ(Read(held).back(), (Finding{2, 2, "next", "n2", "b", ""}));
  }
}

}  // namespace
