#pragma once
// 16 bytes compared lane by lane, for the scans over record bytes, on the
// vector unit that every processor of the target has (SSE2 on x86-64); the
// vectors never cross a call that is not inlined.
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
[[gnu::always_inline]] inline Bytes Controls(Bytes v) { return (Bytes)((v & Splat(0xE0)) == Splat(0)); }

// Bit i set where lane i is not 0 (lanes are 0 or 0xFF).
[[gnu::always_inline]] inline std::uint16_t LaneBits(Bytes v) {
#if defined(__SSE2__)
  return static_cast<std::uint16_t>(_mm_movemask_epi8(reinterpret_cast<__m128i>(v)));
#else
  std::uint16_t bits = 0;
  for (std::size_t i = 0; i < kLanes; ++i) bits |= static_cast<std::uint16_t>((v[i] >> 7) << i);
  return bits;
#endif
}

}  // namespace byte_vectors

#pragma GCC diagnostic pop
