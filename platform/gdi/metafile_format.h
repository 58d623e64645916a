#pragma once
// The Windows metafile format: the placeable and standard headers and the
// record function numbers that the writer and the player know. All values
// are little-endian 16-bit words; a record is its size in words (32 bits,
// the 6-byte record head included), its function, then its parameters.
#include <cstddef>
#include <cstdint>
#include <span>

namespace platform::gdi {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableHeaderBytes = 22;
constexpr std::size_t kStandardHeaderBytes = 18;
constexpr std::uint16_t kMemoryMetafile = 1;
constexpr std::uint16_t kDiskMetafile = 2;

// The 22-byte header in front of a placeable metafile.
struct PlaceableHeader {
  std::int16_t left = 0;
  std::int16_t top = 0;
  std::int16_t right = 0;
  std::int16_t bottom = 0;
  std::uint16_t unitsPerInch = 0;  // 0: no physical size
  std::uint16_t checksum = 0;      // XOR of the ten words before it
};

// What the headers of a metafile say.
struct MetafileHeader {
  bool placeable = false;
  PlaceableHeader placeableHeader;  // all zero when not placeable
  std::size_t offset = 0;           // where the standard header begins: 0 or 22
  std::uint16_t type = 0;           // kMemoryMetafile or kDiskMetafile
  std::uint32_t sizeWords = 0;      // the whole metafile from its standard header
  std::uint16_t objectCount = 0;
  std::uint32_t maxRecordWords = 0;
};

// Reads the headers: the placeable header when the first four bytes are its
// key, then the standard header. False when the bytes are too short for
// the headers, the type is neither 1 nor 2, or the size is smaller than the
// standard header or larger than the bytes that follow it. The checksum,
// header size, version and counts are not checked.
bool ReadMetafileHeader(std::span<const std::uint8_t> bytes, MetafileHeader* header);

// The checksum a placeable header carries.
std::uint16_t PlaceableChecksum(const PlaceableHeader& header);

// Record functions.
enum MetaFunction : std::uint16_t {
  META_EOF = 0x0000,
  META_SAVEDC = 0x001E,
  META_REALIZEPALETTE = 0x0035,
  META_SETPALENTRIES = 0x0037,
  META_CREATEPALETTE = 0x00F7,
  META_SETBKMODE = 0x0102,
  META_SETMAPMODE = 0x0103,
  META_SETROP2 = 0x0104,
  META_SETRELABS = 0x0105,
  META_SETPOLYFILLMODE = 0x0106,
  META_SETSTRETCHBLTMODE = 0x0107,
  META_SETTEXTCHAREXTRA = 0x0108,
  META_RESTOREDC = 0x0127,
  META_SELECTOBJECT = 0x012D,
  META_SETTEXTALIGN = 0x012E,
  META_DIBCREATEPATTERNBRUSH = 0x0142,
  META_DELETEOBJECT = 0x01F0,
  META_CREATEPATTERNBRUSH = 0x01F9,
  META_SETBKCOLOR = 0x0201,
  META_SETTEXTCOLOR = 0x0209,
  META_SETWINDOWORG = 0x020B,
  META_SETWINDOWEXT = 0x020C,
  META_SETVIEWPORTORG = 0x020D,
  META_SETVIEWPORTEXT = 0x020E,
  META_OFFSETWINDOWORG = 0x020F,
  META_OFFSETVIEWPORTORG = 0x0211,
  META_LINETO = 0x0213,
  META_MOVETO = 0x0214,
  META_CREATEPENINDIRECT = 0x02FA,
  META_CREATEFONTINDIRECT = 0x02FB,
  META_CREATEBRUSHINDIRECT = 0x02FC,
  META_POLYGON = 0x0324,
  META_POLYLINE = 0x0325,
  META_SCALEWINDOWEXT = 0x0410,
  META_SCALEVIEWPORTEXT = 0x0412,
  META_INTERSECTCLIPRECT = 0x0416,
  META_ELLIPSE = 0x0418,
  META_RECTANGLE = 0x041B,
  META_TEXTOUT = 0x0521,
  META_POLYPOLYGON = 0x0538,
  META_ROUNDRECT = 0x061C,
  META_PATBLT = 0x061D,
  META_ESCAPE = 0x0626,
  META_CREATEREGION = 0x06FF,
  META_EXTTEXTOUT = 0x0A32,
};

}  // namespace platform::gdi
