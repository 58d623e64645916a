/*
 * Wraps a read-only SQLite connection and its prepared statements so that handles are freed by
 * destructors and failures become exceptions. A statement is prepared in its constructor, then
 * bound, stepped and read by column; Reset readies it for another round. It borrows the
 * connection, so it must be destroyed before its database.
 */
#include "platform/sqlite_db.h"

#include <sqlite3.h>

namespace platform {

SqliteDatabase::SqliteDatabase(const std::string& path) {
  // Read-only alone: without SQLITE_OPEN_CREATE a missing file is an error.
  int rc = sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite hands out a handle even for most failed opens, and it must be closed; the message is
    // copied first because it belongs to the handle. Without a handle only the code can be
    // explained.
    std::string reason = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
    sqlite3_close(m_db);
    throw SqliteError(reason, rc == SQLITE_NOMEM);
  }
  try {
    SqliteStatement probe(*this, "PRAGMA schema_version");
    probe.Step();
  } catch (...) {
    // A constructor that throws gets no destructor call, so the handle is closed here; unwinding
    // has already finalized the probe.
    sqlite3_close(m_db);
    throw;
  }
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(m_db); }

SqliteStatement::SqliteStatement(const SqliteDatabase& db, std::string_view sql) : m_db(db.Handle()) {
  // On failure SQLite leaves m_stmt null, so nothing needs finalizing when this throws.
  if (sqlite3_prepare_v2(m_db, sql.data(), static_cast<int>(sql.size()), &m_stmt, nullptr) != SQLITE_OK) Fail();
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(m_stmt); }

void SqliteStatement::Fail() const { throw SqliteError(sqlite3_errmsg(m_db), sqlite3_errcode(m_db) == SQLITE_NOMEM); }

void SqliteStatement::Bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK) Fail();
}

void SqliteStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go before Step.
  if (sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    Fail();
}

void SqliteStatement::Reset() {
  sqlite3_reset(m_stmt);
  sqlite3_clear_bindings(m_stmt);
}

bool SqliteStatement::Step() {
  int rc = sqlite3_step(m_stmt);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  Fail();
}

DbValue SqliteStatement::Column(int index) const {
  DbValue value;
  switch (sqlite3_column_type(m_stmt, index)) {
    case SQLITE_INTEGER:
      value.kind = DbValue::Kind::kInteger;
      value.integer = sqlite3_column_int64(m_stmt, index);
      break;
    case SQLITE_FLOAT:
      value.kind = DbValue::Kind::kReal;
      value.real = sqlite3_column_double(m_stmt, index);
      break;
    case SQLITE_TEXT: {
      value.kind = DbValue::Kind::kText;
      const auto* text = sqlite3_column_text(m_stmt, index);
      // The size is asked after the text, since fetching the text may convert it; taking it by
      // size keeps embedded zero bytes.
      std::size_t size = static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, index));
      if (text && size > 0) value.bytes.assign(reinterpret_cast<const char*>(text), size);
      break;
    }
    case SQLITE_BLOB: {
      value.kind = DbValue::Kind::kBlob;
      const void* blob = sqlite3_column_blob(m_stmt, index);
      std::size_t size = static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, index));
      if (blob && size > 0) value.bytes.assign(static_cast<const char*>(blob), size);
      break;
    }
    // SQL NULL keeps the kind DbValue starts with.
    default:
      break;
  }
  return value;
}

}  // namespace platform
