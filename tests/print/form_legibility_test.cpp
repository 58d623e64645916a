// The printed form can be read: every value stands inside the box the form
// background draws for it, every name from a code table fits its box, and no
// line or caption of the background comes near a barcode symbol. Measured on
// the pages as the print job lays them out on a 600 dpi A4 printer, with the
// faces and metrics that printing uses (Liberation Sans through Qt).
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QRectF>
#include <cstdio>
#include <algorithm>
#include <fstream>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "engine/model/code_tables.h"
#include "platform/qt_print/qt_print_dc.h"
#include "platform/qt_print/qt_printer_source.h"
#include "platform/qt_print/qt_text.h"
#include "print/barcode/barcode_symbols.h"
#include "print/barcode/pdf417_symbol_library.h"
#include "print/job/page_layout.h"
#include "print/job/printed_values.h"
#include "print/layout/layout_table.h"
#include "tests/print/print_job_fixture.h"
#include "tests/print/qt_application.h"
#include "tests/support/filing_records.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"
#include "tools/form_drawing.h"

namespace {

constexpr int kDpi = 600;
constexpr double kPoint = kDpi / 72.0;  // device pixels of one point

enum class Layer { kValue, kBackground, kSymbol };

// What was put on the page, in device pixels.
struct Mark {
  enum Kind { kRectangle, kFill, kLine, kText } kind;
  Layer layer;
  int page;
  int symbol;           // of the barcode, from 1; 0 elsewhere
  QRectF rect;          // a text from its ascent to its descent and from its origin to its advance
  int penPx = 0;        // outline of a rectangle; 0 without one
  bool white = true;    // a rectangle's inside or a fill leaves the paper white
  bool hollow = false;  // a rectangle with nothing inside (a frame)
  std::string text;
};

// Prints on Qt's PDF printer as printmod does, with the same fonts and
// metrics, and keeps every mark in device pixels instead of painting it.
class MeasuredPrinterDC : public platform::qt_print::QtPrintDC {
 public:
  explicit MeasuredPrinterDC(const std::string& pdf) : QtPrintDC(platform::qt_print::MakePdfPrinter(pdf, kDpi)) {}

  std::vector<Mark> marks;

  int StartPage() override {
    ++page_;
    return QtPrintDC::StartPage();
  }
  // Form backgrounds are played into the page's rectangle, barcode symbols
  // at their places.
  bool PlayMetafileInRect(std::span<const std::uint8_t> metafile, const platform::gdi::Rect& rect) override {
    layer_ = Layer::kBackground;
    const bool played = QtPrintDC::PlayMetafileInRect(metafile, rect);
    layer_ = Layer::kValue;
    return played;
  }
  bool PlayMetafile(std::span<const std::uint8_t> metafile) override {
    if (layer_ != Layer::kValue) return QtPrintDC::PlayMetafile(metafile);
    layer_ = Layer::kSymbol;
    ++symbol_;
    const bool played = QtPrintDC::PlayMetafile(metafile);
    layer_ = Layer::kValue;
    return played;
  }
  void RestartSymbols() { symbol_ = 0; }

 protected:
  void PaintPolyline(const std::vector<platform::gdi::Point>& points, const platform::gdi::LogPen& pen,
                     int penWidthPx) override {
    if (pen.style != platform::gdi::PS_NULL) AddLine(points, penWidthPx);
  }
  void PaintPolygon(const std::vector<platform::gdi::Point>& points, const platform::gdi::LogPen& pen, int penWidthPx,
                    const platform::gdi::LogBrush&) override {
    AddLine(points, pen.style == platform::gdi::PS_NULL ? 0 : penWidthPx);
  }
  void PaintRectangle(const platform::gdi::Rect& r, const platform::gdi::LogPen& pen, int penWidthPx,
                      const platform::gdi::LogBrush& brush) override {
    Mark m = Add(Mark::kRectangle, QRectF(r.left, r.top, r.Width(), r.Height()));
    m.penPx = pen.style == platform::gdi::PS_NULL ? 0 : std::max(1, penWidthPx);
    m.white = brush.style == platform::gdi::BS_NULL || brush.color == platform::gdi::kWhite;
    m.hollow = brush.style == platform::gdi::BS_NULL;
    marks.push_back(m);
  }
  void PaintFill(const platform::gdi::Rect& r, platform::gdi::ColorRef color) override {
    Mark m = Add(Mark::kFill, QRectF(r.left, r.top, r.Width(), r.Height()));
    m.white = color == platform::gdi::kWhite;
    marks.push_back(m);
  }
  void PaintText(platform::gdi::Point origin, std::string_view text, const platform::gdi::DeviceFont& font,
                 platform::gdi::ColorRef) override {
    const QFontMetricsF metrics(ToQFont(font, &Device()), &Device());
    const double width = metrics.horizontalAdvance(platform::qt_print::FromCp1252(text));
    Mark m =
        Add(Mark::kText, QRectF(origin.x, origin.y - metrics.ascent(), width, metrics.ascent() + metrics.descent()));
    m.white = false;
    m.text = text;
    marks.push_back(m);
  }

