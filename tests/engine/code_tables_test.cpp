#include "engine/model/code_tables.h"
#include "engine/model/code_table_names.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class CodeTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "codetables.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern + "/";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void Write(const std::string& fileName, const std::string& bytes) const {
    std::ofstream(dir_ + fileName, std::ios::binary) << bytes;
  }

  std::string dir_;
};

// Expected line for a found value; nullptr for not found.
struct LookupCase {
  const char* table;
  std::size_t keyWidth;
  std::string value;
  const char* line;
};

TEST_F(CodeTablesTest, LookupSemantics) {
  Write("SIGLAS.TAB", "CL CALLE\r\nAV AVENIDA\r\nCL SECOND CALLE\r\nP\r\n\r\nPZ\rPLAZA\r\nRD\r\r\nUL ULTIMA");
  Write("CSUBCLAV.TAB", "B05\r\nL01 with name\r\nF1\r\n");
  Write("EOFMARK.TAB",
        "A1 before\r\nB2 cut\x1A"
        "C3 after\r\n");
  Write("EMPTY.TAB", "");
  Write("LFONLY.TAB", "X1\nX2 \n");
  const LookupCase cases[] = {
      {"SIGLAS", 2, "CL", "CL CALLE"},  // first match wins
      {"SIGLAS", 2, "AV", "AV AVENIDA"},
      {"SIGLAS", 2, "cl", nullptr},   // case counts
      {"SIGLAS", 2, "CL ", nullptr},  // value longer than the key width
      {"SIGLAS", 3, "CL ", "CL CALLE"},
      {"SIGLAS", 2, "C", nullptr},  // shorter value vs full-width keys
      {"SIGLAS", 2, "P", "P"},      // a short line is compared as a whole
      {"SIGLAS", 2, "P ", nullptr},
      {"SIGLAS", 2, "", ""},             // the empty line
      {"SIGLAS", 2, "PZ", "PZ\rPLAZA"},  // a CR inside a line stays
      {"SIGLAS", 2, "RD", "RD\r"},       // only the CR before the LF is dropped
      {"SIGLAS", 2, "UL", "UL ULTIMA"},  // last line without a line end
      {"SIGLAS", 0, "", "CL CALLE"},
      {"SIGLAS", 0, "C", nullptr},
      {"siglas", 2, "AV", "AV AVENIDA"},  // the name is opened in upper case
      {"Siglas", 2, "PZ", "PZ\rPLAZA"},
      {"CSUBCLAV", 3, "B05", "B05"},
      {"CSUBCLAV", 3, "L01", "L01 with name"},
      {"CSUBCLAV", 3, "B5", nullptr},
      {"CSUBCLAV", 3, "F1", "F1"},
      {"CSUBCLAV", 3, "F10", nullptr},
      {"EOFMARK", 2, "B2", "B2 cut"},  // 0x1A ends the file
      {"EOFMARK", 2, "C3", nullptr},
      {"EMPTY", 2, "", nullptr},
      {"LFONLY", 2, "X2", "X2 "},
      {"LFONLY", 3, "", nullptr},  // no empty line after the last line end
      {"MISSING", 2, "CL", nullptr},
      {"MISSING", 2, "", nullptr},
  };
  CCodeTables tables(dir_);
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " width " + std::to_string(c.keyWidth) + " \"" + c.value + '"');
    const std::string* line = tables.FindLine(c.table, c.keyWidth, c.value);
    if (c.line == nullptr) {
      EXPECT_EQ(line, nullptr);
      EXPECT_FALSE(tables.Contains(c.table, c.keyWidth, c.value));
    } else {
      ASSERT_NE(line, nullptr);
      EXPECT_EQ(*line, c.line);
      EXPECT_TRUE(tables.Contains(c.table, c.keyWidth, c.value));
    }
  }
}

TEST_F(CodeTablesTest, OnlyTheUpperCaseFileIsOpened) {
  Write("provin.tab", "28MADRID\r\n");
  CCodeTables tables(dir_);
  EXPECT_FALSE(tables.Contains("provin", 2, "28"));
  EXPECT_FALSE(tables.Contains("PROVIN", 2, "28"));
}

TEST_F(CodeTablesTest, EachTableIsReadOnce) {
  Write("CCLAVE.TAB", "A\r\nB\r\n");
  CCodeTables tables(dir_);
  EXPECT_TRUE(tables.Contains("CCLAVE", 1, "A"));
  EXPECT_FALSE(tables.Contains("CDISCAP", 1, "1"));
  Write("CCLAVE.TAB", "Z\r\n");
  Write("CDISCAP.TAB", "1\r\n");
  EXPECT_TRUE(tables.Contains("cclave", 1, "B"));  // another spelling, same contents
  EXPECT_FALSE(tables.Contains("CCLAVE", 1, "Z"));
  EXPECT_FALSE(tables.Contains("CDISCAP", 1, "1"));  // missing stays missing
  EXPECT_TRUE(CCodeTables(dir_).Contains("CCLAVE", 1, "Z"));
}

