#include "engine/checks/refused_columns.h"

#include <cstring>

#include "engine/text/byte_vectors.h"
#include "engine/checks/record_format_scan.h"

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
  return (Digits(v) & Splat(S::kDigit)) | ((Bytes)(v == Splat(' ')) & Splat(S::kBlank)) | (letter & Splat(S::kLetter)) |
         (extra & Splat(S::kAlnumExtra)) | (negative & Splat(S::kNegative)) | Splat(S::kAnything);
}

// Lanes of 0xFF where the byte has none of the classes its column admits.
[[gnu::always_inline]] inline Bytes Refused(Bytes classes, const std::uint8_t* admits) {
  return (Bytes)((classes & Load(admits)) == Splat(0));
}

}  // namespace

// The columns of the vector at `at` that its admitted classes refuse: the
// common classes first, the full classes only where they refuse a byte.
[[gnu::always_inline]] inline std::uint64_t RefusedLanes(const char* at, const std::uint8_t* admits) {
  const Bytes v = Load(at);
  std::uint64_t refused = LaneBits(Refused(CommonClasses(v, Digits(v), (Bytes)(v == Splat(' '))), admits));
  if (refused != 0) [[unlikely]]
    refused = LaneBits(Refused(Classes(v), admits));
  return refused;
}

void CRefusedColumns::Set(Columns& columns, std::size_t at, std::uint64_t lanes) {
  constexpr std::uint64_t kVector = (std::uint64_t{1} << kLanes) - 1;
  const std::size_t word = at / 64;
  const std::size_t shift = at % 64;
  columns[word] = (columns[word] & ~(kVector << shift)) | lanes << shift;
  if (shift > 64 - kLanes && word + 1 < columns.size())
    columns[word + 1] = (columns[word + 1] & ~(kVector >> (64 - shift))) | lanes >> (64 - shift);
}

void CRefusedColumns::Mark(Columns& columns, std::size_t at, std::uint64_t lanes) {
  const std::size_t word = at / 64;
  const std::size_t shift = at % 64;
  columns[word] |= lanes << shift;
  if (shift > 64 - kLanes && word + 1 < columns.size()) columns[word + 1] |= lanes >> (64 - shift);
}

void CRefusedColumns::Read(std::string_view record, const std::uint8_t* admits) {
  m_refused.fill(0);
  m_changed.fill(~std::uint64_t{0});
  m_lastAdmits = admits;
  m_lastLength = record.size();
  if (!admits) return;
  const std::size_t length = record.size() < kColumns ? record.size() : kColumns;
  record.copy(m_last.data(), length);
  if (length >= kLanes) {
    // The record's own bytes; the last vector ends with the record and
    // overlaps the one before.
    std::size_t at = 0;
    for (; at + kLanes <= length; at += kLanes) Set(m_refused, at, RefusedLanes(record.data() + at, admits + at));
    if (at < length)
      Set(m_refused, length - kLanes, RefusedLanes(record.data() + length - kLanes, admits + length - kLanes));
    return;
  }
  // A record shorter than a vector, blanks after it; no column past it is
  // refused.
  alignas(16) char bytes[kLanes];
  std::memset(bytes, ' ', sizeof bytes);
  std::memcpy(bytes, record.data(), length);
  Set(m_refused, 0, RefusedLanes(bytes, admits) & ((std::uint64_t{1} << length) - 1));
}

void CRefusedColumns::ReadNext(std::string_view record, const std::uint8_t* admits) {
  const std::size_t length = record.size();
  if (!admits || admits != m_lastAdmits || length != m_lastLength || length < kLanes || length > kColumns) {
    Read(record, admits);
    return;
  }
  m_changed.fill(0);
  // One loop body for every vector, the last ending with the record: a
  // lambda called for the vectors and again for the last was not inlined.
  for (std::size_t end = kLanes;; end += kLanes) {
    // The last vector overlaps the one before, whose bytes it finds as they
    // are now.
    const std::size_t at = (end <= length ? end : length) - kLanes;
    const Bytes v = Load(record.data() + at);
    const std::uint64_t changed = LaneBits((Bytes)(v != Load(m_last.data() + at)));
    if (changed != 0) {
      std::memcpy(m_last.data() + at, &v, kLanes);
      // Or'ed in: an overlapping last vector marks columns the one before
      // marked.
      Mark(m_changed, at, changed);
      Set(m_refused, at, RefusedLanes(record.data() + at, admits + at));
    }
    if (end >= length) break;
  }
}
