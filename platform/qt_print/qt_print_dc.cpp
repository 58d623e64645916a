/*
 * Turns document and page calls into one QPainter session on the target's device, and paint calls
 * into operations on that painter. StartDoc opens the target, the first StartPage begins the
 * painter, and EndDoc ends it before the target delivers. Two flags and a page count hold the
 * state: calls out of order return SP_ERROR, and painting outside an open page is dropped.
 * Measuring and painting both build their font with ToQFont on the same device, so measured widths
 * match the drawn text.
 */
#include "platform/qt_print/qt_print_dc.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/qt_print/print_faces.h"
#include "platform/qt_print/print_keys.h"
#include "platform/qt_print/qt_text.h"

namespace platform::qt_print {

namespace {

QColor ToQColor(gdi::ColorRef c) { return QColor(gdi::RedOf(c), gdi::GreenOf(c), gdi::BlueOf(c)); }

Qt::PenStyle ToQtPenStyle(int style) {
  switch (style) {
    case gdi::PS_DASH:
      return Qt::DashLine;
    case gdi::PS_DOT:
      return Qt::DotLine;
    case gdi::PS_DASHDOT:
      return Qt::DashDotLine;
    case gdi::PS_DASHDOTDOT:
      return Qt::DashDotDotLine;
    case gdi::PS_NULL:
      return Qt::NoPen;
    default:
      return Qt::SolidLine;
  }
}

// The width is at least one device pixel, so a pen scaled down to 0 still draws. Flat caps end a
// line at its last point instead of half a pen width beyond it.
QPen ToQPen(const gdi::LogPen& pen, int widthPx) {
  QPen p(ToQColor(pen.color));
  p.setStyle(ToQtPenStyle(pen.style));
  p.setWidth(std::max(1, widthPx));
  p.setCapStyle(Qt::FlatCap);
  p.setJoinStyle(Qt::MiterJoin);
  return p;
}

// Only the null style is told apart: a brush of another style fills solid with its colour.
QBrush ToQBrush(const gdi::LogBrush& brush) {
  if (brush.style == gdi::BS_NULL) return Qt::NoBrush;
  return QBrush(ToQColor(brush.color));
}

}  // namespace

QtPrintDC::QtPrintDC(std::unique_ptr<PageTarget> target) : target_(std::move(target)) {}

QtPrintDC::QtPrintDC(std::unique_ptr<QPrinter> printer)
    : target_(std::make_unique<PrinterTarget>(std::move(printer))) {}

QtPrintDC::QtPrintDC(QPrinter& printer) : target_(std::make_unique<PrinterTarget>(printer)) {}

// A document not ended is abandoned, not delivered half.
QtPrintDC::~QtPrintDC() {
  if (docOpen_) target_->Abandon(painter_);
}

int QtPrintDC::GetDeviceCaps(int index) const {
  QPagedPaintDevice& device = Device();
  // The sizes are read from the device at each call, before a document as well. With the 10 point
  // margins of PrintPageLayout at 600 dpi, the physical offsets come to about 83 pixels (10 / 72 *
  // 600).
  const QPageLayout layout = device.pageLayout();
  const int dpi = device.logicalDpiY();
  const QRect paper = layout.fullRectPixels(dpi);
  const QRect page = layout.paintRectPixels(dpi);
  switch (index) {
    case gdi::HORZRES:
      return device.width();
    case gdi::VERTRES:
      return device.height();
    case gdi::LOGPIXELSX:
      return device.logicalDpiX();
    case gdi::LOGPIXELSY:
      return device.logicalDpiY();
    case gdi::HORZSIZE:
      return device.widthMM();
    case gdi::VERTSIZE:
      return device.heightMM();
    case gdi::PHYSICALWIDTH:
      return paper.width();
    case gdi::PHYSICALHEIGHT:
      return paper.height();
    case gdi::PHYSICALOFFSETX:
      return page.left() - paper.left();
    case gdi::PHYSICALOFFSETY:
      return page.top() - paper.top();
    default:
      return 0;
  }
}

// --- document ---------------------------------------------------------------------

int QtPrintDC::StartDoc(const gdi::DocInfo& info) {
  // A second StartDoc must not reopen the target under a document still being painted; it also
  // leaves the failure key as it was.
  if (docOpen_) return gdi::SP_ERROR;
  failureKey_ = nullptr;
  if (!PrintFacesAvailable()) {
    failureKey_ = kNoPrintFacesKey;
    return gdi::SP_ERROR;
  }
  if (!target_->Open(FromCp1252(info.docName))) {
    // The key may be null: the target then refused without a key of its own.
    failureKey_ = target_->FailureKey();
    return gdi::SP_ERROR;
  }
  docOpen_ = true;
  pageOpen_ = false;
  pages_ = 0;
  return 1;
}

int QtPrintDC::StartPage() {
  if (!docOpen_ || pageOpen_) return gdi::SP_ERROR;
  // Qt opens the first page when the painter begins; later pages need one.
  const bool opened = pages_ == 0 ? painter_.begin(&Device()) : Device().newPage();
  if (!opened) return gdi::SP_ERROR;
  // Counted only once the page is open, so after a failed begin the next StartPage tries begin
  // again and not newPage.
  ++pages_;
  pageOpen_ = true;
  return 1;
}

int QtPrintDC::EndPage() {
  if (!docOpen_ || !pageOpen_) return gdi::SP_ERROR;
  // Qt is told nothing here: the painter stays active across pages, and the closed flag alone
  // makes PagePainter drop what is drawn before the next StartPage.
  pageOpen_ = false;
  return 1;
}

int QtPrintDC::EndDoc() {
  if (!docOpen_) return gdi::SP_ERROR;
  // Cleared before the outcome is known: after EndDoc the document is over even on failure, and
  // the destructor does not abandon it a second time.
  docOpen_ = pageOpen_ = false;
  if (pages_ == 0) {
    target_->Abandon(painter_);
    return 1;
  }
  // The painter must end before Deliver, because ending it completes the PDF, and the spool file
  // is checked for its trailer.
  const bool painted = painter_.end();
  if (!painted) target_->Abandon(painter_);
  const bool delivered = painted && target_->Deliver();
  failureKey_ = delivered ? nullptr : target_->FailureKey();
  return delivered ? 1 : gdi::SP_ERROR;
}

int QtPrintDC::AbortDoc() {
  if (!docOpen_) return gdi::SP_ERROR;
  docOpen_ = pageOpen_ = false;
  target_->Abandon(painter_);
  return 1;
}

// --- painting ----------------------------------------------------------------------

QPainter* QtPrintDC::PagePainter() { return pageOpen_ && painter_.isActive() ? &painter_ : nullptr; }

void QtPrintDC::PaintPolyline(const std::vector<gdi::Point>& points, const gdi::LogPen& pen, int penWidthPx) {
  QPainter* painter = PagePainter();
  // A line needs two points and a visible pen; with no page open the call does nothing.
  if (!painter || pen.style == gdi::PS_NULL || points.size() < 2) return;
  QPolygon polygon;
  for (const auto& p : points) polygon << QPoint(p.x, p.y);
  painter->setPen(ToQPen(pen, penWidthPx));
  painter->setBrush(Qt::NoBrush);
  painter->drawPolyline(polygon);
}

void QtPrintDC::PaintPolygon(const std::vector<gdi::Point>& points, const gdi::LogPen& pen, int penWidthPx,
                             const gdi::LogBrush& brush) {
  QPainter* painter = PagePainter();
  if (!painter || points.size() < 2) return;
  QPolygon polygon;
  for (const auto& p : points) polygon << QPoint(p.x, p.y);
  // Unlike a polyline, a polygon with a null pen is still painted, since its brush may fill it.
  painter->setPen(pen.style == gdi::PS_NULL ? QPen(Qt::NoPen) : ToQPen(pen, penWidthPx));
  painter->setBrush(ToQBrush(brush));
  painter->drawPolygon(polygon);
}

// The brush fills the rectangle exactly (right and bottom excluded); the
// outline is pen-wide bands just inside its edges, so boxes and bars land on
// whole device pixels.
void QtPrintDC::PaintRectangle(const gdi::Rect& r, const gdi::LogPen& pen, int penWidthPx, const gdi::LogBrush& brush) {
  if (brush.style != gdi::BS_NULL) PaintFill(r, brush.color);
  if (pen.style == gdi::PS_NULL) return;
  const int w = std::max(1, penWidthPx);
  // Bands never grow past the rectangle: for a 10 by 3 box and a 5 pixel pen, bandX is 5 and bandY
  // is 3, so the top band alone covers the box.
  const int bandX = std::min(w, r.Width());
  const int bandY = std::min(w, r.Height());
  PaintFill({r.left, r.top, r.right, r.top + bandY}, pen.color);
  PaintFill({r.left, r.bottom - bandY, r.right, r.bottom}, pen.color);
  PaintFill({r.left, r.top, r.left + bandX, r.bottom}, pen.color);
  PaintFill({r.right - bandX, r.top, r.right, r.bottom}, pen.color);
}

void QtPrintDC::PaintFill(const gdi::Rect& r, gdi::ColorRef color) {
  QPainter* painter = PagePainter();
  if (!painter || r.Width() <= 0 || r.Height() <= 0) return;
  // Built from a width and not from corners, the QRect leaves out the right and bottom edges: left
  // 10 and right 20 fill pixels 10 to 19.
  painter->fillRect(QRect(r.left, r.top, r.Width(), r.Height()), QBrush(ToQColor(color)));
}

void QtPrintDC::PaintText(gdi::Point origin, std::string_view text, const gdi::DeviceFont& font, gdi::ColorRef color) {
  QPainter* painter = PagePainter();
  if (!painter) return;
  painter->setFont(ToQFont(font, &Device()));
  painter->setPen(QPen(ToQColor(color)));
  // Qt takes this point as the left end of the baseline, not as the top of the text.
  painter->drawText(QPoint(origin.x, origin.y), FromCp1252(text));
}

// --- fonts ---------------------------------------------------------------------------

QFont QtPrintDC::ToQFont(const gdi::DeviceFont& font, QPaintDevice* device) {
  const gdi::LogFont& lf = font.logFont;
  QFont f(PrintFaceFor(FromCp1252(lf.faceName)));
  f.setStyleStrategy(QFont::PreferOutline);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(false);
  // Weight 0 means no preference and becomes normal; other values are kept within 100 to 900.
  f.setWeight(static_cast<QFont::Weight>(std::clamp(lf.weight == 0 ? gdi::FW_NORMAL : lf.weight, 100, 900)));
  f.setItalic(lf.italic);
  f.setUnderline(lf.underline);
  f.setStrikeOut(lf.strikeOut);
  // A negative height is the em size itself, so -40 gives 40 pixels; a zero height gives the
  // minimum of 1.
  int em = std::max(1, std::abs(font.heightPx));
  if (font.heightPx > 0) {
    // A cell height: the em that gives that ascent + descent.
    constexpr int kProbe = 1000;
    f.setPixelSize(kProbe);
    const QFontMetricsF probe(f, device);
    const double cell = probe.ascent() + probe.descent();
    // For example, if the probe at 1000 pixels has a cell of 1150, a wanted height of 46 gives an
    // em of 46 * 1000 / 1150 = 40.
    if (cell > 0) em = std::max(1, static_cast<int>(std::lround(font.heightPx * kProbe / cell)));
  }
  f.setPixelSize(em);
  if (font.widthPx > 0) {
    // Measured after the final pixel size is set, as the stretch is a percentage of the natural
    // width at that size: 12 wanted over 10 natural gives 120. Width 0 keeps the natural width.
    const double natural = QFontMetricsF(f, device).averageCharWidth();
    if (natural > 0) f.setStretch(std::clamp(static_cast<int>(std::lround(font.widthPx * 100.0 / natural)), 1, 4000));
  }
  return f;
}

gdi::TextMetrics QtPrintDC::MeasureFont(const gdi::DeviceFont& font) const {
  const QFont f = ToQFont(font, &Device());
  const QFontMetricsF m(f, &Device());
  gdi::TextMetrics t;
  t.ascent = static_cast<int>(std::lround(m.ascent()));
  t.descent = static_cast<int>(std::lround(m.descent()));
  // Summed from the rounded parts, so that height equals ascent plus descent exactly. With 36 and
  // 8 the height is 44, and an em of 40 leaves an internal leading of 4.
  t.height = t.ascent + t.descent;
  t.internalLeading = std::max(0, t.height - f.pixelSize());
  t.externalLeading = std::max(0, static_cast<int>(std::lround(m.leading())));
  t.aveCharWidth = static_cast<int>(std::lround(m.averageCharWidth()));
  t.maxCharWidth = static_cast<int>(std::lround(m.maxWidth()));
  return t;
}

int QtPrintDC::MeasureText(std::string_view text, const gdi::DeviceFont& font) const {
  // The same font and device as in PaintText; a change to one must be made to the other, or the
  // layout drifts from the print.
  const QFontMetricsF m(ToQFont(font, &Device()), &Device());
  return static_cast<int>(std::lround(m.horizontalAdvance(FromCp1252(text))));
}

}  // namespace platform::qt_print
