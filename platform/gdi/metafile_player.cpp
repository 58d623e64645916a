/*
 * Checks a metafile's headers, then walks its records and turns them into calls on a device
 * context. Both public functions lead to the free function Play, which saves the device context,
 * maps the picture onto the rectangle if there is one, runs a Player and restores the saved level
 * whether playback succeeded or not. Player::Play cuts the bytes into records by their sizes and
 * passes each to Record, with its parameters wrapped in Params. The object table and the count of
 * open saves live in the Player, so they last for one playback. Many records store their
 * parameters in the reverse of the call's order, hence the descending indexes.
 */
#include "platform/gdi/metafile_player.h"

#include <string>
#include <vector>

#include "platform/gdi/metafile_format.h"

namespace platform::gdi {

namespace {

// The largest object table a metafile can address (16-bit indexes).
constexpr std::size_t kMaxObjects = 0x10000;

// One place in the object table. Only the member that matches kind has a meaning. kOther keeps the
// place of an object that is not drawn, so that the indexes of later objects still agree with the
// metafile.
struct Object {
  enum Kind { kFree, kPen, kBrush, kFont, kOther } kind = kFree;
  LogPen pen;
  LogBrush brush;
  LogFont font;
};

// The parameters of one record: 16-bit words, read only within the record.
class Params {
 public:
  Params(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::size_t Words() const { return bytes_.size() / 2; }
  // The readers below do not check their index, so a Has call for the highest word needed must
  // come before them.
  bool Has(std::size_t words) const { return Words() >= words; }
  std::uint16_t U(std::size_t i) const { return static_cast<std::uint16_t>(bytes_[2 * i] | (bytes_[2 * i + 1] << 8)); }
  int S(std::size_t i) const { return static_cast<std::int16_t>(U(i)); }
  std::uint32_t U32(std::size_t i) const { return U(i) | (static_cast<std::uint32_t>(U(i + 1)) << 16); }
  // Drops the top byte of the stored value: 0x02FF8040 is read as 0x00FF8040.
  ColorRef Color(std::size_t i) const { return U32(i) & 0x00FFFFFF; }
  std::uint8_t Byte(std::size_t at) const { return bytes_[at]; }
  // `count` bytes from word i on; the caller has checked they fit.
  std::string_view Text(std::size_t i, std::size_t count) const {
    return {reinterpret_cast<const char*>(bytes_.data()) + 2 * i, count};
  }

 private:
  std::span<const std::uint8_t> bytes_;
};

class Player {
 public:
  Player(DeviceContext& dc, bool intoRect) : dc_(dc), intoRect_(intoRect) {}

  // Plays the records that follow the standard header.
  bool Play(std::span<const std::uint8_t> records) {
    std::size_t at = 0;
    while (true) {
      // at never passes the end, because each size is checked against the bytes left before it is
      // added, so the subtraction cannot wrap.
      if (records.size() - at < 6) return false;  // no end record
      const std::uint32_t sizeWords = records[at] | (records[at + 1] << 8) | (records[at + 2] << 16) |
                                      (static_cast<std::uint32_t>(records[at + 3]) << 24);
      const std::uint16_t function = static_cast<std::uint16_t>(records[at + 4] | (records[at + 5] << 8));
      // Three words are the record head alone. A size of 0 would otherwise keep the loop on the
      // same record for ever. With 14 bytes left, sizes 3 to 7 are accepted.
      if (sizeWords < 3 || sizeWords > (records.size() - at) / 2) return false;
      if (function == META_EOF) return true;
      // The head's 6 bytes are cut off: a record of 5 words leaves 4 bytes, which are two
      // parameters.
      const Params p(records.subspan(at + 6, sizeWords * 2 - 6));
      if (!Record(function, p)) return false;
      at += sizeWords * 2;
    }
  }

