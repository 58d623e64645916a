#pragma once
// The device context that prints on a QPrinter through QPainter. The
// mapping, the text layout and the state are the drawing layer's own
// (DeviceContext); this class only paints in device pixels with an identity
// transform, with fonts sized in device pixels, so that an anisotropic
// mapping moves text without stretching it.
//
// Faces: "Arial" is drawn with Liberation Sans, "Courier New" with
// Liberation Mono and "Times New Roman" with Liberation Serif (metric
// compatible); other faces are asked of the font system by their names.
//
// Document calls: the pages of a document are kept (as the painting
// operations of each page, in device pixels) until EndDoc, which paints
// them all on the printer and ends the print run: Qt opens the first page
// by itself when painting begins, and each further page is opened with
// newPage. So AbortDoc really abandons the document (Qt's printers cannot
// abort a run once painting has begun), and a document ended without any
// page prints nothing, not a blank sheet. StartDoc fails for a printer
// that is not valid; EndDoc fails when the printer refuses to paint.
#include <QBrush>
#include <QFont>
#include <QPen>
#include <QPolygon>
#include <QPrinter>
#include <QString>
#include <memory>
#include <vector>

#include "platform/gdi/device_context.h"

namespace qt_print {

class QtPrintDC : public gdi::DeviceContext {
 public:
  // Prints on a printer this device context owns.
  explicit QtPrintDC(std::unique_ptr<QPrinter> printer);
  // Prints on a printer owned by the caller (a print preview's).
  explicit QtPrintDC(QPrinter& printer);
  ~QtPrintDC() override;

  QPrinter& Printer() { return *printer_; }

  int GetDeviceCaps(int index) const override;
  int StartDoc(const gdi::DocInfo& info) override;
  int StartPage() override;
  int EndPage() override;
  int EndDoc() override;
  int AbortDoc() override;

  // The Qt font for a device font (also for tests of the face mapping).
  static QFont ToQFont(const gdi::DeviceFont& font, QPaintDevice* device);

 protected:
  void PaintPolyline(const std::vector<gdi::Point>& points, const gdi::LogPen& pen, int penWidthPx) override;
  void PaintPolygon(const std::vector<gdi::Point>& points, const gdi::LogPen& pen, int penWidthPx,
                    const gdi::LogBrush& brush) override;
  void PaintRectangle(const gdi::Rect& rect, const gdi::LogPen& pen, int penWidthPx,
                      const gdi::LogBrush& brush) override;
  void PaintFill(const gdi::Rect& rect, gdi::ColorRef color) override;
  void PaintText(gdi::Point origin, std::string_view text, const gdi::DeviceFont& font,
                 gdi::ColorRef color) override;
  gdi::TextMetrics MeasureFont(const gdi::DeviceFont& font) const override;
  int MeasureText(std::string_view text, const gdi::DeviceFont& font) const override;

 private:
  // One painting operation of a page, in device pixels.
  struct Op {
    enum Kind { kPolyline, kPolygon, kFill, kText } kind;
    QPolygon points;
    QRect rect;
    QPen pen;
    QBrush brush;
    QFont font;
    QString text;
  };
  void Add(Op op);
  bool PaintPages();

  std::unique_ptr<QPrinter> owned_;
  QPrinter* printer_;
  bool docOpen_ = false;
  bool pageOpen_ = false;
  std::vector<std::vector<Op>> pages_;
};

}  // namespace qt_print
