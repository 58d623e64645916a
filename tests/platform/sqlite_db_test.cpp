/*
 * Checks the SQLite wrapper on a small database that the test first builds through the plain C
 * interface and closes. The wrapper then opens the same file, binds values, steps through rows and
 * must refuse to write.
 */
#include "platform/sqlite_db.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "tests/support/temp_dir.h"

namespace {

using Kind = platform::DbValue::Kind;

TEST(SqliteDb, ReadsStorageClassesWithBoundParametersAndNeverWrites) {
  TempDir dir;
  const std::string path = dir / "t.db";
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
  // Column v has no declared type, so each value keeps the storage class it was inserted with. The
  // 2.5 belongs to key 'b', so the query for 'a' does not return it.
  ASSERT_EQ(sqlite3_exec(raw,
                         "CREATE TABLE t (k TEXT, v);"
                         "INSERT INTO t VALUES ('a', NULL), ('a', 42), ('b', 2.5), ('a', 'text'), ('a', x'00ff');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(raw);

  platform::SqliteDatabase db(path);
  platform::SqliteStatement select(db, "SELECT v FROM t WHERE k = ?");
  // A quote in a bound value is data, not SQL.
  select.Bind(1, std::string_view("a' OR '1'='1"));
  EXPECT_FALSE(select.Step());
  // SQLite refuses new bindings on a statement that has been stepped until it is reset.
  select.Reset();
  select.Bind(1, std::string_view("a"));
  std::vector<Kind> kinds;
  std::vector<std::string> bytes;
  while (select.Step()) {
    kinds.push_back(select.Column(0).kind);
    bytes.push_back(select.Column(0).bytes);
  }
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::kNull, Kind::kInteger, Kind::kText, Kind::kBlob}));
  // Only text and blobs fill bytes. The blob needs an explicit length because it begins with a
  // zero byte.
  EXPECT_EQ(bytes, (std::vector<std::string>{"", "", "text", std::string("\0\xff", 2)}));

  platform::SqliteStatement insert(db, "INSERT INTO t VALUES ('c', 1)");
  // The insert compiles, so the refusal comes at the step; the unknown table below already fails
  // in the constructor.
  EXPECT_THROW(insert.Step(), platform::SqliteError);
  EXPECT_THROW(platform::SqliteStatement(db, "SELECT nothing FROM nowhere"), platform::SqliteError);
}

}  // namespace