 private:
  bool Record(std::uint16_t function, const Params& p) {
    switch (function) {
      case META_SAVEDC:
        if (dc_.SaveDC() == 0) return false;
        // Counted only after a successful save, since RestoreDC relies on the count to tell the
        // metafile's states from the caller's.
        ++saves_;
        return true;
      case META_RESTOREDC:
        return RestoreDC(p);
      case META_SETBKMODE:
        // The comma expression ignores the setter's result, so this record fails only when its
        // parameter is missing.
        return p.Has(1) && (dc_.SetBkMode(p.S(0)), true);
      case META_SETMAPMODE:
        if (!p.Has(1)) return false;
        // Play has already set the mapping that fits the picture to the rectangle. A map mode from
        // the metafile would undo it, and so would the viewport records below, which are skipped
        // in the same way once their parameters are checked.
        if (!intoRect_) dc_.SetMapMode(p.S(0));
        return true;
      case META_SETTEXTALIGN:
        return p.Has(1) && (dc_.SetTextAlign(p.U(0)), true);
      case META_SETTEXTCOLOR:
        return p.Has(2) && (dc_.SetTextColor(p.Color(0)), true);
      case META_SETBKCOLOR:
        return p.Has(2) && (dc_.SetBkColor(p.Color(0)), true);
      case META_SETWINDOWORG:
        return p.Has(2) && dc_.SetWindowOrg(p.S(1), p.S(0));
      case META_SETWINDOWEXT:
        return p.Has(2) && dc_.SetWindowExt(p.S(1), p.S(0));
      case META_OFFSETWINDOWORG: {
        if (!p.Has(2)) return false;
        const Point o = dc_.GetWindowOrg();
        return dc_.SetWindowOrg(o.x + p.S(1), o.y + p.S(0));
      }
      case META_SCALEWINDOWEXT: {
        if (!p.Has(4) || p.S(0) == 0 || p.S(2) == 0) return false;
        const Size e = dc_.GetWindowExt();
        // The words are y divisor, y factor, x divisor, x factor. Multiplying first, in 64 bits,
        // keeps the precision: an extent of 1000 scaled by 3/4 becomes 750, while 3/4 on its own
        // would be 0 in integers.
        return dc_.SetWindowExt(static_cast<int>(static_cast<long long>(e.cx) * p.S(3) / p.S(2)),
                                static_cast<int>(static_cast<long long>(e.cy) * p.S(1) / p.S(0)));
      }
      case META_SETVIEWPORTORG:
        if (!p.Has(2)) return false;
        return intoRect_ || dc_.SetViewportOrg(p.S(1), p.S(0));
      case META_SETVIEWPORTEXT:
        if (!p.Has(2)) return false;
        return intoRect_ || dc_.SetViewportExt(p.S(1), p.S(0));
      case META_OFFSETVIEWPORTORG: {
        if (!p.Has(2)) return false;
        if (intoRect_) return true;
        const Point o = dc_.GetViewportOrg();
        return dc_.SetViewportOrg(o.x + p.S(1), o.y + p.S(0));
      }
      case META_SCALEVIEWPORTEXT: {
        if (!p.Has(4) || p.S(0) == 0 || p.S(2) == 0) return false;
        if (intoRect_) return true;
        const Size e = dc_.GetViewportExt();
        return dc_.SetViewportExt(static_cast<int>(static_cast<long long>(e.cx) * p.S(3) / p.S(2)),
                                  static_cast<int>(static_cast<long long>(e.cy) * p.S(1) / p.S(0)));
      }
      case META_MOVETO:
        return p.Has(2) && (dc_.MoveTo(p.S(1), p.S(0)), true);
      case META_LINETO:
        return p.Has(2) && dc_.LineTo(p.S(1), p.S(0));
      case META_RECTANGLE:
        return p.Has(4) && dc_.Rectangle(p.S(3), p.S(2), p.S(1), p.S(0));
      case META_PATBLT:
        // Raster operations this layer does not draw are skipped, not refused.
        return p.Has(6) && (dc_.PatBlt(p.S(5), p.S(4), p.S(3), p.S(2), p.U32(0)), true);
      case META_TEXTOUT: {
        if (!p.Has(1)) return false;
        const std::size_t count = p.U(0);
        // The text is padded to whole words and the position follows it. A count of 5 fills words
        // 1 to 3, so y is word 4, x is word 5 and the record needs 6 words.
        const std::size_t textWords = (count + 1) / 2;
        if (!p.Has(1 + textWords + 2)) return false;
        return dc_.TextOut(p.S(1 + textWords + 1), p.S(1 + textWords), p.Text(1, count));
      }
      case META_EXTTEXTOUT:
        return ExtTextOut(p);
      case META_POLYLINE:
      case META_POLYGON: {
        std::vector<Point> points;
        if (!p.Has(1) || !ReadPoints(p, 1, p.U(0), &points)) return false;
        // Too few points to draw a line is not an error; playback goes on.
        if (points.size() < 2) return true;
        return function == META_POLYLINE ? dc_.Polyline(points.data(), static_cast<int>(points.size()))
                                         : dc_.Polygon(points.data(), static_cast<int>(points.size()));
      }
      case META_POLYPOLYGON:
        return PolyPolygon(p);
      case META_CREATEPENINDIRECT: {
        if (!p.Has(5)) return false;
        Object o;
        o.kind = Object::kPen;
        // Word 2 is the y part of the pen width, which is not used; the colour starts at word 3.
        o.pen = {p.S(0), p.S(1), p.Color(3)};
        return Add(o);
      }
      case META_CREATEBRUSHINDIRECT: {
        if (!p.Has(4)) return false;
        Object o;
        o.kind = Object::kBrush;
        o.brush = {p.S(0), p.Color(1), p.S(3)};
        return Add(o);
      }
      case META_CREATEFONTINDIRECT:
        return CreateFont(p);
      case META_CREATEPALETTE:
      case META_CREATEPATTERNBRUSH:
      case META_DIBCREATEPATTERNBRUSH:
      case META_CREATEREGION: {
        Object o;
        o.kind = Object::kOther;
        return Add(o);
      }
      case META_SELECTOBJECT: {
        if (!p.Has(1) || p.U(0) >= objects_.size()) return false;
        const Object& o = objects_[p.U(0)];
        switch (o.kind) {
          case Object::kFree:
            return false;
          case Object::kPen:
            dc_.SelectPen(o.pen);
            break;
          case Object::kBrush:
            dc_.SelectBrush(o.brush);
            break;
          case Object::kFont:
            dc_.SelectFont(o.font);
            break;
          case Object::kOther:
            // Selecting a placeholder succeeds but leaves the current pen, brush and font as they
            // are.
            break;
        }
        return true;
      }
      case META_DELETEOBJECT:
        if (!p.Has(1) || p.U(0) >= objects_.size() || objects_[p.U(0)].kind == Object::kFree) return false;
        // The place is emptied, not erased, because erasing it would shift the indexes of all
        // later objects.
        objects_[p.U(0)] = Object{};
        return true;
      default:
        return true;  // a record this player does not draw
    }
  }

