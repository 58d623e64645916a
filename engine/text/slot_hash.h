#pragma once
// The slot of a key in a table of 64 slots that keeps one entry a slot:
// the key multiplied by 2^64 divided by the golden ratio, its top six bits,
// which spreads keys that differ in a few low bytes over every slot.
#include <cstddef>
#include <cstdint>

constexpr std::size_t kHashedSlots = 64;

constexpr std::size_t HashedSlot(std::uint64_t key) {
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 58);
}
