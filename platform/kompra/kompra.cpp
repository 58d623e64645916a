// The compression plug-in that printmod loads beside itself at run time, in
// place of the Windows compression library. Its one export,
// "Comprimir", packs one block of the barcode source with zlib.
//
// The caller hands over NUL-terminated texts only: the input block, and an
// output buffer filled with blanks up to a NUL, whose length is its capacity.
// The caller reads the low 16 bits of the result as a signed number:
//   1 .. capacity   the first n bytes of the output hold the compressed block;
//   > capacity      a buffer of n bytes is needed;
//   0 or below      the block cannot be compressed.
#include <zlib.h>

#include <cstdlib>
#include <cstring>

namespace platform {

namespace {
// Results above this would not survive the caller's 16-bit reading.
constexpr uLong kLargestResult = 32767;
}  // namespace

}  // namespace platform

// The export stays global: the loader finds it by its C name.
extern "C" __attribute__((visibility("default"))) int Comprimir(const char* tag, const char* input, char* output, int,
                                                                int, int) {
  if (tag == nullptr || input == nullptr || output == nullptr) return -1;
  const uLong length = std::strlen(input);
  const uLong capacity = std::strlen(output);
  if (length == 0) return -1;

  uLongf packedLength = compressBound(length);
  auto* packed = static_cast<Bytef*>(std::malloc(packedLength));
  if (packed == nullptr) return -1;
  int result = -1;
  if (compress2(packed, &packedLength, reinterpret_cast<const Bytef*>(input), length, Z_BEST_COMPRESSION) == Z_OK &&
      packedLength <= platform::kLargestResult) {
    result = static_cast<int>(packedLength);
    if (packedLength <= capacity) std::memcpy(output, packed, packedLength);
  }
  std::free(packed);
  return result;
}