  bool RestoreDC(const Params& p) {
    if (!p.Has(1)) return false;
    const int n = p.S(0);
    // Only states the metafile saved itself; its levels count from 1 at
    // its first save.
    if (n < 0) {
      // Negative values count back from the latest save: after two saves, -1 and -2 are accepted
      // and -3 is refused.
      if (-n > saves_) return false;
      saves_ += n;
      return dc_.RestoreDC(n);
    }
    if (n == 0 || n > saves_) return false;
    // Turns the metafile's own level into one of the device context, which also counts earlier
    // saves. With SaveLevel() at 5 and two saves by the metafile, n = 1 gives 5 - 2 + 1 = 4. This
    // must be worked out before saves_ changes.
    const int level = dc_.SaveLevel() - saves_ + n;
    saves_ = n - 1;
    return dc_.RestoreDC(level);
  }

  bool ExtTextOut(const Params& p) {
    if (!p.Has(4)) return false;
    const int y = p.S(0);
    const int x = p.S(1);
    const std::size_t count = p.U(2);
    const unsigned options = p.U(3);
    std::size_t next = 4;
    Rect rect;
    // The record holds a rectangle only when one of these flags is set. Without them the text
    // starts at word 4, not word 8; MetafileWriter::ExtTextOut keeps to the same rule.
    const bool hasRect = (options & (ETO_OPAQUE | ETO_CLIPPED)) != 0;
    if (hasRect) {
      if (!p.Has(8)) return false;
      rect = {p.S(4), p.S(5), p.S(6), p.S(7)};
      next = 8;
    }
    if (!p.Has(next + (count + 1) / 2)) return false;
    return dc_.ExtTextOut(x, y, options, hasRect ? &rect : nullptr, p.Text(next, count));
  }

  bool ReadPoints(const Params& p, std::size_t first, std::size_t count, std::vector<Point>* points) {
    // Checked before reserve, so memory is taken only for points that the record really holds. Ten
    // points from word 1 need 21 words.
    if (!p.Has(first + 2 * count)) return false;
    points->reserve(count);
    for (std::size_t i = 0; i < count; ++i) points->push_back({p.S(first + 2 * i), p.S(first + 2 * i + 1)});
    return true;
  }

