#pragma once
// 16 bytes compared lane by lane, for the scans over record bytes, on the
// vector unit that every processor of the target has (SSE2 on x86-64); the
// vectors never cross a call that is not inlined.
#include <cstdint>
#include <cstring>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

namespace byte_vectors {

using Bytes = std::uint8_t __attribute__((vector_size(16)));
inline constexpr std::size_t kLanes = sizeof(Bytes);

[[gnu::always_inline]] inline Bytes Load(const void* p) {
  Bytes v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

[[gnu::always_inline]] inline Bytes Splat(std::uint8_t b) { return Bytes{} + b; }

// True when some lane is not 0.
[[gnu::always_inline]] inline bool Any(Bytes v) {
  std::uint64_t words[sizeof(Bytes) / 8];
  std::memcpy(words, &v, sizeof words);
  std::uint64_t any = 0;
  for (std::uint64_t w : words) any |= w;
  return any != 0;
}

// Lanes of 0xFF where the byte is below 0x20.
[[gnu::always_inline]] inline Bytes Controls(Bytes v) { return (Bytes)(v < Splat(0x20)); }

}  // namespace byte_vectors

#pragma GCC diagnostic pop
