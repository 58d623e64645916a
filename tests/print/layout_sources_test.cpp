// Page layouts from the layout database and from its cache file, on fixture
// databases written with SQLite in a temporary current directory.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/gdi/recording_dc.h"
#include "print/job/page_layout.h"
#include "print/job/print_message_box.h"
#include "print/job/print_state.h"
#include "print/layout/layout_table.h"
#include "print/layout_db/layout_source_settings.h"
#include "tests/support/filing_records.h"
#include "tests/support/temp_dir.h"

namespace {

// One control of a fixture: its box and, unless `field` is false, the field
// it shows with that field's format.
struct Control {
  int sheet;
  int left, top, right, bottom, control;
  // With false, only the box row is written, so the code under test has to supply length, type and
  // start column itself.
  bool field = true;
  // These go to TAMANO, PENTERA and PDECIMAL. Which of the first two becomes the printed length
  // depends on the type and on the route.
  int length = 0, integerDigits = 0, decimals = 0;
  std::string type = "X";
  int start = 0;
};

// ASSERT_EQ returns from this function only. After a failed statement the caller carries on with
// the next one, so the first reported failure is the one to look at.
void Exec(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "") << sql;
}

// Writes a layout database with the three tables; each control's field gets
// a number of its own.
void MakeDatabase(const std::string& path, const std::vector<Control>& controls) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  Exec(db,
       "CREATE TABLE COORDENADAS (ID_PAGINA INTEGER, COOR_1 INTEGER, COOR_2 INTEGER, COOR_3 INTEGER, "
       "COOR_4 INTEGER, ID_CONTROL INTEGER);"
       "CREATE TABLE CAMPOXCOORD (ID_PAGINA INTEGER, ID_CONTROL INTEGER, NUMCAMPO INTEGER);"
       "CREATE TABLE CAMPOS (NUMCAMPO INTEGER, TIPOREG TEXT, TAMANO INTEGER, PENTERA INTEGER, "
       "PDECIMAL INTEGER, TIPODATO TEXT, POSINICIO INTEGER);");
  // One transaction around all the inserts: otherwise SQLite would commit each row on its own,
  // which is slow for the couple of hundred controls of the built-in table.
  Exec(db, "BEGIN");
  // The key that ties a CAMPOXCOORD row to its CAMPOS row. It counts only controls that have a
  // field, so two controls never share a format.
  int number = 0;
  for (const Control& c : controls) {
    Exec(db, "INSERT INTO COORDENADAS VALUES (" + std::to_string(c.sheet) + "," + std::to_string(c.left) + "," +
                 std::to_string(c.top) + "," + std::to_string(c.right) + "," + std::to_string(c.bottom) + "," +
                 std::to_string(c.control) + ")");
    if (!c.field) continue;
    ++number;
    Exec(db, "INSERT INTO CAMPOXCOORD VALUES (" + std::to_string(c.sheet) + "," + std::to_string(c.control) + "," +
                 std::to_string(number) + ")");
    // TIPOREG is a text column, so the sheet number is quoted here, while ID_PAGINA above holds it
    // as an integer.
    Exec(db, "INSERT INTO CAMPOS VALUES (" + std::to_string(number) + ",'" + std::to_string(c.sheet) + "'," +
                 std::to_string(c.length) + "," + std::to_string(c.integerDigits) + "," + std::to_string(c.decimals) +
                 ",'" + c.type + "'," + std::to_string(c.start) + ")");
  }
  Exec(db, "COMMIT");
  sqlite3_close(db);
}

// The built-in table as database rows; a sheet-1 control of length 0 has no
// field row and so takes the defaults, which are its built-in values.
std::vector<Control> BuiltInControls() {
  std::vector<Control> controls;
  auto add = [&](int sheet, const LayoutRow& row, const FormBox& box) {
    // ID_CONTROL is an integer column, so the textual id has to be a number; std::stoi throws on
    // anything else.
    Control c{sheet, box.x1, box.y1, box.x2, box.y2, std::stoi(std::string(row.id))};
    c.field = !(sheet == 1 && row.length == 0);
    c.length = row.length;
    c.type = std::string(1, row.type);
    c.start = row.recordPos;
    controls.push_back(c);
  };
  for (const LayoutRow& row : form847::kSummarySheet) add(1, row, row.box);
  for (const LayoutRow& row : form847::kInteriorFixed) add(2, row, row.box);
  // Blocks on the outside, rows inside: the rows of one block stay together. The order matters
  // because the lists are later compared element by element. Only the box differs between blocks;
  // id, position, length and type repeat.
  for (int block = 0; block < form847::kRecordsPerSheet; ++block)
    for (const BlockRow& row : form847::kRecipientBlock)
      add(2, LayoutRow{row.id, row.recordPos, row.length, row.type, {}}, row.boxes[block]);
  return controls;
}

