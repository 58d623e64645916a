/*
 * Decodes the headers in front of a metafile's records and computes the placeable header's
 * checksum. Values are put together from single bytes, so neither the host's byte order nor the
 * alignment of the input matters. ReadMetafileHeader fills a local struct and copies it to the
 * caller only after the last check, so a refused metafile leaves the caller's header untouched.
 */
#include "platform/gdi/metafile_format.h"

namespace platform::gdi {

namespace {

std::uint16_t Word(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t DWord(std::span<const std::uint8_t> b, std::size_t at) {
  return Word(b, at) | (static_cast<std::uint32_t>(Word(b, at + 2)) << 16);
}

}  // namespace

// Does not read h.checksum, so the writer can call it before that field is set. The zeros stand
// for the words that MetafileWriter::Finish writes as 0.
std::uint16_t PlaceableChecksum(const PlaceableHeader& h) {
  const std::uint16_t words[10] = {static_cast<std::uint16_t>(kPlaceableKey & 0xFFFF),
                                   static_cast<std::uint16_t>(kPlaceableKey >> 16),
                                   0,
                                   static_cast<std::uint16_t>(h.left),
                                   static_cast<std::uint16_t>(h.top),
                                   static_cast<std::uint16_t>(h.right),
                                   static_cast<std::uint16_t>(h.bottom),
                                   h.unitsPerInch,
                                   0,
                                   0};
  std::uint16_t sum = 0;
  for (std::uint16_t w : words) sum ^= w;
  return sum;
}

bool ReadMetafileHeader(std::span<const std::uint8_t> bytes, MetafileHeader* header) {
  if (!header || bytes.size() < 4) return false;
  MetafileHeader h;
  if (DWord(bytes, 0) == kPlaceableKey) {
    if (bytes.size() < kPlaceableHeaderBytes) return false;
    h.placeable = true;
    h.placeableHeader.left = static_cast<std::int16_t>(Word(bytes, 6));
    h.placeableHeader.top = static_cast<std::int16_t>(Word(bytes, 8));
    h.placeableHeader.right = static_cast<std::int16_t>(Word(bytes, 10));
    h.placeableHeader.bottom = static_cast<std::int16_t>(Word(bytes, 12));
    h.placeableHeader.unitsPerInch = Word(bytes, 14);
    h.placeableHeader.checksum = Word(bytes, 20);
    h.offset = kPlaceableHeaderBytes;
  }
  // The offset is 22 only after the size check above, so this subtraction cannot wrap.
  if (bytes.size() - h.offset < kStandardHeaderBytes) return false;
  const std::size_t at = h.offset;
  h.type = Word(bytes, at);
  if (h.type != kMemoryMetafile && h.type != kDiskMetafile) return false;
  h.sizeWords = DWord(bytes, at + 6);
  h.objectCount = Word(bytes, at + 10);
  h.maxRecordWords = DWord(bytes, at + 12);
  if (h.sizeWords < kStandardHeaderBytes / 2) return false;
  // Both sizes are compared in words: 50 bytes from the standard header on allow at most 25. Extra
  // bytes after the metafile are accepted.
  if (h.sizeWords > (bytes.size() - h.offset) / 2) return false;
  *header = h;
  return true;
}

}  // namespace platform::gdi
