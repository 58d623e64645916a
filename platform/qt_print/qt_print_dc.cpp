/*
 * Painting calls are recorded as device-pixel operations, page by page, and replayed through one
 * QPainter when the document ends. A document runs StartDoc, then StartPage and EndPage for each
 * page, then EndDoc or AbortDoc; docOpen_ and pageOpen_ enforce that order, and a document call
 * out of turn gets SP_ERROR. The Paint methods turn their GDI arguments into Qt values and pass
 * them to Add, which files them under the last page in pages_. Text is measured and drawn with
 * fonts that ToQFont builds for the same printer, so measured widths agree with what is printed.
 */
#include "platform/qt_print/qt_print_dc.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/qt_print/qt_text.h"

namespace qt_print {

namespace {

QColor ToQColor(gdi::ColorRef c) { return QColor(gdi::RedOf(c), gdi::GreenOf(c), gdi::BlueOf(c)); }

// The comparison ignores case but needs the whole name: "arial" is replaced, while "Arial Narrow"
// goes through unchanged.
QString FaceFor(const std::string& face) {
  const QString name = FromCp1252(face);
  if (name.compare("Arial", Qt::CaseInsensitive) == 0) return "Liberation Sans";
  if (name.compare("Courier New", Qt::CaseInsensitive) == 0) return "Liberation Mono";
  if (name.compare("Times New Roman", Qt::CaseInsensitive) == 0) return "Liberation Serif";
  return name;
}

Qt::PenStyle ToQtPenStyle(int style) {
  switch (style) {
    case gdi::PS_DASH: return Qt::DashLine;
    case gdi::PS_DOT: return Qt::DotLine;
    case gdi::PS_DASHDOT: return Qt::DashDotLine;
    case gdi::PS_DASHDOTDOT: return Qt::DashDotDotLine;
    case gdi::PS_NULL: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

QPen ToQPen(const gdi::LogPen& pen, int widthPx) {
  QPen p(ToQColor(pen.color));
  p.setStyle(ToQtPenStyle(pen.style));
  // Qt takes width 0 as a cosmetic pen, so the width is kept at 1 or more.
  p.setWidth(std::max(1, widthPx));
  // A flat cap stops at the end point; Qt's default square cap would lengthen each line by half
  // the pen width at both ends.
  p.setCapStyle(Qt::FlatCap);
  p.setJoinStyle(Qt::MiterJoin);
  return p;
}

QBrush ToQBrush(const gdi::LogBrush& brush) {
  if (brush.style == gdi::BS_NULL) return Qt::NoBrush;
  return QBrush(ToQColor(brush.color));
}

}  // namespace

QtPrintDC::QtPrintDC(std::unique_ptr<QPrinter> printer) : owned_(std::move(printer)), printer_(owned_.get()) {}

QtPrintDC::QtPrintDC(QPrinter& printer) : printer_(&printer) {}

// A document not ended is abandoned, not printed half.
QtPrintDC::~QtPrintDC() = default;

int QtPrintDC::GetDeviceCaps(int index) const {
  // The paper rectangle is the whole sheet and the page rectangle its printable part, so the
  // physical offsets below are the distances between their left and top edges.
  const QRectF paper = printer_->paperRect(QPrinter::DevicePixel);
  const QRectF page = printer_->pageRect(QPrinter::DevicePixel);
  switch (index) {
    case gdi::HORZRES: return printer_->width();
    case gdi::VERTRES: return printer_->height();
    case gdi::LOGPIXELSX: return printer_->logicalDpiX();
    case gdi::LOGPIXELSY: return printer_->logicalDpiY();
    case gdi::HORZSIZE: return printer_->widthMM();
    case gdi::VERTSIZE: return printer_->heightMM();
    case gdi::PHYSICALWIDTH: return static_cast<int>(std::lround(paper.width()));
    case gdi::PHYSICALHEIGHT: return static_cast<int>(std::lround(paper.height()));
    case gdi::PHYSICALOFFSETX: return static_cast<int>(std::lround(page.left() - paper.left()));
    case gdi::PHYSICALOFFSETY: return static_cast<int>(std::lround(page.top() - paper.top()));
    default: return 0;
  }
}

// --- document ---------------------------------------------------------------------

int QtPrintDC::StartDoc(const gdi::DocInfo& info) {
  // A second StartDoc is refused before anything is changed, so the document already open keeps
  // its pages.
  if (docOpen_ || !printer_->isValid()) return gdi::SP_ERROR;
  printer_->setDocName(FromCp1252(info.docName));
  if (!info.output.empty()) printer_->setOutputFileName(QString::fromLocal8Bit(info.output.c_str()));
  docOpen_ = true;
  pageOpen_ = false;
  pages_.clear();
  return 1;
}

int QtPrintDC::StartPage() {
  if (!docOpen_ || pageOpen_) return gdi::SP_ERROR;
  pages_.emplace_back();
  pageOpen_ = true;
  return 1;
}

int QtPrintDC::EndPage() {
  if (!docOpen_ || !pageOpen_) return gdi::SP_ERROR;
  // Nothing is painted yet: the page is only closed to further operations and waits in pages_ for
  // EndDoc.
  pageOpen_ = false;
  return 1;
}

int QtPrintDC::EndDoc() {
  if (!docOpen_) return gdi::SP_ERROR;
  // The flags are cleared before painting, so a new StartDoc is possible even when the printer
  // refuses. A page still open here is printed with what it holds so far.
  docOpen_ = pageOpen_ = false;
  const bool ok = pages_.empty() || PaintPages();
  pages_.clear();
  return ok ? 1 : gdi::SP_ERROR;
}

int QtPrintDC::AbortDoc() {
  if (!docOpen_) return gdi::SP_ERROR;
  docOpen_ = pageOpen_ = false;
  pages_.clear();
  return 1;
}

// Replays the recorded pages in order. Each operation sets the pen, brush or font it uses, because
// the painter carries its state over from one operation to the next.
bool QtPrintDC::PaintPages() {
  QPainter painter;
  if (!painter.begin(printer_)) return false;
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    // Qt has opened the first page with the painter; later pages need one.
    if (i > 0 && !printer_->newPage()) {
      painter.end();
      return false;
    }
    for (const Op& op : pages_[i]) {
      switch (op.kind) {
        case Op::kPolyline:
          painter.setPen(op.pen);
          painter.setBrush(Qt::NoBrush);
          painter.drawPolyline(op.points);
          break;
        case Op::kPolygon:
          painter.setPen(op.pen);
          painter.setBrush(op.brush);
          painter.drawPolygon(op.points);
          break;
        case Op::kFill: painter.fillRect(op.rect, op.brush); break;
        case Op::kText:
          painter.setFont(op.font);
          painter.setPen(op.pen);
          // With a point, drawText takes it as the left end of the baseline, so the origin given
          // to PaintText must lie on the baseline and not at the top of the character cell.
          painter.drawText(op.points.value(0), op.text);
          break;
      }
    }
  }
  return painter.end();
}

// --- painting ----------------------------------------------------------------------

void QtPrintDC::Add(Op op) {
  // Painting outside an open page is dropped without an error. StartPage adds the page before it
  // sets pageOpen_, so back() has a page to return here.
  if (pageOpen_) pages_.back().push_back(std::move(op));
}

void QtPrintDC::PaintPolyline(const std::vector<gdi::Point>& points, const gdi::LogPen& pen, int penWidthPx) {
  if (pen.style == gdi::PS_NULL || points.size() < 2) return;
  QPolygon polygon;
  for (const auto& p : points) polygon << QPoint(p.x, p.y);
  // Op is filled by position: kind, points, rect, pen, brush, font, text. A field added or moved
  // in the struct must be followed in each of these Add calls.
  Add({Op::kPolyline, polygon, {}, ToQPen(pen, penWidthPx), {}, {}, {}});
}

void QtPrintDC::PaintPolygon(const std::vector<gdi::Point>& points, const gdi::LogPen& pen, int penWidthPx,
                             const gdi::LogBrush& brush) {
  if (points.size() < 2) return;
  QPolygon polygon;
  for (const auto& p : points) polygon << QPoint(p.x, p.y);
  // Unlike a polyline, a polygon with a null pen is still recorded, since its brush may fill it.
  Add({Op::kPolygon, polygon, {}, pen.style == gdi::PS_NULL ? QPen(Qt::NoPen) : ToQPen(pen, penWidthPx),
       ToQBrush(brush), {}, {}});
}

// The brush fills the rectangle exactly (right and bottom excluded); the
// outline is pen-wide bands just inside its edges, so boxes and bars land on
// whole device pixels.
void QtPrintDC::PaintRectangle(const gdi::Rect& r, const gdi::LogPen& pen, int penWidthPx,
                               const gdi::LogBrush& brush) {
  if (brush.style != gdi::BS_NULL) PaintFill(r, brush.color);
  if (pen.style == gdi::PS_NULL) return;
  const int w = std::max(1, penWidthPx);
  // A band is never wider than the rectangle: a pen of 8 on a rectangle 5 wide gives bands of 5,
  // so the outline stays inside. For an inverted rectangle the bands come out negative and
  // PaintFill drops them.
  const int bandX = std::min(w, r.Width());
  const int bandY = std::min(w, r.Height());
  // For a rectangle from 10 to 20 both ways and a pen of 2, the bands cover 10 to 12 and 18 to 20
  // on each axis. They overlap at the corners, which does not show because they share one colour.
  PaintFill({r.left, r.top, r.right, r.top + bandY}, pen.color);
  PaintFill({r.left, r.bottom - bandY, r.right, r.bottom}, pen.color);
  PaintFill({r.left, r.top, r.left + bandX, r.bottom}, pen.color);
  PaintFill({r.right - bandX, r.top, r.right, r.bottom}, pen.color);
}

void QtPrintDC::PaintFill(const gdi::Rect& r, gdi::ColorRef color) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  // QRect is built from a width and height, which keeps the right and bottom edges out: left 10
  // and right 20 fill pixels 10 to 19.
  Add({Op::kFill, {}, QRect(r.left, r.top, r.Width(), r.Height()), {}, QBrush(ToQColor(color)), {}, {}});
}

void QtPrintDC::PaintText(gdi::Point origin, std::string_view text, const gdi::DeviceFont& font,
                          gdi::ColorRef color) {
  QPolygon at;
  at << QPoint(origin.x, origin.y);
  Add({Op::kText, at, {}, QPen(ToQColor(color)), {}, ToQFont(font, printer_), FromCp1252(text)});
}

// --- fonts ---------------------------------------------------------------------------

QFont QtPrintDC::ToQFont(const gdi::DeviceFont& font, QPaintDevice* device) {
  const gdi::LogFont& lf = font.logFont;
  QFont f(FaceFor(lf.faceName));
  f.setStyleStrategy(QFont::PreferOutline);
  f.setHintingPreference(QFont::PreferNoHinting);
  // Without kerning, no pair of letters is moved together or apart, as in plain GDI text output.
  f.setKerning(false);
  // Weight 0 leaves the choice open and becomes normal; other weights are held to 100 to 900 and
  // serve directly as Qt weights.
  f.setWeight(static_cast<QFont::Weight>(std::clamp(lf.weight == 0 ? gdi::FW_NORMAL : lf.weight, 100, 900)));
  f.setItalic(lf.italic);
  f.setUnderline(lf.underline);
  f.setStrikeOut(lf.strikeOut);
  int em = std::max(1, std::abs(font.heightPx));
  if (font.heightPx > 0) {
    // A cell height: the em that gives that ascent + descent.
    constexpr int kProbe = 1000;
    f.setPixelSize(kProbe);
    const QFontMetricsF probe(f, device);
    const double cell = probe.ascent() + probe.descent();
    // The cell grows in proportion to the em, so one probe is enough: if the font at 1000 pixels
    // has a cell of 1150, a wanted cell of 115 gives 115 * 1000 / 1150 = an em of 100.
    if (cell > 0) em = std::max(1, static_cast<int>(std::lround(font.heightPx * kProbe / cell)));
  }
  f.setPixelSize(em);
  if (font.widthPx > 0) {
    const double natural = QFontMetricsF(f, device).averageCharWidth();
    // Stretch is a percentage of the natural width: an average of 10 pixels and a wanted width of
    // 8 give 80. A widthPx of 0 skips this and keeps the natural width.
    if (natural > 0) f.setStretch(std::clamp(static_cast<int>(std::lround(font.widthPx * 100.0 / natural)), 1, 4000));
  }
  return f;
}

gdi::TextMetrics QtPrintDC::MeasureFont(const gdi::DeviceFont& font) const {
  const QFont f = ToQFont(font, printer_);
  const QFontMetricsF m(f, printer_);
  gdi::TextMetrics t;
  t.ascent = static_cast<int>(std::lround(m.ascent()));
  t.descent = static_cast<int>(std::lround(m.descent()));
  // Summed from the rounded parts so that height equals ascent plus descent exactly: 90.4 and 21.4
  // give 90 + 21 = 111, where rounding the sum would give 112.
  t.height = t.ascent + t.descent;
  t.internalLeading = std::max(0, t.height - f.pixelSize());
  t.externalLeading = std::max(0, static_cast<int>(std::lround(m.leading())));
  t.aveCharWidth = static_cast<int>(std::lround(m.averageCharWidth()));
  t.maxCharWidth = static_cast<int>(std::lround(m.maxWidth()));
  return t;
}

int QtPrintDC::MeasureText(std::string_view text, const gdi::DeviceFont& font) const {
  const QFontMetricsF m(ToQFont(font, printer_), printer_);
  // Rounded once for the whole text, so the widths of its pieces need not add up to it: two pieces
  // of 10.4 measure 10 each, but 21 together.
  return static_cast<int>(std::lround(m.horizontalAdvance(FromCp1252(text))));
}

}  // namespace qt_print