// Puts the compared members into one string, so that a failed comparison prints the whole field
// and a test can state its expectation as a literal.
std::string Describe(const CPrintField& f) {
  return "(" + std::to_string(f.m_nX1) + "," + std::to_string(f.m_nY1) + ")-(" + std::to_string(f.m_nX2) + "," +
         std::to_string(f.m_nY2) + ") len " + std::to_string(f.m_nLength) + " dec " + std::to_string(f.m_nDecimals) +
         " " + f.m_chType + " keep " + std::to_string(f.m_bKeepZero) + " pos " + std::to_string(f.m_nRecordPos) +
         " id " + f.m_strId;
}

std::vector<std::string> Fields(const CPrintFieldList& list) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < list.size(); ++i) out.push_back(Describe(list[i]));
  return out;
}

// Runs each test in a fresh current directory, with the route's settings
// cleared and its message boxes recorded.
class LayoutSources : public ::testing::Test {
 protected:
  // The database is opened by the bare name VERSION.Mdb, so the current directory decides which
  // file a test sees. The settings and the message hook are shared by the whole process and need a
  // known state before each test.
  void SetUp() override {
    // With a null buffer getcwd allocates the string itself, hence the copy and the free.
    char* cwd = getcwd(nullptr, 0);
    m_oldDir = cwd;
    free(cwd);
    ASSERT_EQ(chdir(m_dir.path().c_str()), 0);
    CLayoutSourceSettings& s = LayoutSourceSettings();
    s.m_strLayoutCacheFile.clear();
    s.m_bRebuildLayoutCache = false;
    // The hook captures this fixture, so TearDown has to remove it before the object goes away.
    // The suffix makes the stop flag part of the compared text.
    PrintMessageBoxHook() = [this](std::string_view text, bool stop) {
      m_messages.push_back(std::string(text) + (stop ? " [stop]" : ""));
    };
  }
  void TearDown() override {
    PrintMessageBoxHook() = nullptr;
    LayoutSourceSettings().m_strLayoutCacheFile.clear();
    LayoutSourceSettings().m_bRebuildLayoutCache = false;
    // The members are destroyed after TearDown, so the process has left the temporary directory by
    // the time m_dir ends.
    EXPECT_EQ(chdir(m_oldDir.c_str()), 0);
  }

  // A successful rebuild clears the flag, so a test that wants another rebuild has to call this
  // again.
  void UseCache(const std::string& name, bool rebuild) {
    LayoutSourceSettings().m_strLayoutCacheFile = m_dir / name;
    LayoutSourceSettings().m_bRebuildLayoutCache = rebuild;
  }

  TempDir m_dir;
  std::string m_oldDir;
  std::vector<std::string> m_messages;
};

// The banner is the same for both sheets and for both the database and the cache, even when no
// field could be loaded. The pointer is asserted first because the next line dereferences it.
void ExpectRouteBanner(const CPageLayout& layout) {
  ASSERT_TRUE(layout.m_pBannerField);
  EXPECT_EQ(Describe(*layout.m_pBannerField), "(616,1380)-(1200,1403) len 70 dec 0 X keep 0 pos 0 id EJEMPLAR");
}

// Round trip of the built-in table through SQLite: every field must come back equal and in the
// same order. The footer is the exception, since the database route leaves it empty.
TEST_F(LayoutSources, DatabaseFilledFromTheBuiltInTableGivesTheBuiltInFields) {
  MakeDatabase("VERSION.Mdb", BuiltInControls());
  for (int sheet : {1, 2}) {
    CPageLayout builtIn(sheet, kBuiltInLayout, "");
    CPageLayout fromDatabase(sheet, kLayoutDatabase, "");
    EXPECT_EQ(Fields(fromDatabase.m_arrPageFields), Fields(builtIn.m_arrPageFields)) << "sheet " << sheet;
    EXPECT_EQ(fromDatabase.m_nFieldCount, sheet == 1 ? 36 : 181);
    EXPECT_TRUE(fromDatabase.m_arrFooter.empty());
    ExpectRouteBanner(fromDatabase);
  }
  EXPECT_TRUE(m_messages.empty());
}