  bool PolyPolygon(const Params& p) {
    if (!p.Has(1)) return false;
    const std::size_t polygons = p.U(0);
    if (!p.Has(1 + polygons)) return false;
    // All the counts come first, then all the points. For polygons of 3 and 4 points the counts
    // are words 1 and 2, and the points start at words 3 and 9.
    std::size_t at = 1 + polygons;
    for (std::size_t i = 0; i < polygons; ++i) {
      std::vector<Point> points;
      if (!ReadPoints(p, at, p.U(1 + i), &points)) return false;
      at += 2 * points.size();
      // A polygon with fewer than two points is not drawn, but at has already moved past its
      // words, so the next one is read from the right place.
      if (points.size() >= 2 && !dc_.Polygon(points.data(), static_cast<int>(points.size()))) return false;
    }
    return true;
  }

  bool CreateFont(const Params& p) {
    // Nine words are the fixed part: five numbers, then eight single bytes at 10 to 17. The face
    // name starts at byte 18 and may be missing.
    if (!p.Has(9)) return false;
    Object o;
    o.kind = Object::kFont;
    LogFont& f = o.font;
    f.height = p.S(0);
    f.width = p.S(1);
    f.escapement = p.S(2);
    f.orientation = p.S(3);
    f.weight = p.S(4);
    f.italic = p.Byte(10) != 0;
    f.underline = p.Byte(11) != 0;
    f.strikeOut = p.Byte(12) != 0;
    f.charSet = p.Byte(13);
    f.outPrecision = p.Byte(14);
    f.clipPrecision = p.Byte(15);
    f.quality = p.Byte(16);
    f.pitchAndFamily = p.Byte(17);
    // The name ends at a zero byte, at the end of the record or after 32 bytes, whichever comes
    // first.
    for (std::size_t i = 18; i < 2 * p.Words() && i < 18 + 32; ++i) {
      if (p.Byte(i) == 0) break;
      f.faceName += static_cast<char>(p.Byte(i));
    }
    return Add(o);
  }

  // A new object takes the lowest free place of the table.
  bool Add(const Object& o) {
    // MetafileWriter::TakeObjectSlot picks places by the same rule, and the indexes in select and
    // delete records depend on it. With places 0 to 2 in use and 1 deleted, the next object
    // becomes 1.
    for (auto& slot : objects_) {
      if (slot.kind == Object::kFree) {
        slot = o;
        return true;
      }
    }
    if (objects_.size() >= kMaxObjects) return false;
    objects_.push_back(o);
    return true;
  }

  DeviceContext& dc_;
  const bool intoRect_;
  std::vector<Object> objects_;
  int saves_ = 0;  // states the metafile has saved and not restored
};

bool Play(DeviceContext& dc, std::span<const std::uint8_t> metafile, const Rect* rect) {
  MetafileHeader header;
  if (!ReadMetafileHeader(metafile, &header)) return false;
  // The size counts from the standard header, so 30 words leave 60 - 18 = 42 bytes of records.
  // ReadMetafileHeader has made sure that these bytes exist.
  const auto records =
      metafile.subspan(header.offset + kStandardHeaderBytes, header.sizeWords * 2 - kStandardHeaderBytes);
  const int level = dc.SaveDC();
  if (level == 0) return false;
  if (rect) {
    Rect target = *rect;
    // The conversion to device units has to happen while the caller's mapping is still in force,
    // before the calls below replace it.
    dc.LPtoDP(&target);
    Rect window{0, 0, 5520, 7200};
    if (header.placeable) {
      const PlaceableHeader& b = header.placeableHeader;
      window = {b.left, b.top, b.right, b.bottom};
    }
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetViewportOrg(target.left, target.top);
    // An empty rectangle or window gets an extent of 1, so that no extent set here is 0.
    dc.SetViewportExt(target.Width() != 0 ? target.Width() : 1, target.Height() != 0 ? target.Height() : 1);
    dc.SetWindowOrg(window.left, window.top);
    dc.SetWindowExt(window.Width() != 0 ? window.Width() : 1, window.Height() != 0 ? window.Height() : 1);
  }
  const bool ok = Player(dc, rect != nullptr).Play(records);
  // Going back to the numbered level, rather than one step, also drops saves that the metafile
  // left open.
  dc.RestoreDC(level);
  return ok;
}

}  // namespace

bool PlayWindowsMetafile(DeviceContext& dc, std::span<const std::uint8_t> metafile) {
  return Play(dc, metafile, nullptr);
}

bool PlayWindowsMetafileInRect(DeviceContext& dc, std::span<const std::uint8_t> metafile, const Rect& rect) {
  return Play(dc, metafile, &rect);
}

}  // namespace platform::gdi
