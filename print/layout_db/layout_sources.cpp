// The two further sources of a page layout: the layout database and the cache
// file of fixed-width lines rebuilt from it. No layout of a run uses them.
#include "print/job/page_layout.h"

#include <cstdint>
#include <limits>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/files.h"
#include "print/job/print_message_box.h"
#include "print/layout/layout_table.h"
#include "print/layout_db/layout_cache_line.h"
#include "print/layout_db/layout_source_settings.h"
#include "print/layout_db/variant_to_text.h"

namespace {

constexpr std::string_view kCannotCreateDatabase = "No se pudo crear la base de datos.";
constexpr std::string_view kCannotOpenDatabase = "La Base de Datos no se puede abrir por: ";
constexpr std::string_view kCannotReadCache = "no abro ficheroCdi";
constexpr std::string_view kCannotCreateCache = "Error, No se puede abrir el FicheroCdi.Dat";
constexpr std::string_view kCannotWriteCache = "Error, No se puede escribir el FicheroCdi.Dat";

// The controls of a sheet, the record field a control shows, and that
// field's format in the record type of the sheet.
constexpr std::string_view kControlsQuery =
    "select COOR_1, COOR_2, COOR_3, COOR_4, ID_CONTROL from COORDENADAS where ID_PAGINA = ?";
constexpr std::string_view kFieldQuery = "SELECT NUMCAMPO FROM CAMPOXCOORD WHERE ID_PAGINA = ? AND ID_CONTROL = ?";
constexpr std::string_view kFormatQuery =
    "SELECT TAMANO, PENTERA, PDECIMAL, TIPODATO, POSINICIO FROM CAMPOS WHERE NUMCAMPO = ? AND TIPOREG = ?";

// A value that its member or cache column cannot hold (a database error of
// its row), or a cache line that cannot be written: shown like a database
// error.
class RowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One control of a sheet with the format of the field it shows. A control
// without a field, or whose field has no format for the sheet's record type,
// keeps the defaults: length 0, decimals 0, type "X", start column 0.
struct ControlRow {
  std::int64_t left = 0, top = 0, right = 0, bottom = 0, control = 0;
  std::int64_t length = 0, integerDigits = 0, decimals = 0, start = 0;
  std::string type = "X";
};

std::int64_t Number(const platform::DbValue& value, const char* column) {
  double number = DecimalTextToNumber(VariantToText(value));
  // Truncated toward zero, as long as the result is an integer at all.
  if (!(number > -9.2e18 && number < 9.2e18))
    throw RowError(std::string("Valor fuera de rango: ") + column + " = " + VariantToText(value));
  return static_cast<std::int64_t>(number);
}

short ToShort(std::int64_t value, const char* column) {
  if (value < std::numeric_limits<short>::min() || value > std::numeric_limits<short>::max())
    throw RowError(std::string("Valor fuera de rango: ") + column + " = " + std::to_string(value));
  return static_cast<short>(value);
}

// The type letter of a field: the first character of its type text (a blank
// for an empty text).
char TypeLetter(const std::string& type) { return type.empty() ? ' ' : type[0]; }

// Runs the controls query for the sheet and hands every row, with its field's
// format, to `each`, in the order the database keeps the rows.
template <class Each>
void ForEachControl(const platform::SqliteDatabase& db, int sheet, Each each) {
  platform::SqliteStatement controls(db, kControlsQuery);
  // The field and format queries are prepared when a row first needs them.
  std::optional<platform::SqliteStatement> field, format;
  controls.Bind(1, sheet);
  while (controls.Step()) {
    ControlRow row;
    row.left = Number(controls.Column(0), "COOR_1");
    row.top = Number(controls.Column(1), "COOR_2");
    row.right = Number(controls.Column(2), "COOR_3");
    row.bottom = Number(controls.Column(3), "COOR_4");
    row.control = Number(controls.Column(4), "ID_CONTROL");
    if (!field) field.emplace(db, kFieldQuery);
    field->Reset();
    field->Bind(1, sheet);
    field->Bind(2, row.control);
    if (field->Step()) {
      std::int64_t number = Number(field->Column(0), "NUMCAMPO");
      if (!format) format.emplace(db, kFormatQuery);
      format->Reset();
      format->Bind(1, number);
      format->Bind(2, std::string_view(sheet == 1 ? "1" : "2"));
      if (format->Step()) {
        row.length = Number(format->Column(0), "TAMANO");
        row.integerDigits = Number(format->Column(1), "PENTERA");
        row.decimals = Number(format->Column(2), "PDECIMAL");
        row.type = VariantToText(format->Column(3));
        row.start = Number(format->Column(4), "POSINICIO");
      }
    }
    each(row);
  }
}

// A database error ends the sheet with a message box; what was read stays.
// Running out of memory ends it silently.
template <class Body>
bool RunShowingDatabaseErrors(Body body) {
  try {
    body();
    return true;
  } catch (const platform::SqliteError& e) {
    ShowPrintMessage(e.what(), true);
  } catch (const RowError& e) {
    ShowPrintMessage(e.what(), true);
  } catch (const std::bad_alloc&) {
  }
  return false;
}

int FieldCountOfSheet(int sheet) { return sheet == 1 ? form847::kSummaryFields : form847::kInteriorFields; }

}  // namespace

void CPageLayout::LoadLayoutFromDatabase(int sheet) {
  OpenLayoutDatabase();
  {
    std::lock_guard<std::mutex> lock(LayoutSourceSettings().m_lock);
    ReadLayoutFromDatabase(sheet);
  }
  CloseLayoutDatabase();
}

