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
// Document calls: each page is painted as it is drawn on the target's
// paged device (page_targets.h), so memory is that of one page. The painter
// begins with the first page; each further page is opened with newPage.
// StartDoc fails when the print faces are missing or the target cannot
// open the document; EndDoc fails when the painting or the delivery fails;
// AbortDoc abandons the document (nothing of it reaches a printer). A
// document ended without any page delivers nothing, not a blank sheet.
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <memory>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/qt_print/page_targets.h"

namespace platform::qt_print {

class QtPrintDC : public gdi::DeviceContext {
 public:
  explicit QtPrintDC(std::unique_ptr<PageTarget> target);
  // Prints on a printer this device context owns (a PDF file).
  explicit QtPrintDC(std::unique_ptr<QPrinter> printer);
  // Prints on a printer owned by the caller (a print preview's).
  explicit QtPrintDC(QPrinter& printer);
  ~QtPrintDC() override;

  // The device painted on.
  QPagedPaintDevice& Device() const { return target_->Device(); }

  int GetDeviceCaps(int index) const override;
  int StartDoc(const gdi::DocInfo& info) override;
  int StartPage() override;
  int EndPage() override;
  int EndDoc() override;
  int AbortDoc() override;
  const char* DocumentFailureKey() const override { return failureKey_; }

  // The Qt font for a device font (also for tests of the face mapping).
  static QFont ToQFont(const gdi::DeviceFont& font, QPaintDevice* device);

 protected:
  void PaintPolyline(const std::vector<gdi::Point>& points, const gdi::LogPen& pen, int penWidthPx) override;
  void PaintPolygon(const std::vector<gdi::Point>& points, const gdi::LogPen& pen, int penWidthPx,
                    const gdi::LogBrush& brush) override;
  void PaintRectangle(const gdi::Rect& rect, const gdi::LogPen& pen, int penWidthPx,
                      const gdi::LogBrush& brush) override;
  void PaintFill(const gdi::Rect& rect, gdi::ColorRef color) override;
  void PaintText(gdi::Point origin, std::string_view text, const gdi::DeviceFont& font, gdi::ColorRef color) override;
  gdi::TextMetrics MeasureFont(const gdi::DeviceFont& font) const override;
  int MeasureText(std::string_view text, const gdi::DeviceFont& font) const override;

 private:
  QPainter* PagePainter();

  std::unique_ptr<PageTarget> target_;
  QPainter painter_;
  bool docOpen_ = false;
  bool pageOpen_ = false;
  int pages_ = 0;
  const char* failureKey_ = nullptr;
};

}  // namespace platform::qt_print
