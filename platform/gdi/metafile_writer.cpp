/*
 * Collects records as 16-bit words and turns them into the bytes of a metafile at the end. The
 * drawing and state methods put their arguments into the parameter order that the player reads,
 * often the reverse of the call's, and pass them to Record, which adds the head and tracks the
 * largest record. The Create methods also reserve an object index through TakeObjectSlot, in step
 * with the record they write. Finish comes last because the headers need the total size, the
 * object count and the largest record. It changes nothing in the writer, so more records can
 * follow and Finish can be called again.
 */
#include "platform/gdi/metafile_writer.h"

#include <algorithm>

#include "platform/gdi/metafile_format.h"

namespace platform::gdi {

namespace {

// Clamping keeps the sign and direction of a value that is too large: 40000 becomes 32767, where a
// bare cast would give -25536.
std::uint16_t W(int v) { return static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(v, -32768, 32767))); }
std::uint16_t Lo(std::uint32_t v) { return static_cast<std::uint16_t>(v & 0xFFFF); }
std::uint16_t Hi(std::uint32_t v) { return static_cast<std::uint16_t>(v >> 16); }

// Text bytes as words, the last one padded with a zero byte.
void AppendText(std::vector<std::uint16_t>* words, std::string_view text) {
  // The first character goes into the low byte: "abc" becomes 0x6261 and 0x0063. The padding is
  // not part of the text, so text records store the byte count separately.
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const auto a = static_cast<unsigned char>(text[i]);
    const auto b = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
    words->push_back(static_cast<std::uint16_t>(a | (b << 8)));
  }
}

void PutWord(std::vector<std::uint8_t>* out, std::uint16_t w) {
  out->push_back(static_cast<std::uint8_t>(w & 0xFF));
  out->push_back(static_cast<std::uint8_t>(w >> 8));
}

}  // namespace

void MetafileWriter::SetPlaceable(const Rect& boundingBox, std::uint16_t unitsPerInch) {
  placeable_ = true;
  boundingBox_ = boundingBox;
  unitsPerInch_ = unitsPerInch;
}

void MetafileWriter::Record(std::uint16_t function, const std::vector<std::uint16_t>& params) {
  // The size includes the three words of the head, so a record with two parameters has size 5.
  const std::uint32_t size = static_cast<std::uint32_t>(3 + params.size());
  records_.push_back(Lo(size));
  records_.push_back(Hi(size));
  records_.push_back(function);
  records_.insert(records_.end(), params.begin(), params.end());
  maxRecordWords_ = std::max(maxRecordWords_, size);
}

void MetafileWriter::SetMapMode(int mode) { Record(META_SETMAPMODE, {W(mode)}); }
void MetafileWriter::SetWindowOrg(int x, int y) { Record(META_SETWINDOWORG, {W(y), W(x)}); }
void MetafileWriter::SetWindowExt(int cx, int cy) { Record(META_SETWINDOWEXT, {W(cy), W(cx)}); }
void MetafileWriter::SetViewportOrg(int x, int y) { Record(META_SETVIEWPORTORG, {W(y), W(x)}); }
void MetafileWriter::SetViewportExt(int cx, int cy) { Record(META_SETVIEWPORTEXT, {W(cy), W(cx)}); }
void MetafileWriter::SaveDC() { Record(META_SAVEDC, {}); }
void MetafileWriter::RestoreDC(int saved) { Record(META_RESTOREDC, {W(saved)}); }

int MetafileWriter::TakeObjectSlot() {
  // Must choose the same place as the player's Add, or later select and delete records would name
  // the wrong object.
  auto free = std::find(slotUsed_.begin(), slotUsed_.end(), false);
  if (free != slotUsed_.end()) {
    *free = true;
    return static_cast<int>(free - slotUsed_.begin());
  }
  // The table grows only when no place is free and never shrinks, so its length is the largest
  // number of places needed at once. Finish writes it as the object count.
  slotUsed_.push_back(true);
  return static_cast<int>(slotUsed_.size() - 1);
}

