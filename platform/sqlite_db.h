#pragma once
// A thin owning layer over SQLite 3: an open database, a prepared statement
// with bound parameters, and the value of one result column. Every failure is
// thrown as SqliteError carrying SQLite's own message.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteError : public std::runtime_error {
 public:
  explicit SqliteError(const std::string& message, bool outOfMemory = false)
      : std::runtime_error(message), m_bOutOfMemory(outOfMemory) {}
  // SQLite ran out of memory, as opposed to refusing the file or the query.
  bool OutOfMemory() const { return m_bOutOfMemory; }

 private:
  bool m_bOutOfMemory;
};

// One column value, by the storage class SQLite gives it.
struct DbValue {
  enum class Kind { kNull, kInteger, kReal, kText, kBlob };
  Kind kind = Kind::kNull;
  std::int64_t integer = 0;
  double real = 0;
  std::string bytes;  // the text or the blob
};

class SqliteDatabase {
 public:
  // Opens an existing database file for reading only; a missing file is never
  // created. The schema is read once here, so that a file that is not a
  // database fails at once rather than at its first query.
  explicit SqliteDatabase(const std::string& path);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  sqlite3* Handle() const { return m_db; }

 private:
  sqlite3* m_db = nullptr;
};

class SqliteStatement {
 public:
  SqliteStatement(const SqliteDatabase& db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters count from 1, as in the statement's "?" order.
  void Bind(int index, std::int64_t value);
  void Bind(int index, std::string_view text);
  // Back before the first row, with every parameter unbound, to run again.
  void Reset();
  // Moves to the next row: true when there is one, false after the last.
  bool Step();
  // The value of a column (from 0) of the current row.
  DbValue Column(int index) const;

 private:
  [[noreturn]] void Fail() const;

  sqlite3* m_db;
  sqlite3_stmt* m_stmt = nullptr;
};

}  // namespace platform