TEST_F(LayoutSources, SummaryControls28To31PrintAsTextOnTheDatabaseRouteOnly) {
  std::vector<Control> controls;
  // Ids 27 to 32 straddle the special range 28 to 31, so both of its edges are covered by a
  // neighbour that keeps its type N.
  for (int id = 27; id <= 32; ++id) controls.push_back({1, 10, 10 * id, 100, 10 * id + 9, id, true, 5, 0, 2, "N", 40});
  controls.push_back({1, 10, 400, 100, 409, 40, true, 15, 13, 2, "P", 50});  // "P": the integer digits count
  controls.push_back({2, 10, 280, 100, 289, 28, true, 5, 0, 0, "N", 40});    // sheet 2 keeps its type
  MakeDatabase("VERSION.Mdb", controls);

  CPageLayout sheet1(1, kLayoutDatabase, "");
  std::string types;
  for (std::size_t i = 0; i < sheet1.m_arrPageFields.size(); ++i) types += sheet1.m_arrPageFields[i].m_chType;
  // In id order: 27 stays N, 28 to 31 become X, 32 stays N, and control 40 keeps P.
  EXPECT_EQ(types, "NXXXXNP");
  // The database row says length 15 and 13 integer digits; for type P the database route takes the
  // 13.
  EXPECT_EQ(sheet1.m_arrPageFields[6].m_nLength, 13);
  EXPECT_EQ(sheet1.m_arrPageFields[6].m_nDecimals, 2);
  CPageLayout sheet2(2, kLayoutDatabase, "");
  ASSERT_EQ(sheet2.m_arrPageFields.size(), 1u);
  EXPECT_EQ(sheet2.m_arrPageFields[0].m_chType, 'N');

  // The cache keeps the type and the length as the database holds them.
  UseCache("cache.dat", true);
  CPageLayout cached(1, kLayoutCache, "");
  types.clear();
  for (std::size_t i = 0; i < cached.m_arrPageFields.size(); ++i) types += cached.m_arrPageFields[i].m_chType;
  // The same controls through the cache: 28 to 31 are still N, and control 40 below has length 15
  // instead of 13. The two routes therefore differ for one and the same database.
  EXPECT_EQ(types, "NNNNNNP");
  EXPECT_EQ(cached.m_arrPageFields[6].m_nLength, 15);
  EXPECT_TRUE(m_messages.empty());
}

TEST_F(LayoutSources, MissingOrForeignDatabaseFileIsNotOpened) {
  {
    // Taking the built-in layout here keeps the constructor away from the database, so the
    // explicit call below is the attempt being tested.
    CPageLayout layout(3, kBuiltInLayout, "");
    EXPECT_FALSE(layout.OpenLayoutDatabase());
    EXPECT_FALSE(FileExists(m_dir / "VERSION.Mdb"));  // read-only open creates nothing
  }
  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_EQ(m_messages[0], "unable to open database file");

  // SQLite reads the file header only when it first needs the content, so a foreign file can pass
  // sqlite3_open and fail later. The call must report that failure too, and leave the bytes alone.
  WriteFile(m_dir / "VERSION.Mdb", std::string(4096, 'x'));
  m_messages.clear();
  CPageLayout layout(3, kBuiltInLayout, "");
  EXPECT_FALSE(layout.OpenLayoutDatabase());
  EXPECT_EQ(m_messages, std::vector<std::string>{"file is not a database"});
  EXPECT_EQ(ReadFile(m_dir / "VERSION.Mdb"), std::string(4096, 'x'));

  // The whole route still ends with its banner and no fields.
  m_messages.clear();
  CPageLayout viaRoute(1, kLayoutDatabase, "");
  EXPECT_TRUE(viaRoute.m_arrPageFields.empty());
  ExpectRouteBanner(viaRoute);
  // A failed open gives one message only: the route does not go on to query and report a second
  // error.
  EXPECT_EQ(m_messages.size(), 1u);
}

TEST_F(LayoutSources, DatabaseErrorsKeepTheRowsReadBefore) {
  // A box outside a 16-bit member, and a table that is missing.
  MakeDatabase("VERSION.Mdb", {{1, 10, 10, 20, 20, 1}, {1, 40000, 10, 20, 20, 2}, {1, 30, 30, 40, 40, 3}});
  CPageLayout layout(1, kLayoutDatabase, "");
  ASSERT_EQ(layout.m_arrPageFields.size(), 1u);
  EXPECT_EQ(layout.m_arrPageFields[0].m_strId, "1");
  ExpectRouteBanner(layout);
  EXPECT_EQ(m_messages, std::vector<std::string>{"Valor fuera de rango: COOR_1 = 40000 [stop]"});

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open("VERSION.Mdb", &db), SQLITE_OK);
  // Without CAMPOS not even control 1 is loaded, although its box is still in COORDENADAS: the
  // error comes before any row is delivered.
  Exec(db, "DROP TABLE CAMPOS");
  sqlite3_close(db);
  m_messages.clear();
  CPageLayout noFormats(1, kLayoutDatabase, "");
  EXPECT_TRUE(noFormats.m_arrPageFields.empty());
  EXPECT_EQ(m_messages, std::vector<std::string>{"no such table: CAMPOS [stop]"});
}