int MetafileWriter::CreatePen(const LogPen& pen) {
  // The pen width is stored as a point; its y part is written as 0.
  Record(META_CREATEPENINDIRECT, {W(pen.style), W(pen.width), 0, Lo(pen.color), Hi(pen.color)});
  return TakeObjectSlot();
}

int MetafileWriter::CreateBrush(const LogBrush& brush) {
  Record(META_CREATEBRUSHINDIRECT, {W(brush.style), Lo(brush.color), Hi(brush.color), W(brush.hatch)});
  return TakeObjectSlot();
}

int MetafileWriter::CreateFont(const LogFont& f) {
  // Packs two byte fields into a word, the first in the low byte. Italic thus lands at byte 10 of
  // the parameters and underline at 11, where the player's CreateFont reads them.
  auto bytes = [](int a, int b) { return static_cast<std::uint16_t>((a & 0xFF) | ((b & 0xFF) << 8)); };
  std::vector<std::uint16_t> p = {W(f.height),
                                  W(f.width),
                                  W(f.escapement),
                                  W(f.orientation),
                                  W(f.weight),
                                  bytes(f.italic, f.underline),
                                  bytes(f.strikeOut, f.charSet),
                                  bytes(f.outPrecision, f.clipPrecision),
                                  bytes(f.quality, f.pitchAndFamily)};
  // 31 characters and the closing zero make the 32 bytes that the player reads at most. "Arial"
  // takes 6 bytes, or 3 words, after the nine fixed ones.
  std::string face = f.faceName.substr(0, 31);
  face.push_back('\0');
  AppendText(&p, face);
  Record(META_CREATEFONTINDIRECT, p);
  return TakeObjectSlot();
}

void MetafileWriter::SelectObject(int index) { Record(META_SELECTOBJECT, {W(index)}); }

void MetafileWriter::DeleteObject(int index) {
  Record(META_DELETEOBJECT, {W(index)});
  // Frees the place for the next Create call. An index outside the table leaves the table as it
  // is.
  if (index >= 0 && index < static_cast<int>(slotUsed_.size())) slotUsed_[index] = false;
}

void MetafileWriter::SetTextColor(ColorRef c) { Record(META_SETTEXTCOLOR, {Lo(c), Hi(c)}); }
void MetafileWriter::SetBkColor(ColorRef c) { Record(META_SETBKCOLOR, {Lo(c), Hi(c)}); }
void MetafileWriter::SetBkMode(int mode) { Record(META_SETBKMODE, {W(mode)}); }
void MetafileWriter::SetTextAlign(unsigned align) { Record(META_SETTEXTALIGN, {static_cast<std::uint16_t>(align)}); }
void MetafileWriter::MoveTo(int x, int y) { Record(META_MOVETO, {W(y), W(x)}); }
void MetafileWriter::LineTo(int x, int y) { Record(META_LINETO, {W(y), W(x)}); }

void MetafileWriter::Rectangle(int left, int top, int right, int bottom) {
  Record(META_RECTANGLE, {W(bottom), W(right), W(top), W(left)});
}

void MetafileWriter::Polyline(const std::vector<Point>& points) {
  // The point count comes first, then the points with x before y, unlike the position records,
  // which store y first.
  std::vector<std::uint16_t> p = {W(static_cast<int>(points.size()))};
  for (const Point& pt : points) {
    p.push_back(W(pt.x));
    p.push_back(W(pt.y));
  }
  Record(META_POLYLINE, p);
}

void MetafileWriter::Polygon(const std::vector<Point>& points) {
  std::vector<std::uint16_t> p = {W(static_cast<int>(points.size()))};
  for (const Point& pt : points) {
    p.push_back(W(pt.x));
    p.push_back(W(pt.y));
  }
  Record(META_POLYGON, p);
}

