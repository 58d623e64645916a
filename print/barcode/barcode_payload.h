#pragma once
// The barcode payload: a 27-byte header (prefix with the currency letter,
// total length, declarant's tax id, block count), then each block of the
// barcode source, compressed by the plug-in, as a six-digit length and its
// bytes. All numbers are decimal ASCII digits.
#include <cstddef>
#include <string>
#include <string_view>

#include "print/barcode/compressor.h"

namespace barcode_payload {

inline constexpr std::size_t kHeaderLength = 27;
inline constexpr std::size_t kLengthOffset = 10;      // "%06d" total length
inline constexpr std::size_t kNifOffset = 16;         // nine characters
inline constexpr std::size_t kBlockCountOffset = 25;  // "%02d" blocks
inline constexpr std::size_t kBlockLengthDigits = 6;  // "%06d" before each block
inline constexpr std::size_t kSourceBlockLength = 4096;
// Calls of the compression export one block may take.
inline constexpr int kCompressCalls = 5;
// The tag each compression call carries: the form, the year, three blanks.
inline constexpr const char* kCompressionTag = "8472005   ";

// The first ten header bytes: "84720051 1" with the currency letter in the ninth.
std::string PayloadPrefix(char currency);

}  // namespace barcode_payload

// The payload of one copy, built from the barcode source text. The header is
// written with placeholders for the length and the block count, which are
// filled in only once every block is in.
struct BarcodePayload {
  std::string bytes;
  int blocks = 0;
};

// Builds `payload` from the source: header with `nif` (nine characters) and
// the currency letter, then each block of at most 4096 source bytes through
// `compressor`, loaded for this payload and released again. True when the
// payload is complete; otherwise `key` names what failed ("90011" memory,
// "90012" the plug-in or a block it could not compress) and the blocks
// appended so far stay behind the header's placeholders. An empty source
// fails without a key.
bool BuildPayload(std::string_view source, std::string_view nif, char currency, CCompressor& compressor,
                  BarcodePayload& payload, const char*& key);