TEST(CodeTablesDirTest, EmptyProgramDirIsTheCurrentDirectory) {
  std::string pattern = (std::filesystem::temp_directory_path() / "codetables.XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  std::ofstream(pattern + "/CTIPOREL.TAB", std::ios::binary) << "1\r\n";
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(pattern);
  const bool found = CCodeTables("").Contains("CTIPOREL", 1, "1");
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(pattern);
  EXPECT_TRUE(found);
}

struct NameCase {
  enum Lookup { kProvince, kAdmin, kDelegation } lookup;
  std::string code;
  bool found;
  std::string name;  // The output after the call, which starts as "before".
};

TEST_F(CodeTablesTest, NameLookups) {
  Write("PROVIN.TAB", "28MADRID  \r\n98EXTRANJERO\r\n08BARCELONA\r\n08SECOND\r\n4\r\n46\r\n");
  Write("ADMON.TAB", "28001ADMIN ONE\r\n28002\r\n2800\r\n08600SABADELL");
  Write("DELEG.TAB", "28DELEG MADRID\r\n08DELEG BARCELONA\r\n");
  const std::string blanks37(37, ' ');
  const NameCase cases[] = {
      {NameCase::kProvince, "  ", true, "before"},  // blank: output untouched
      {NameCase::kProvince, "", true, "before"},
      {NameCase::kProvince, "98", false, ""},  // refused although listed
      {NameCase::kProvince, "00", true, blanks37},
      {NameCase::kProvince, "28", true, "MADRID  "},  // no trimming
      {NameCase::kProvince, "08", true, "BARCELONA"},
      {NameCase::kProvince, "46", true, ""},
      {NameCase::kProvince, "4", true, ""},
      {NameCase::kProvince, "99", false, ""},
      {NameCase::kProvince, "281", true, "MADRID  "},  // first two characters count
      {NameCase::kAdmin, "28001", true, "ADMIN ONE"},
      {NameCase::kAdmin, "28002", true, ""},
      {NameCase::kAdmin, "08600", true, "SABADELL"},  // last line without a line end
      {NameCase::kAdmin, "28003", false, "before"},
      {NameCase::kAdmin, "2800 ", false, "before"},
      {NameCase::kAdmin, "     ", false, "before"},
      {NameCase::kDelegation, "28", true, "DELEG MADRID"},
      {NameCase::kDelegation, "08", true, "DELEG BARCELONA"},
      {NameCase::kDelegation, "46", false, "before"},
  };
  CCodeTables tables(dir_);
  for (const NameCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.lookup) + " \"" + c.code + '"');
    std::string name = "before";
    bool found = false;
    switch (c.lookup) {
      case NameCase::kProvince:
        found = LookupProvinceName(tables, c.code, name);
        break;
      case NameCase::kAdmin:
        found = LookupAdminName(tables, c.code, name);
        break;
      case NameCase::kDelegation:
        found = LookupDelegationName(tables, c.code, name);
        break;
    }
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(name, c.name);
  }
}

TEST_F(CodeTablesTest, NameLookupsWithoutTables) {
  CCodeTables tables(dir_);
  std::string name = "before";
  EXPECT_TRUE(LookupProvinceName(tables, "00", name));  // needs no table
  EXPECT_EQ(name, std::string(37, ' '));
  name = "before";
  EXPECT_FALSE(LookupProvinceName(tables, "28", name));
  EXPECT_EQ(name, "");
  name = "before";
  EXPECT_FALSE(LookupAdminName(tables, "28001", name));
  EXPECT_FALSE(LookupDelegationName(tables, "28", name));
  EXPECT_EQ(name, "before");
  EXPECT_TRUE(IsKnownSigla(tables, "  "));
  EXPECT_FALSE(IsKnownSigla(tables, "CL"));
}

TEST_F(CodeTablesTest, IsKnownSigla) {
  Write("SIGLAS.TAB", "CL CALLE\r\nAV\r\n");
  const struct {
    const char* code;
    bool known;
  } cases[] = {
      {"CL", true}, {"AV", true}, {"  ", true}, {"", true}, {"cl", false}, {"PZ", false}, {"C ", false}, {"CLX", true},
  };
  CCodeTables tables(dir_);
  for (const auto& c : cases) EXPECT_EQ(IsKnownSigla(tables, c.code), c.known) << '"' << c.code << '"';
}

}  // namespace