void MetafileWriter::PatBlt(int x, int y, int width, int height, std::uint32_t rop) {
  // The raster operation takes two words, low word first, and the player joins them again with
  // U32(0).
  Record(META_PATBLT, {Lo(rop), Hi(rop), W(height), W(width), W(y), W(x)});
}

void MetafileWriter::TextOut(int x, int y, std::string_view text) {
  // Cut before the count is taken, so that the stored count and the text in the record agree.
  text = text.substr(0, 0x7FFF);
  std::vector<std::uint16_t> p = {static_cast<std::uint16_t>(text.size())};
  AppendText(&p, text);
  p.push_back(W(y));
  p.push_back(W(x));
  Record(META_TEXTOUT, p);
}

void MetafileWriter::ExtTextOut(int x, int y, unsigned options, const Rect* rect, std::string_view text) {
  text = text.substr(0, 0x7FFF);
  // With a flag but no rectangle, the player would take the first four words of the text as the
  // rectangle.
  if (!rect) options &= ~static_cast<unsigned>(ETO_OPAQUE | ETO_CLIPPED);
  std::vector<std::uint16_t> p = {W(y), W(x), static_cast<std::uint16_t>(text.size()),
                                  static_cast<std::uint16_t>(options)};
  if (rect) {
    if (!(options & (ETO_OPAQUE | ETO_CLIPPED))) p[3] |= ETO_CLIPPED;  // the rectangle is only read with a flag
    p.insert(p.end(), {W(rect->left), W(rect->top), W(rect->right), W(rect->bottom)});
  }
  AppendText(&p, text);
  Record(META_EXTTEXTOUT, p);
}

std::vector<std::uint8_t> MetafileWriter::Finish() const {
  std::vector<std::uint8_t> out;
  if (placeable_) {
    PlaceableHeader h;
    h.left = static_cast<std::int16_t>(W(boundingBox_.left));
    h.top = static_cast<std::int16_t>(W(boundingBox_.top));
    h.right = static_cast<std::int16_t>(W(boundingBox_.right));
    h.bottom = static_cast<std::int16_t>(W(boundingBox_.bottom));
    h.unitsPerInch = unitsPerInch_;
    // These words follow the order in PlaceableChecksum, and the checksum comes after the ten
    // words that it covers.
    PutWord(&out, Lo(kPlaceableKey));
    PutWord(&out, Hi(kPlaceableKey));
    PutWord(&out, 0);
    PutWord(&out, static_cast<std::uint16_t>(h.left));
    PutWord(&out, static_cast<std::uint16_t>(h.top));
    PutWord(&out, static_cast<std::uint16_t>(h.right));
    PutWord(&out, static_cast<std::uint16_t>(h.bottom));
    PutWord(&out, h.unitsPerInch);
    PutWord(&out, 0);
    PutWord(&out, 0);
    PutWord(&out, PlaceableChecksum(h));
  }
  // Counts the standard header, the records and the end record, but not the placeable header. A
  // single LineTo of 5 words gives 9 + 5 + 3 = 17.
  const std::uint32_t total = static_cast<std::uint32_t>(9 + records_.size() + 3);
  PutWord(&out, kDiskMetafile);
  PutWord(&out, 9);       // header size in words
  PutWord(&out, 0x0300);  // version
  PutWord(&out, Lo(total));
  PutWord(&out, Hi(total));
  PutWord(&out, static_cast<std::uint16_t>(slotUsed_.size()));
  PutWord(&out, Lo(maxRecordWords_));
  PutWord(&out, Hi(maxRecordWords_));
  PutWord(&out, 0);
  for (std::uint16_t w : records_) PutWord(&out, w);
  // Written here and not kept in records_, so a later Finish still has just one end record from
  // this method. Its size of 3 is also where maxRecordWords_ starts.
  PutWord(&out, 3);  // end record
  PutWord(&out, 0);
  PutWord(&out, META_EOF);
  return out;
}

}  // namespace platform::gdi
