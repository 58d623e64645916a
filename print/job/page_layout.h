#pragma once
// A printed page of the form: its fields in layout order, the footer list and
// the banner field; and the page layout of one sheet kind, built from the
// built-in layout table.
#include <memory>
#include <string>

#include "platform/regular_file.h"
#include "platform/sqlite_db.h"
#include "platform/text_reader.h"
#include "print/job/print_field.h"

namespace platform::gdi {
class DeviceContext;
}
struct AmountStyle;
struct CPrintState;

class CPrintPage {
 public:
  CPrintPage() = default;
  virtual ~CPrintPage() = default;
  CPrintPage(const CPrintPage&) = delete;
  CPrintPage& operator=(const CPrintPage&) = delete;

  // Fills and draws the page's fields from the record text and the cover
  // text, then the banner.
  bool PrintPage(platform::gdi::DeviceContext& dc, CPrintState& state, const std::string& record,
                 const std::string& cover);
  // Formats the field's value and draws it into its box.
  bool DrawField(platform::gdi::DeviceContext& dc, const CPrintState& state, CPrintField& field);
  // The banner field gets the page banner and is drawn.
  bool PrintBanner(platform::gdi::DeviceContext& dc, const CPrintState& state);
  // The totals of an interior sheet, in cents.
  bool PrintTotalPerceptions(platform::gdi::DeviceContext& dc, const CPrintState& state, double total);
  bool PrintTotalWithholdings(platform::gdi::DeviceContext& dc, const CPrintState& state, double total);

  CPrintFieldList m_arrPageFields;              // the page's fields; a block is found by its position here
  CPrintFieldList m_arrFooter;                  // its first field (301) is drawn before the others
  std::unique_ptr<CPrintField> m_pBannerField;  // carries the page banner

 private:
  // Fills and draws fields [first, last) of the page list, each starting from
  // its record characters (its length, and its decimals with `withDecimals`).
  void PrintFields(platform::gdi::DeviceContext& dc, const CPrintState& state, const std::string& record,
                   const std::string& cover, std::size_t first, std::size_t last, bool withDecimals);
  void PrintFooter(platform::gdi::DeviceContext& dc, const CPrintState& state, const std::string& record,
                   const std::string& cover);
};

// Where a layout's fields come from.
enum LayoutSource : int {
  kBuiltInLayout = 0,  // the table in the program; every layout of a run
  kLayoutDatabase = 1,
  kLayoutCache = 2,
};

class CPageLayout : public CPrintPage {
 public:
  // Sheet 1 is the summary sheet, sheet 2 the interior sheet. The source
  // chooses where the fields come from (any other source leaves the lists
  // empty); the model is accepted and not used.
  CPageLayout(int sheet, int source, const std::string& model);

  // Appends the built-in fields of the sheet; another sheet adds nothing.
  void LoadBuiltInLayout(int sheet);

  // The layout database route: opens the database, reads the sheet's fields
  // with the application lock held, closes the database.
  void LoadLayoutFromDatabase(int sheet);
  // The cache route: with the application lock held, rebuilds the cache from
  // the database when the application asks for it, then reads the sheet's
  // fields from the cache.
  void LoadLayoutViaCache(int sheet);

  // True when the database is open; a failure is shown in a message box.
  bool OpenLayoutDatabase();
  bool CloseLayoutDatabase();
  // The sheet's controls from the database, then the banner field.
  void ReadLayoutFromDatabase(int sheet);
  // Creates or empties the cache file for writing; false, with a message
  // box, when it cannot.
  bool CreateLayoutCache();
  // One cache line per control of sheet 1, then of sheet 2.
  void WriteLayoutCachePages();
  void WriteLayoutCache(int sheet);
  void CloseLayoutCache();
  // The lines of the sheet from the cache file, then the banner field.
  void ReadLayoutCache(int sheet);

  // Fields a sheet of the database and cache routes is meant to have.
  int m_nFieldCount = 0;

 private:
  // The banner of the database and cache routes; it replaces any earlier one.
  void MakeRouteBanner();

  std::unique_ptr<platform::SqliteDatabase> m_pDatabase;
  platform::CRegularFile m_fileCacheOut;  // the cache file while it is rebuilt
  platform::CTextReader m_fileCacheIn;    // the cache file while it is read
  std::string m_strCacheLine;             // the cache line being written or read
  bool m_bCacheWriteFailed = false;       // the rebuild did not write the whole cache
};
