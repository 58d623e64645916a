#include "print/barcode/barcode_payload.h"

#include <cstdint>
#include <cstdio>
#include <new>

namespace barcode_payload {

std::string PayloadPrefix(char currency) {
  std::string prefix = "84720051 1";
  prefix[8] = currency;
  return prefix;
}

namespace {

// The six digits written before a compressed block, and the header's total.
std::string SixDigits(std::size_t n) {
  char text[24];
  std::snprintf(text, sizeof text, "%06zu", n);
  return text;
}

// Compresses one block under the plug-in's contract: a result above the
// buffer asks for a buffer of that size, a negative one is tried again with
// the same size, 0 ends at once; at most kCompressCalls calls in all.
// Appends the length and the bytes; false when the block fails.
bool AppendBlock(CCompressor& compressor, std::string_view block, std::string& payload) {
  const std::string input(block);
  std::size_t capacity = block.size();
  for (int call = 1; call <= kCompressCalls; ++call) {
    std::string output(capacity, ' ');  // blanks, then the string's own NUL
    // Only the low 16 bits of the result count, as a signed number.
    const int n = static_cast<std::int16_t>(compressor.Compress(kCompressionTag, input.c_str(), output.data()));
    if (n == 0) return false;
    if (n > 0 && static_cast<std::size_t>(n) <= capacity) {
      payload += SixDigits(static_cast<std::size_t>(n));
      payload.append(output, 0, static_cast<std::size_t>(n));
      return true;
    }
    if (n > 0) capacity = static_cast<std::size_t>(n);
  }
  return false;
}

}  // namespace
}  // namespace barcode_payload

bool BuildPayload(std::string_view source, std::string_view nif, char currency, CCompressor& compressor,
                  BarcodePayload& payload, const char*& key) {
  using namespace barcode_payload;
  key = nullptr;
  payload = {};
  if (source.empty()) return false;
  try {
    std::string nineCharacters(nif.substr(0, 9));
    nineCharacters.resize(9, ' ');
    // Zeros hold the places of the total length and the block count.
    payload.bytes = PayloadPrefix(currency) + std::string(6, '0') + nineCharacters + std::string(2, '0');
    payload.blocks = static_cast<int>((source.size() + kSourceBlockLength - 1) / kSourceBlockLength);

    if (!compressor.Load()) {
      key = "90012";
      return false;
    }
    for (std::size_t taken = 0; taken < source.size(); taken += kSourceBlockLength) {
      if (!AppendBlock(compressor, source.substr(taken, kSourceBlockLength), payload.bytes)) {
        compressor.Release();
        key = "90012";
        return false;
      }
    }
    compressor.Release();

    // Like the block count, the total keeps the width of its field.
    payload.bytes.replace(kLengthOffset, 6, SixDigits(payload.bytes.size()), 0, 6);
    char count[24];
    std::snprintf(count, sizeof count, "%02d", payload.blocks);
    payload.bytes.replace(kBlockCountOffset, 2, count, 2);
    return true;
  } catch (const std::bad_alloc&) {
    compressor.Release();
    key = "90011";
    return false;
  }
}
