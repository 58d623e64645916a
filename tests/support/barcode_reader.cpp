/*
 * Decodes a grey page image into symbols and puts the pieces of a split message back together.
 * ReadPgm loads a rendered page, ReadPdf417Symbols collects what the decoder finds on it, and
 * JoinSequence turns that list into one byte string. The list comes in the order of finding, so
 * JoinSequence sorts by the index each symbol carries and not by its place on the page.
 */
#include "tests/support/barcode_reader.h"

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <fstream>
#include <sstream>

std::vector<ReadSymbol> ReadPdf417Symbols(GreyImage image) {
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::PDF417);
  hints.setTryHarder(true);
  hints.setTryRotate(false);
  hints.setMaxNumberOfSymbols(8);
  std::vector<ReadSymbol> found;
  // The bound ends the loop even if the decoder keeps finding something after the painting.
  for (int round = 0; round < 16; ++round) {
    // The view points into image.pixels, which is this function's own copy, so painting leaves the
    // caller's image as it was.
    const ZXing::ImageView view(image.pixels.data(), image.width, image.height, ZXing::ImageFormat::Lum);
    const ZXing::Results results = ZXing::ReadBarcodes(view, hints);
    bool any = false;
    for (const ZXing::Result& r : results) {
      if (!r.isValid()) continue;
      any = true;
      ReadSymbol s;
      const ZXing::ByteArray& bytes = r.bytes();
      s.bytes.assign(bytes.begin(), bytes.end());
      s.index = r.isPartOfSequence() ? r.sequenceIndex() : -1;
      s.count = r.isPartOfSequence() ? r.sequenceSize() : -1;
      s.sequenceId = r.sequenceId();
      const ZXing::Position& p = r.position();
      s.left = std::min({p[0].x, p[1].x, p[2].x, p[3].x});
      s.right = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
      s.top = std::min({p[0].y, p[1].y, p[2].y, p[3].y});
      s.bottom = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
      // Paint it over, with a margin, so that the next round finds another.
      const int margin = 8;
      // Clamping keeps the painted box inside the image: a symbol with top 3 and left 20 is
      // painted from row 0 and column 12.
      for (int y = std::max(0, s.top - margin); y < std::min(image.height, s.bottom + margin); ++y)
        for (int x = std::max(0, s.left - margin); x < std::min(image.width, s.right + margin); ++x)
          image.pixels[static_cast<std::size_t>(y) * image.width + x] = 255;
      found.push_back(std::move(s));
    }
    if (!any) break;
  }
  return found;
}

std::optional<std::string> JoinSequence(const std::vector<ReadSymbol>& symbols) {
  // An index below 0 marks a symbol outside any sequence, which has data of its own to return but
  // no place to sort by.
  if (symbols.size() == 1 && symbols[0].index < 0) return symbols[0].bytes;
  if (symbols.empty()) return std::nullopt;
  std::vector<const ReadSymbol*> ordered(symbols.size(), nullptr);
  for (const ReadSymbol& s : symbols) {
    // With indices 0, 1, 1 and count 3 the second 1 finds its slot taken and the join fails. As
    // the count equals the number of symbols and no slot is used twice, each slot is filled when
    // the loop ends, so the pointers below are not null.
    if (s.count != static_cast<int>(symbols.size()) || s.index < 0 || s.index >= s.count || ordered[s.index] ||
        s.sequenceId != symbols[0].sequenceId)
      return std::nullopt;
    ordered[s.index] = &s;
  }
  std::string joined;
  for (const ReadSymbol* s : ordered) joined += s->bytes;
  return joined;
}

std::optional<GreyImage> ReadPgm(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxValue = 0;
  GreyImage image;
  in >> magic >> image.width >> image.height >> maxValue;
  if (!in || magic != "P5" || maxValue != 255 || image.width <= 0 || image.height <= 0) return std::nullopt;
  // Formatted reading stops right after the number, so this byte would otherwise become the first
  // pixel and shift the image by one.
  in.get();  // the one white-space byte after the header
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  in.read(reinterpret_cast<char*>(image.pixels.data()), static_cast<std::streamsize>(image.pixels.size()));
  // A file with fewer pixels than the header promises sets the fail state here; bytes after the
  // last pixel are not looked at.
  if (!in) return std::nullopt;
  return image;
}
