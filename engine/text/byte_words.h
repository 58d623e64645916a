#pragma once
// Tests of every byte of a text eight bytes at a time, on words loaded from
// the text: a field of a record is judged in one or two compares.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace byte_words {

// A word of eight copies of the byte.
constexpr std::uint64_t Repeat(std::uint8_t b) { return 0x0101010101010101ull * b; }

inline std::uint64_t Load(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// True when every byte b of the text has (b | orBits) == want, orBits and
// want being one byte repeated. `before` bytes that may be read precede the
// text: a text shorter than a word is then read with them in one word.
inline bool All(std::string_view text, std::size_t before, std::uint64_t orBits, std::uint64_t want) {
  const char* p = text.data();
  const std::size_t n = text.size();
  if (n >= 8) {
    std::uint64_t differ = 0;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) differ |= (Load(p + i) | orBits) ^ want;
    // The last word ends with the text and overlaps the one before.
    if (i < n) differ |= (Load(p + n - 8) | orBits) ^ want;
    return differ == 0;
  }
  if (n == 0) return true;
  if (std::endian::native == std::endian::little && before >= 8 - n) {
    // The text is the word's last n bytes, its highest.
    return (((Load(p + n - 8) | orBits) ^ want) >> (8 * (8 - n))) == 0;
  }
  for (std::size_t i = 0; i < n; ++i)
    if ((static_cast<unsigned char>(p[i]) | (orBits & 0xFF)) != (want & 0xFF)) return false;
  return true;
}

// Every byte a blank; every byte a "0"; every byte a "0" or a blank (the
// two differ in one bit, and no other byte sets to "0" with it).
inline bool AllBlanks(std::string_view text, std::size_t before) { return All(text, before, 0, Repeat(' ')); }
inline bool AllZeros(std::string_view text, std::size_t before) { return All(text, before, 0, Repeat('0')); }
// A "0" or an "N", then every byte a "0"; the empty text is false.
inline bool IsZeroAmount(std::string_view text, std::size_t before) {
  return !text.empty() && (text[0] == '0' || text[0] == 'N') && AllZeros(text.substr(1), before + 1);
}
inline bool AllZerosOrBlanks(std::string_view text, std::size_t before) {
  static_assert(('0' | 0x10) == '0' && (' ' | 0x10) == '0');
  return All(text, before, Repeat(0x10), Repeat('0'));
}

// The count of blanks the text ends with, a word at a time.
inline std::size_t TrailingBlanks(std::string_view text) {
  const char* p = text.data();
  std::size_t kept = text.size();
  if constexpr (std::endian::native == std::endian::little) {
    for (; kept >= 8; kept -= 8) {
      const std::uint64_t t = Load(p + kept - 8) ^ Repeat(' ');
      if (t == 0) continue;
      // The high bit of each byte that is not a blank; the highest of them
      // is the last byte kept.
      const std::uint64_t kept8 = (((t & Repeat(0x7F)) + Repeat(0x7F)) | t) & Repeat(0x80);
      return text.size() - (kept - 8 + static_cast<std::size_t>(63 - std::countl_zero(kept8)) / 8 + 1);
    }
  }
  while (kept > 0 && p[kept - 1] == ' ') --kept;
  return text.size() - kept;
}

// True when each of the word's eight bytes is a capital "A" to "Z" or a blank.
constexpr bool CapitalsOrBlanks(std::uint64_t w) {
  constexpr std::uint64_t kHigh = Repeat(0x80);
  if (w & kHigh) return false;
  // Bytes below 0x80 carry nothing into the next byte in these sums.
  const std::uint64_t capital = (w + Repeat(0x80 - 'A')) & ~(w + Repeat(0x80 - 'Z' - 1));
  const std::uint64_t t = w ^ Repeat(' ');
  const std::uint64_t blank = ~(((t & Repeat(0x7F)) + Repeat(0x7F)) | t);
  return ((capital | blank) & kHigh) == kHigh;
}

// True when some byte of the text may be a digit "1" to "9": every such
// byte is found, and a few others may be taken for one (bytes with the high
// bit set are judged by their other seven).
inline bool MayHoldNonZeroDigit(std::string_view text) {
  std::uint64_t found = 0;
  std::size_t i = 0;
  auto judge = [&found](std::uint64_t w) {
    w &= Repeat(0x7F);  // so that the sums below carry nothing into the next byte
    found |= (w + Repeat(0x80 - '1')) & ~(w + Repeat(0x80 - '9' - 1)) & Repeat(0x80);
  };
  for (; i + 8 <= text.size(); i += 8) judge(Load(text.data() + i));
  for (; i < text.size(); ++i)
    if (text[i] >= '1' && text[i] <= '9') return true;
  return found != 0;
}

// True when the n bytes (at most 16) at a and b are the same: two words, the
// second overlapping the first, or the bytes of a shorter text one by one.
inline bool Same(const char* a, const char* b, std::size_t n) {
  if (n < 8) {
    for (std::size_t i = 0; i < n; ++i)
      if (a[i] != b[i]) return false;
    return true;
  }
  return ((Load(a) ^ Load(b)) | (Load(a + n - 8) ^ Load(b + n - 8))) == 0;
}

// True when the two texts are the same; short ones compared without a call.
inline bool Equal(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  return a.size() <= 16 ? Same(a.data(), b.data(), a.size()) : a == b;
}

}  // namespace byte_words
