#include "engine/refused_columns.h"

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

static_assert(CRefusedColumns::kColumns == S::kMostColumns);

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

}  // namespace

void CRefusedColumns::Read(std::string_view record, const std::uint8_t* admits) {
  m_refused.fill(0);
  if (!admits) return;
  const std::size_t length = record.size() < kColumns ? record.size() : kColumns;
  alignas(16) char bytes[kColumns];
  std::memcpy(bytes, record.data(), length);
  // Past the record: a blank in every column, and no column refused there.
  std::memset(bytes + length, ' ', kColumns - length);

  // The common classes first; only the vectors with a byte they refuse are
  // judged again by the full classes.
  for (std::size_t word = 0; word < m_refused.size(); ++word) {
    std::uint64_t bits = 0;
    for (std::size_t lane = 0; lane < 64; lane += kLanes) {
      const std::size_t at = word * 64 + lane;
      const Bytes v = Load(bytes + at);
      std::uint64_t refused = LaneBits(Refused(CommonClasses(v, Digits(v), (Bytes)(v == Splat(' '))), admits + at));
      if (refused != 0) [[unlikely]]
        refused = LaneBits(Refused(Classes(v), admits + at));
      bits |= refused << lane;
    }
    m_refused[word] = bits;
  }
  for (std::size_t word = length / 64; word < m_refused.size(); ++word) {
    const std::size_t from = word * 64 < length ? length - word * 64 : 0;
    m_refused[word] &= ~(~std::uint64_t{0} << from);
  }
}