TEST_F(LayoutSources, CacheLinesOfTheSheetOnly) {
  UseCache("FicheroCdi.Dat", false);
  WriteFile(m_dir / "FicheroCdi.Dat",
            "10060010002000300120X0012007\r\n"
            "20060010002000300120X0012008\r\n"
            "1006001000200030012\r\n"  // too short: skipped
            "\r\n"
            "10010002000300040051N1100999\r\n");
  // Of the five lines two remain: the second belongs to sheet 2, the third has 19 characters and
  // the fourth is empty. A bad line does not end the reading, as the last one shows.
  CPageLayout layout(1, kLayoutCache, "");
  EXPECT_EQ(Fields(layout.m_arrPageFields),
            (std::vector<std::string>{"(60,100)-(200,300) len 12 dec 0 X keep 0 pos 12 id 7",
                                      "(10,20)-(30,40) len 5 dec 1 N keep 1 pos 100 id 999"}));
  // The count is that of the sheet, not of the list, which holds two fields here. Code that walks
  // the list must go by its size.
  EXPECT_EQ(layout.m_nFieldCount, 36);
  ExpectRouteBanner(layout);
  EXPECT_TRUE(m_messages.empty());

  // No cache file: a message, no fields, the banner all the same.
  UseCache("missing.dat", false);
  CPageLayout none(2, kLayoutCache, "");
  EXPECT_TRUE(none.m_arrPageFields.empty());
  ExpectRouteBanner(none);
  EXPECT_EQ(m_messages, std::vector<std::string>{"no abro ficheroCdi"});
}

TEST_F(LayoutSources, RebuildReplacesALongerStaleCache) {
  // Control 9 has no field and is expected below with length 00, type X and start 000.
  MakeDatabase("VERSION.Mdb", {{1, 60, 100, 200, 300, 7, true, 12, 0, 0, "X", 12},
                               {1, 5, 6, 7, 8, 9, false},
                               {2, 1, 2, 3, 4, 5, true, 2, 0, 1, "D", 223}});
  // The stale file has 5042 bytes and the new one 90, so an overwrite without truncation would
  // leave old text after the third line.
  WriteFile(m_dir / "cache.dat", std::string(40, 'z') + "\r\n" + std::string(5000, 'y'));
  UseCache("cache.dat", true);
  // Only sheet 2 is asked for, yet the rebuild writes the controls of both sheets, because later
  // layouts of either sheet read the same file.
  CPageLayout layout(2, kLayoutCache, "");
  EXPECT_EQ(ReadFile(m_dir / "cache.dat"),
            "10060010002000300120X0012007\r\n"
            "10005000600070008000X0000009\r\n"
            "20001000200030004021D0223005\r\n");
  EXPECT_EQ(Fields(layout.m_arrPageFields), std::vector<std::string>{"(1,2)-(3,4) len 2 dec 1 D keep 0 pos 223 id 5"});
  ExpectRouteBanner(layout);
  // The flag is used up by the rebuild, so the next layout reads the finished cache instead of
  // writing it again.
  EXPECT_FALSE(LayoutSourceSettings().m_bRebuildLayoutCache);
  EXPECT_TRUE(m_messages.empty());
}

