// The code-table check, on small tables of its own.
#include <gtest/gtest.h>

#include <string>

#include "engine/filing_engine.h"
#include "engine/checks/record_check.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_host.h"

namespace {

TEST(TableCheck, Lookups) {
  TempDir dir;
  WriteFile(dir / "PROVINNO.TAB", "28MADRID\r\n98NO RESIDENTE\r\n");
  WriteFile(dir / "CSUBCLAV.TAB", "B05PENSIONES\r\nA05LISTED BUT NEVER READ\r\n");
  WriteFile(dir / "SIGLAS.TAB", "CLCALLE\r\n");
  WriteFile(dir / "SHORT.TAB", "1\r\n");
  TestHost host(dir.path());
  CFilingEngine engine(host);
  CRecipientCheck check(engine);

  const struct {
    const char* table;
    int keyWidth;
    char type;
    std::string value;
    int ok;
    // clang-format off
  } cases[] = {
      {"PROVINNO", 2, 'D', "28", 1},
      {"PROVINNO", 2, 'D', "98", 1},
      {"PROVINNO", 2, 'D', "29", 0},
      {"PROVINNO", 2, 'D', "00", 1},  // empty for its type: not looked up
      {"CSUBCLAV", 3, 'D', "A00", 1},
      {"CSUBCLAV", 3, 'D', "A05", 0},  // only "00" under this key letter, whatever the table lists
      {"CSUBCLAV", 3, 'D', "Z00", 1},
      {"CSUBCLAV", 3, 'D', " 00", 1},
      {"CSUBCLAV", 3, 'D', "B05", 1},
      {"CSUBCLAV", 3, 'D', "B06", 0},
      {"CSUBCLAV", 3, 'D', "F00", 0},  // looked up, and not listed
      {"CSUBCLAV", 3, 'D', "L05", 0},
      {"SIGLAS", 2, 'X', "CL", 1},
      {"SIGLAS", 2, 'X', "cl", 0},  // case counts
      {"SIGLAS", 2, 'X', "  ", 1},
      {"SHORT", 2, 'D', "1 ", 0},  // lines shorter than the key width
      {"SHORT", 2, 'D', "12", 0},
      {"MISSING", 2, 'D', "12", 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " \"" + c.value + "\"");
    const CFieldDef def(0, 2, c.type, "", "", c.table, c.keyWidth, "", "", false, ' ', ' ');
    EXPECT_EQ(check.CheckTable(c.value, def), c.ok);
  }
}

// The tables are read once and kept: a table that changes during a run is
// still judged as first read.
TEST(TableCheck, TablesAreReadOncePerRun) {
  TempDir dir;
  WriteFile(dir / "CCLAVE.TAB", "A\r\n");
  TestHost host(dir.path());
  CFilingEngine engine(host);
  CRecipientCheck check(engine);
  const CFieldDef def(0, 1, 'A', "", "", "CCLAVE", 1, "", "", true, ' ', ' ');
  EXPECT_EQ(check.CheckTable("A", def), 1);
  WriteFile(dir / "CCLAVE.TAB", "B\r\n");
  EXPECT_EQ(check.CheckTable("A", def), 1);
  engine.ValidateFile();  // the next run reads the table again
  EXPECT_EQ(check.CheckTable("A", def), 0);
  EXPECT_EQ(check.CheckTable("B", def), 1);
}

}  // namespace

// More values than the engine keeps answers for: every answer stays right
// when answers replace one another.
TEST(TableCheck, ManyValuesOfOneTable) {
  TempDir dir;
  std::string lines;
  for (int code = 0; code < 1000; code += 2) lines += std::to_string(1000 + code).substr(1) + "\r\n";
  WriteFile(dir / "NUMBERS.TAB", lines);
  TestHost host(dir.path());
  CFilingEngine engine(host);
  CRecipientCheck check(engine);
  const CFieldDef def(0, 3, 'X', "", "", "NUMBERS", 3, "", "", false, ' ', ' ');
  for (int pass = 0; pass < 2; ++pass) {
    for (int code = 1; code < 1000; ++code) {
      const std::string value = std::to_string(1000 + code).substr(1);
      ASSERT_EQ(check.CheckTable(value, def), code % 2 == 0 ? 1 : 0) << value << " pass " << pass;
    }
  }
}