 private:
  Mark Add(Mark::Kind kind, QRectF rect) const {
    Mark m{kind, layer_, page_, layer_ == Layer::kSymbol ? symbol_ : 0, rect, 0, true, false, {}};
    return m;
  }
  void AddLine(const std::vector<platform::gdi::Point>& points, int penWidthPx) {
    if (points.empty()) return;
    QRectF bounds(points[0].x, points[0].y, 0, 0);
    for (const platform::gdi::Point& p : points) bounds |= QRectF(p.x, p.y, 0, 0);
    const double half = penWidthPx / 2.0;
    Mark m = Add(Mark::kLine, bounds.adjusted(-half, -half, half, half));
    m.white = false;
    marks.push_back(m);
  }

  Layer layer_ = Layer::kValue;
  int page_ = 0;
  int symbol_ = 0;
};

// The marks of one layer, on one page or (page 0) on every page.
std::vector<Mark> Of(const std::vector<Mark>& marks, Layer layer, int page = 0) {
  std::vector<Mark> out;
  for (const Mark& m : marks)
    if (m.layer == layer && (page == 0 || m.page == page)) out.push_back(m);
  return out;
}

class MeasuredPrinters : public FakePrinters {
 public:
  std::unique_ptr<platform::gdi::DeviceContext> CreateDC(const platform::gdi::PrinterInfo&) override {
    TestApplication();
    return std::make_unique<MeasuredPrinterDC>(pdfPath);
  }
};

// A filing of one recipient printed on the shipped backgrounds: page 1 is the
// summary sheet, page 2 the interior sheet. The printer stays set up as the
// job left it, so that further values and symbols land where a page puts them.
class PrintedForm : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(f.dir / "QF84701.WMF", Bytes(DrawSummarySheet()));
    WriteFile(f.dir / "QF84702.WMF", Bytes(DrawInteriorSheet()));
    printers.queues = f.host.printers.queues;
    printers.defaultQueue = 0;
    printers.pdfPath = f.dir / "form.pdf";
    f.host.otherPrinters = &printers;
    ASSERT_EQ(f.Print(CleanFiling(1)), std::vector<std::string>{});
    dc = dynamic_cast<MeasuredPrinterDC*>(f.job.PrinterDC());
    ASSERT_NE(dc, nullptr);
    dc->SelectFont(f.job.m_logFont);
    printed = dc->marks;
  }

  static std::string Bytes(const std::vector<std::uint8_t>& v) { return {v.begin(), v.end()}; }

  // Draws the field as a page does; the text it left, in device pixels.
  std::vector<Mark> Drawn(CPrintPage& page, CPrintField& field, const CPrintState& state) {
    dc->marks.clear();
    page.DrawField(*dc, state, field);
    return Of(dc->marks, Layer::kValue);
  }

  PrintJobFixture f;
  MeasuredPrinters printers;
  MeasuredPrinterDC* dc = nullptr;
  std::vector<Mark> printed;  // the marks of the filing's pages
};

// The innermost box (a rectangle filled white, with an outline) of the
// background that holds the point; its inside within the outline.
std::optional<QRectF> BoxInsideAround(const std::vector<Mark>& background, QPointF point) {
  std::optional<QRectF> best;
  for (const Mark& m : background) {
    if (m.kind != Mark::kRectangle || m.penPx == 0 || !m.white || m.hollow || m.rect.isEmpty()) continue;
    if (!m.rect.contains(point)) continue;
    const QRectF inside = m.rect.adjusted(m.penPx, m.penPx, -m.penPx, -m.penPx);
    if (!best || inside.width() * inside.height() < best->width() * best->height()) best = inside;
  }
  return best;
}