void CPageLayout::LoadLayoutViaCache(int sheet) {
  CLayoutSourceSettings& settings = LayoutSourceSettings();
  std::lock_guard<std::mutex> lock(settings.m_lock);
  if (settings.m_bRebuildLayoutCache) {
    m_bCacheWriteFailed = false;
    OpenLayoutDatabase();
    CreateLayoutCache();
    WriteLayoutCachePages();
    CloseLayoutCache();
    CloseLayoutDatabase();
    // A cache that was not written whole would be read as if it were.
    if (m_bCacheWriteFailed) platform::DeleteFileQuietly(settings.m_strLayoutCacheFile);
  }
  ReadLayoutCache(sheet);
  CloseLayoutCache();
}

bool CPageLayout::OpenLayoutDatabase() {
  if (m_pDatabase) return true;
  try {
    m_pDatabase = std::make_unique<platform::SqliteDatabase>(std::string(kLayoutDatabaseFile));
    return true;
  } catch (const platform::SqliteError& e) {
    if (e.OutOfMemory())
      ShowPrintMessage(std::string(kCannotOpenDatabase) + e.what());
    else
      ShowPrintMessage(e.what());
  } catch (const std::bad_alloc&) {
    ShowPrintMessage(kCannotCreateDatabase);
  }
  return false;
}

bool CPageLayout::CloseLayoutDatabase() {
  m_pDatabase.reset();
  return true;
}

void CPageLayout::ReadLayoutFromDatabase(int sheet) {
  m_nFieldCount = FieldCountOfSheet(sheet);
  if (m_pDatabase) {
    RunShowingDatabaseErrors([&] {
      ForEachControl(*m_pDatabase, sheet, [&](const ControlRow& row) {
        std::int64_t length = row.type == "P" ? row.integerDigits : row.length;
        char type = TypeLetter(row.type);
        // These controls of the summary sheet print their value as it stands.
        if (sheet == 1 && row.control >= 28 && row.control <= 31) type = 'X';
        if (row.control < std::numeric_limits<int>::min() || row.control > std::numeric_limits<int>::max())
          throw RowError("Valor fuera de rango: ID_CONTROL = " + std::to_string(row.control));
        m_arrPageFields.AddField(ToShort(row.left, "COOR_1"), ToShort(row.top, "COOR_2"), ToShort(row.right, "COOR_3"),
                                 ToShort(row.bottom, "COOR_4"), ToShort(length, row.type == "P" ? "PENTERA" : "TAMANO"),
                                 ToShort(row.decimals, "PDECIMAL"), type, false, ToShort(row.start, "POSINICIO"),
                                 std::to_string(row.control));
      });
    });
  }
  MakeRouteBanner();
}

bool CPageLayout::CreateLayoutCache() {
  CLayoutSourceSettings& settings = LayoutSourceSettings();
  settings.m_bRebuildLayoutCache = false;
  // Emptied first, so that no line of an earlier, longer cache survives.
  if (m_fileCacheOut.CreateAnew(settings.m_strLayoutCacheFile)) return true;
  ShowPrintMessage(kCannotCreateCache);
  return false;
}

void CPageLayout::WriteLayoutCachePages() {
  WriteLayoutCache(1);
  WriteLayoutCache(2);
}

void CPageLayout::WriteLayoutCache(int sheet) {
  bool ok = m_pDatabase && m_fileCacheOut.IsOpen();
  if (ok) {
    ok = RunShowingDatabaseErrors([&] {
      ForEachControl(*m_pDatabase, sheet, [&](const ControlRow& row) {
        LayoutCacheValues values;
        values.sheet = sheet;
        values.left = row.left;
        values.top = row.top;
        values.right = row.right;
        values.bottom = row.bottom;
        values.length = row.length;
        values.decimals = row.decimals;
        values.type = TypeLetter(row.type);
        values.startColumn = row.start;
        values.control = row.control;
        std::optional<std::string> line = FormatLayoutCacheLine(values);
        if (!line)
          throw RowError("Valor fuera de rango para el FicheroCdi.Dat: control " + std::to_string(row.control));
        m_strCacheLine = *line + "\r\n";
        if (!m_fileCacheOut.Write(m_strCacheLine)) throw RowError(std::string(kCannotWriteCache));
      });
    });
  }
  if (!ok) m_bCacheWriteFailed = true;
  MakeRouteBanner();
}

void CPageLayout::CloseLayoutCache() {
  if (m_fileCacheOut.IsOpen() && !m_fileCacheOut.Close()) {
    m_bCacheWriteFailed = true;
    ShowPrintMessage(kCannotWriteCache);
  }
  m_fileCacheIn.Close();
}

void CPageLayout::ReadLayoutCache(int sheet) {
  m_nFieldCount = FieldCountOfSheet(sheet);
  if (!m_fileCacheIn.Open(LayoutSourceSettings().m_strLayoutCacheFile)) {
    ShowPrintMessage(kCannotReadCache);
  } else {
    while (m_fileCacheIn.ReadLine(m_strCacheLine)) {
      std::optional<LayoutCacheField> f = ParseLayoutCacheLine(m_strCacheLine);
      if (!f || f->sheet != sheet) continue;
      m_arrPageFields.AddField(f->left, f->top, f->right, f->bottom, f->length, f->decimals, f->type, f->keepZero,
                               f->startColumn, f->id);
    }
  }
  MakeRouteBanner();
}

void CPageLayout::MakeRouteBanner() {
  m_pBannerField = std::make_unique<CPrintField>(616, 1380, 1200, 1403, 70, 0, 'X', false, 0, "EJEMPLAR");
}
