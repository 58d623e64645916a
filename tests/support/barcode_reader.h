#pragma once
// Reads PDF417 symbols back from a grey-level page image with an outside
// decoder, as the office that receives the paper would.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ReadSymbol {
  std::string bytes;  // the symbol's raw data bytes
  int index = -1;     // place in a structured-append sequence; -1 outside one
  int count = -1;     // symbols of the sequence; -1 outside one
  std::string sequenceId;
  int left = 0, top = 0, right = 0, bottom = 0;  // where it was found, pixels
};

struct GreyImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // 0 black, 255 white
};

// Every PDF417 symbol on the image: one is read, painted over, and the image
// read again until no symbol is left (the decoder finds one of two symbols
// that stand side by side).
std::vector<ReadSymbol> ReadPdf417Symbols(GreyImage image);

// The data of the symbols in sequence order: one symbol on its own, or a
// whole structured-append sequence, each index once, one id; nullopt else.
std::optional<std::string> JoinSequence(const std::vector<ReadSymbol>& symbols);

// A binary PGM file (as pdftoppm -gray writes it); nullopt when unreadable.
std::optional<GreyImage> ReadPgm(const std::string& path);