double Pt(double px) { return px / kPoint; }

// A value of the field's length (a digit for each character) that every type
// prints.
std::string SomeValue(const CPrintField& field) { return std::string(std::max<int>(1, field.m_nLength), '8'); }

// Whether any part of the mark that shows on paper lies in the area.
bool Touches(const Mark& m, const QRectF& area) {
  if (m.kind != Mark::kRectangle) return !m.white && m.rect.intersects(area);
  if (!m.white && m.rect.intersects(area)) return true;
  if (m.penPx == 0) return false;
  const QRectF inside = m.rect.adjusted(m.penPx, m.penPx, -m.penPx, -m.penPx);
  return m.rect.intersects(area) && !inside.contains(area);
}

// A mark for a message: its text or its kind, and where it lies in points.
std::string Describe(const Mark& m) {
  char where[96];
  std::snprintf(where, sizeof where, " at (%.1f, %.1f)-(%.1f, %.1f) pt", Pt(m.rect.left()), Pt(m.rect.top()),
                Pt(m.rect.right()), Pt(m.rect.bottom()));
  return (m.text.empty() ? std::string(m.kind == Mark::kRectangle ? "a box or frame" : "a line or band")
                         : "\"" + m.text + "\"") +
         where;
}

struct SheetFields {
  int sheet;
  int page;  // of the printed filing
};

TEST_F(PrintedForm, EveryValueStandsInsideItsBoxWithHalfAPointBelow) {
  for (const SheetFields s : {SheetFields{1, 1}, SheetFields{2, 2}}) {
    const std::vector<Mark> background = Of(printed, Layer::kBackground, s.page);
    ASSERT_FALSE(background.empty()) << "sheet " << s.sheet;
    CPageLayout layout(s.sheet, kBuiltInLayout, "847");
    std::vector<CPrintField*> fields;
    for (std::size_t i = 0; i < layout.m_arrPageFields.size(); ++i) fields.push_back(&layout.m_arrPageFields[i]);
    for (std::size_t i = 0; i < layout.m_arrFooter.size(); ++i) fields.push_back(&layout.m_arrFooter[i]);
    std::vector<CPrintField> totals;
    if (s.sheet == 2)
      for (const LayoutRow* row : {&form847::kTotalPerceptions, &form847::kTotalWithholdings})
        totals.emplace_back(row->box.x1, row->box.y1, row->box.x2, row->box.y2, row->length, 0, row->type, false,
                            row->recordPos, std::string(row->id));
    for (CPrintField& total : totals) fields.push_back(&total);

    for (std::size_t i = 0; i < fields.size(); ++i) {
      CPrintField& field = *fields[i];
      field.m_strValue = SomeValue(field);
      const std::vector<Mark> texts = Drawn(layout, field, f.job.m_state);
      const std::string where = "sheet " + std::to_string(s.sheet) + ", field " + field.m_strId + " (list position " +
                                std::to_string(i + 1) + ")";
      ASSERT_EQ(texts.size(), 1u) << where;
      const QRectF text = texts[0].rect;
      const std::optional<QRectF> box = BoxInsideAround(background, text.center());
      ASSERT_TRUE(box.has_value()) << where << ": no box drawn around the value";
      EXPECT_GE(text.top(), box->top()) << where << ": " << Pt(box->top() - text.top()) << " pt above the box";
      EXPECT_LE(text.bottom() + 0.5 * kPoint, box->bottom())
          << where << ": " << Pt(box->bottom() - text.bottom()) << " pt to spare at the bottom";
      EXPECT_GE(text.left(), box->left()) << where << ": " << Pt(box->left() - text.left()) << " pt left of the box";
      EXPECT_LE(text.right(), box->right()) << where << ": " << Pt(text.right() - box->right()) << " pt past the box";
      // Nor does another box, frame or caption cross it.
      for (const Mark& m : background) EXPECT_FALSE(Touches(m, text)) << where << ": crossed by " << Describe(m);
    }
  }
}

struct NamedField {
  const char* id;      // of the summary sheet
  const char* table;   // the code table
  std::size_t width;   // of its codes
  std::size_t column;  // of the cover line where the code stands
};

