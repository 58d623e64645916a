#include "engine/record_masks.h"

#include <cstring>

#include "engine/byte_vectors.h"
#include "engine/record_format_scan.h"

#pragma GCC diagnostic ignored "-Wpsabi"

namespace {

using byte_vectors::Bytes;
using byte_vectors::kLanes;
using byte_vectors::LaneBits;
using byte_vectors::Load;
using byte_vectors::Splat;
using S = CRecordFormatScan;

static_assert(CRecordMasks::kColumns == S::kMostColumns);

// Lanes of 0xFF where the byte is a digit.
[[gnu::always_inline]] inline Bytes Digits(Bytes v) { return (Bytes)((v - Splat('0')) < Splat(10)); }

// The class bits of the bytes most records are made of: digits, blanks, the
// letters "A" to "Z". A byte that they admit, the full classes admit too.
[[gnu::always_inline]] inline Bytes CommonClasses(Bytes v, Bytes digit, Bytes blank) {
  const Bytes letter = (Bytes)((v - Splat('A')) < Splat(26));
  const Bytes negative = (Bytes)(v == Splat('N'));
  return (digit & Splat(S::kDigit)) | (blank & Splat(S::kBlank)) | (letter & Splat(S::kLetter)) |
         (negative & Splat(S::kNegative)) | Splat(S::kAnything);
}

// The class bits of every byte of the vector.
[[gnu::always_inline]] inline Bytes Classes(Bytes v) {
  // Lane masks are 0 or 0xFF.
  const Bytes letter = (Bytes)((v - Splat('A')) < Splat(26)) | (Bytes)(v == Splat(0xD1)) | (Bytes)(v == Splat(0xC7)) |
                       (Bytes)(v == Splat(0xB4)) | (Bytes)(v == Splat('\'')) | (Bytes)((v - Splat(',')) < Splat(3));
  const Bytes extra = (Bytes)(v == Splat('&')) | (Bytes)(v == Splat('/')) | (Bytes)((v - Splat(':')) < Splat(2)) |
                      (Bytes)(v == Splat('_'));
  const Bytes negative = (Bytes)(v == Splat('N'));
  return (Digits(v) & Splat(S::kDigit)) | ((Bytes)(v == Splat(' ')) & Splat(S::kBlank)) |
         (letter & Splat(S::kLetter)) | (extra & Splat(S::kAlnumExtra)) | (negative & Splat(S::kNegative)) |
         Splat(S::kAnything);
}

// Lanes of 0xFF where the byte has none of the classes its column admits.
[[gnu::always_inline]] inline Bytes Refused(Bytes classes, const std::uint8_t* admits) {
  return (Bytes)((classes & Load(admits)) == Splat(0));
}

// Every column admits anything.
constexpr std::array<std::uint8_t, CRecordMasks::kColumns> kAdmitAll = [] {
  std::array<std::uint8_t, CRecordMasks::kColumns> all{};
  all.fill(S::kAnything);
  return all;
}();

constexpr std::size_t kWords = CRecordMasks::kColumns / 64;

}  // namespace

void CRecordMasks::Read(std::string_view record, const std::uint8_t* admits) {
  if (!admits) admits = kAdmitAll.data();
  const std::size_t length = record.size() < kColumns ? record.size() : kColumns;
  alignas(16) char bytes[kColumns];
  std::memcpy(bytes, record.data(), length);
  std::memset(bytes + length, 0, kColumns - length);

  Bytes refused{};
  for (std::size_t word = 0; word < kWords; ++word) {
    std::uint64_t blank = 0, zero = 0;
    for (std::size_t lane = 0; lane < 64; lane += kLanes) {
      const std::size_t at = word * 64 + lane;
      const Bytes v = Load(bytes + at);
      const Bytes d = Digits(v);
      const Bytes b = (Bytes)(v == Splat(' '));
      refused |= Refused(CommonClasses(v, d, b), admits + at);
      blank |= std::uint64_t{LaneBits(b)} << lane;
      zero |= std::uint64_t{LaneBits((Bytes)(v == Splat('0')))} << lane;
    }
    m_sets[kBlank][word] = blank;
    m_sets[kZero][word] = zero;
    m_refused[word] = 0;
  }
  // Some byte is not of the common classes its column admits: which columns
  // the full classes refuse.
  if (byte_vectors::Any(refused)) {
    for (std::size_t word = 0; word < kWords; ++word) {
      std::uint64_t bits = 0;
      for (std::size_t lane = 0; lane < 64; lane += kLanes) {
        const std::size_t at = word * 64 + lane;
        bits |= std::uint64_t{LaneBits(Refused(Classes(Load(bytes + at)), admits + at))} << lane;
      }
      m_refused[word] = bits;
    }
  }

  // Columns past the record: in every set, refused by none.
  for (Columns& set : m_sets) set[kWords] = ~std::uint64_t{0};
  m_refused[kWords] = 0;
  for (std::size_t word = length / 64; word < kWords; ++word) {
    const std::size_t from = word * 64 < length ? length - word * 64 : 0;
    const std::uint64_t past = ~std::uint64_t{0} << from;
    for (Columns& set : m_sets) set[word] |= past;
    m_refused[word] &= ~past;
  }
}