TEST_F(LayoutSources, FailedRebuildLeavesNoCache) {
  const struct {
    const char* what;
    Control bad;
    const char* message;
  } cases[] = {
      {"too wide", {1, 10000, 10, 20, 20, 2}, "Valor fuera de rango para el FicheroCdi.Dat: control 2 [stop]"},
      {"negative", {1, 10, -5, 20, 20, 2}, "Valor fuera de rango para el FicheroCdi.Dat: control 2 [stop]"},
  };
  for (const auto& c : cases) {
    // MakeDatabase creates its tables anew and would fail on the database of the previous pass.
    unlink("VERSION.Mdb");
    MakeDatabase("VERSION.Mdb", {{1, 10, 10, 20, 20, 1}, c.bad, {2, 1, 2, 3, 4, 5}});
    WriteFile(m_dir / "cache.dat", "10060010002000300120X0012007\r\n");
    UseCache("cache.dat", true);
    m_messages.clear();
    CPageLayout layout(1, kLayoutCache, "");
    // Control 1 is valid and comes before the bad one, but no partial cache may remain: it would
    // look complete to the next reader. The second message below comes from the read that then
    // finds no file.
    EXPECT_FALSE(FileExists(m_dir / "cache.dat")) << c.what;
    EXPECT_TRUE(layout.m_arrPageFields.empty()) << c.what;
    ExpectRouteBanner(layout);
    EXPECT_EQ(m_messages, (std::vector<std::string>{c.message, "no abro ficheroCdi"})) << c.what;
  }

  // No database at all: the old cache goes as well.
  unlink("VERSION.Mdb");
  WriteFile(m_dir / "cache.dat", "10060010002000300120X0012007\r\n");
  m_messages.clear();
  UseCache("cache.dat", true);
  CPageLayout layout(1, kLayoutCache, "");
  // The old line was readable, yet it is removed too, so a failed rebuild never falls back to an
  // outdated layout.
  EXPECT_FALSE(FileExists(m_dir / "cache.dat"));
  EXPECT_EQ(m_messages, (std::vector<std::string>{"unable to open database file", "no abro ficheroCdi"}));
}

TEST_F(LayoutSources, CacheThatCannotBeCreated) {
  MakeDatabase("VERSION.Mdb", {{1, 10, 10, 20, 20, 1}});
  // Unset path, as in every run; then a symbolic link in the cache's place.
  LayoutSourceSettings().m_bRebuildLayoutCache = true;
  CPageLayout unset(1, kLayoutCache, "");
  EXPECT_TRUE(unset.m_arrPageFields.empty());
  EXPECT_EQ(m_messages, (std::vector<std::string>{"Error, No se puede abrir el FicheroCdi.Dat", "no abro ficheroCdi"}));

  WriteFile(m_dir / "target", "kept");
  ASSERT_EQ(symlink((m_dir / "target").c_str(), (m_dir / "link.dat").c_str()), 0);
  UseCache("link.dat", true);
  m_messages.clear();
  CPageLayout linked(1, kLayoutCache, "");
  // The link must be neither followed for writing nor removed: its target keeps its text and the
  // link stays in place.
  EXPECT_EQ(ReadFile(m_dir / "target"), "kept");
  EXPECT_TRUE(FileExists(m_dir / "link.dat"));
  // Only the first message is compared; what the following read through the link reports is left
  // open.
  EXPECT_EQ(m_messages.front(), "Error, No se puede abrir el FicheroCdi.Dat");
}

TEST_F(LayoutSources, PagesDrawOnlyTheFieldsTheirLayoutHolds) {
  // Three controls and no footer, where the built-in sheets hold 36 and 181
  // fields and a footer.
  MakeDatabase("VERSION.Mdb", {{1, 10, 10, 90, 30, 4, true, 9, 0, 0, "X", 8},
                               {2, 10, 10, 90, 30, 4, true, 9, 0, 0, "X", 8},
                               {2, 10, 40, 90, 60, 5, true, 9, 0, 0, "X", 17},
                               {2, 10, 70, 90, 90, 6, true, 9, 0, 0, "X", 26}});
  const struct {
    int sheet;
    bool interior;
    std::vector<std::string> records;
    std::size_t texts;  // fields drawn plus one banner a page
  } cases[] = {
      {1, false, {DeclarantRecord(1, 100, 15)}, 1 + 1},
      {1, true, {DeclarantRecord(1, 100, 15)}, 1 + 1},
      // Four recipients: the first fills the sheet's three fields, the other
      // blocks lie past the end of the list.
      {2, true, std::vector<std::string>(4, RecipientRecord(100, 15)), 3 + 4},
  };
  for (const auto& c : cases) {
    CPageLayout layout(c.sheet, kLayoutDatabase, "");
    ASSERT_TRUE(layout.m_arrFooter.empty());
    // One device and one state serve all records of a case, so the texts add up over its pages:
    // for sheet 2, three fields and four banners make 7.
    platform::gdi::RecordingDC dc(platform::gdi::RecordingDC::A4(300));
    CPrintState state;
    state.m_bInteriorSheets = c.interior;
    state.m_strPageBanner = "EJEMPLAR PARA LA ADMINISTRACION";
    for (const std::string& record : c.records) layout.PrintPage(dc, state, record, "");
    EXPECT_EQ(dc.CallsOf(platform::gdi::CallKind::DrawText).size(), c.texts) << "sheet " << c.sheet;
  }
}

}  // namespace
