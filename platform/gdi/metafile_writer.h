#pragma once
// Writes a Windows metafile record by record: the form backgrounds and the
// barcode symbols are made with it. The result is a disk metafile, with a
// placeable header in front when a bounding box is given. Objects (pens,
// brushes, fonts) take the lowest free place in the metafile's object
// table, as the format's players expect; Create* answers that place, which
// SelectObject and DeleteObject take.
//
//   platform::gdi::MetafileWriter w;
//   w.SetPlaceable({0, 0, 1004, 1914}, 0);
//   w.SetWindowOrg(0, 0);
//   w.SetWindowExt(1004, 1914);
//   int brush = w.CreateBrush(platform::gdi::LogBrush::Solid(platform::gdi::kBlack));
//   w.SelectObject(brush);
//   w.PatBlt(10, 10, 4, 30, platform::gdi::PATCOPY);
//   std::vector<std::uint8_t> bytes = w.Finish();
//
// Coordinates are 16-bit signed in the format: values outside
// -32768..32767 are clamped.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/gdi/gdi_types.h"

namespace platform::gdi {

class MetafileWriter {
 public:
  // Adds the placeable header with that bounding box and units per inch
  // (0: no physical size).
  void SetPlaceable(const Rect& boundingBox, std::uint16_t unitsPerInch);

  void SetMapMode(int mode);
  void SetWindowOrg(int x, int y);
  void SetWindowExt(int cx, int cy);
  void SetViewportOrg(int x, int y);
  void SetViewportExt(int cx, int cy);
  void SaveDC();
  void RestoreDC(int saved);

  int CreatePen(const LogPen& pen);
  int CreateBrush(const LogBrush& brush);
  // The face name is cut to 31 characters.
  int CreateFont(const LogFont& font);
  void SelectObject(int index);
  void DeleteObject(int index);

  void SetTextColor(ColorRef color);
  void SetBkColor(ColorRef color);
  void SetBkMode(int mode);
  void SetTextAlign(unsigned align);

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Rectangle(int left, int top, int right, int bottom);
  void Polyline(const std::vector<Point>& points);
  void Polygon(const std::vector<Point>& points);
  void PatBlt(int x, int y, int width, int height, std::uint32_t rop);
  // Windows-1252 text.
  void TextOut(int x, int y, std::string_view text);
  void ExtTextOut(int x, int y, unsigned options, const Rect* rect, std::string_view text);

  // Appends any record given as its function and parameter words.
  void Record(std::uint16_t function, const std::vector<std::uint16_t>& params);

  // The whole metafile: headers, the records so far and the end record.
  std::vector<std::uint8_t> Finish() const;

 private:
  int TakeObjectSlot();

  bool placeable_ = false;
  Rect boundingBox_;
  std::uint16_t unitsPerInch_ = 0;
  std::vector<std::uint16_t> records_;  // the records as words
  std::uint32_t maxRecordWords_ = 3;
  std::vector<bool> slotUsed_;
};

}  // namespace platform::gdi