TEST_F(PrintedForm, EveryCodeTableNameFitsItsBox) {
  const std::vector<Mark> background = Of(printed, Layer::kBackground, 1);
  const CCodeTables tables(BuiltProgramDir() + "/");
  CPrintState state = f.job.m_state;
  state.m_bHasPresenter = false;
  state.m_bInteriorSheets = true;
  state.m_nPrintingPage = 1;
  state.m_bHaveCoverLine = true;
  state.m_pTables = &tables;
  CPageLayout layout(1, kBuiltInLayout, "847");
  const std::string declarant = CleanFiling(1)[0];

  for (const NamedField n : {NamedField{"101", "DELEG.TAB", 2, 18}, NamedField{"102", "ADMON.TAB", 5, 18},
                             NamedField{"111", "PROVIN.TAB", 2, 62}}) {
    CPrintField* field = nullptr;
    for (std::size_t i = 0; i < layout.m_arrPageFields.size(); ++i)
      if (layout.m_arrPageFields[i].m_strId == n.id) field = &layout.m_arrPageFields[i];
    ASSERT_NE(field, nullptr) << n.id;
    std::ifstream lines(BuiltProgramDir() + "/" + n.table, std::ios::binary);
    int named = 0;
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.size() <= n.width) continue;
      std::string cover = CoverLine();
      Put(cover, n.column, line.substr(0, n.width));
      field->m_strValue.clear();
      FillFieldValue(*field, state, cover, declarant);
      const std::string where = std::string(n.table) + " " + line + " in field " + n.id;
      ASSERT_NE(field->m_strValue.find_first_not_of(' '), std::string::npos) << where << ": no name";
      const std::vector<Mark> texts = Drawn(layout, *field, state);
      ASSERT_EQ(texts.size(), 1u) << where;
      const QRectF text = texts[0].rect;
      const std::optional<QRectF> box = BoxInsideAround(background, text.center());
      ASSERT_TRUE(box.has_value()) << where;
      EXPECT_GE(text.left(), box->left()) << where;
      EXPECT_LE(text.right(), box->right()) << where << ": " << Pt(text.right() - box->right()) << " pt too long";
      ++named;
    }
    EXPECT_GT(named, 0) << n.table;
  }
}

TEST_F(PrintedForm, NoLineOrCaptionComesWithinTwoModulesOfTheLargestSymbols) {
  // Four symbols as full as the library fills them: the largest that each
  // place gets.
  const int capacity = CPdf417SymbolLibrary::SymbolCapacity(barcode_symbols::kErrorCorrectionLevel);
  std::vector<std::uint8_t> payload(4 * static_cast<std::size_t>(capacity));
  std::mt19937 random(847);
  for (std::uint8_t& byte : payload) byte = static_cast<std::uint8_t>(random());
  dc->marks.clear();
  dc->RestartSymbols();
  CPdf417SymbolLibrary library;
  std::vector<std::string> keys;
  int symbols = 0;
  ASSERT_EQ(DrawBarcodeSymbols(
                *dc, library, payload, kDpi, [&](const char* key) { keys.push_back(key); }, symbols),
            0);
  ASSERT_EQ(symbols, barcode_symbols::kMaxSymbols);
  const std::vector<Mark> drawn = Of(dc->marks, Layer::kSymbol);
  EXPECT_EQ(keys, std::vector<std::string>{});

  const std::vector<Mark> background = Of(printed, Layer::kBackground, 1);
  for (int symbol = 1; symbol <= barcode_symbols::kMaxSymbols; ++symbol) {
    QRectF extent;
    double module = 0;
    for (const Mark& m : drawn) {
      if (m.symbol != symbol) continue;
      extent = extent.isNull() ? m.rect : extent | m.rect;
      // The start pattern's bars are one module wide: the narrowest run.
      if (module == 0 || m.rect.width() < module) module = m.rect.width();
    }
    ASSERT_GT(module, 0) << "symbol " << symbol;
    const QRectF zone = extent.adjusted(-2 * module, -2 * module, 2 * module, 2 * module);
    for (const Mark& m : background)
      EXPECT_FALSE(Touches(m, zone)) << "symbol " << symbol << " with its quiet zone at (" << Pt(zone.left()) << ", "
                                     << Pt(zone.top()) << ")-(" << Pt(zone.right()) << ", " << Pt(zone.bottom())
                                     << ") pt: " << Describe(m);
  }
}

}  // namespace
