/*
 * Judges the formats of all fields in one pass over the record. Build gives each column the
 * character classes it admits, and AllPass compares them with the classes of each byte, many
 * columns at a time. Fields that cannot be judged column by column are marked as scalar and left
 * to the caller.
 */
#include "engine/record_format_scan.h"

#include <cstring>

#include "engine/byte_vectors.h"
#include "engine/type_letters.h"

#pragma GCC diagnostic ignored "-Wpsabi"

namespace {

using byte_vectors::Bytes;
using byte_vectors::kLanes;
using byte_vectors::Load;
using byte_vectors::Splat;

// The class bits of every byte of the vector.
[[gnu::always_inline]] inline Bytes Classes(Bytes v) {
  using S = CRecordFormatScan;
  // Lane masks are 0 or 0xFF.
  const Bytes digit = (Bytes)((v - Splat('0')) < Splat(10));
  const Bytes blank = (Bytes)(v == Splat(' '));
  // The subtraction wraps below the first character, so one compare tests a whole range. The last
  // range takes the comma, the hyphen and the full stop.
  const Bytes letter = (Bytes)((v - Splat('A')) < Splat(26)) | (Bytes)(v == Splat(0xD1)) | (Bytes)(v == Splat(0xC7)) |
                       (Bytes)(v == Splat(0xB4)) | (Bytes)(v == Splat('\'')) | (Bytes)((v - Splat(',')) < Splat(3));
  const Bytes extra = (Bytes)(v == Splat('&')) | (Bytes)(v == Splat('/')) | (Bytes)((v - Splat(':')) < Splat(2)) |
                      (Bytes)(v == Splat('_'));
  const Bytes negative = (Bytes)(v == Splat('N'));
  return (digit & Splat(S::kDigit)) | (blank & Splat(S::kBlank)) | (letter & Splat(S::kLetter)) |
         (extra & Splat(S::kAlnumExtra)) | (negative & Splat(S::kNegative)) | Splat(S::kAnything);
}

// A lane whose byte has none of the admitted classes.
[[gnu::always_inline]] inline Bytes Refused(const char* record, const std::uint8_t* admits) {
  Bytes want;
  std::memcpy(&want, admits, sizeof want);
  return (Bytes)((Classes(Load(record)) & want) == Splat(0));
}

// Needs a length of at least kLanes, or the last window would start before the record; Build sees
// to that. With 16 lanes, 250 columns would take windows up to 240 and a last one from 234.
bool AllPassVector(const char* record, std::size_t length,
                                                             const std::uint8_t* admits) {
  Bytes refused{};
  std::size_t i = 0;
  for (; i + kLanes <= length; i += kLanes) refused |= Refused(record + i, admits + i);
  // The last window ends with the record and overlaps the one before.
  if (i < length) refused |= Refused(record + length - kLanes, admits + length - kLanes);
  return !byte_vectors::Any(refused);
}

std::uint8_t ClassesOf(type_letters::Format format) {
  using F = type_letters::Format;
  using S = CRecordFormatScan;
  switch (format) {
    case F::kDigits:
      return S::kDigit;
    case F::kAlpha:
      return S::kLetter | S::kBlank;
    case F::kAlnum:
      return S::kLetter | S::kBlank | S::kDigit | S::kAlnumExtra;
    default:
      return S::kAnything;
  }
}

}  // namespace

void CRecordFormatScan::Build(const CFieldDefList& fields, std::size_t recordLength, std::uint64_t digitsOrBlanks) {
  m_admits.fill(kAnything);
  m_scalar = 0;
  // A length out of range becomes 0: AllPass then fails for every record, and fields that take up
  // any columns turn scalar.
  m_length = recordLength <= kMostColumns && recordLength >= kLanes ? recordLength : 0;
  for (std::size_t i = 0; i < fields.GetSize() && i + 1 < 64; ++i) {
    const CFieldDef& def = fields[i];
    const int n = static_cast<int>(i + 1);
    const std::size_t start = static_cast<std::size_t>(def.m_nStart);
    const std::size_t end = start + static_cast<std::size_t>(def.m_nLength);
    const auto format = type_letters::Of(def.m_chType).format;
    // A scalar field's columns keep kAnything, so they cannot make the scan fail.
    if (*def.m_strFixed != '\0' || format == type_letters::Format::kOneOfTwo || end > m_length) {
      m_scalar |= std::uint64_t{1} << n;
      continue;
    }
    for (std::size_t c = start; c < end; ++c) {
      if (digitsOrBlanks >> n & 1)
        m_admits[c] = kDigit | kBlank;
      else if (format == type_letters::Format::kSignThenDigits)
        m_admits[c] = c == start ? kNegative | kBlank : kDigit;
      else
        m_admits[c] = ClassesOf(format);
    }
  }
}

bool CRecordFormatScan::AllPass(std::string_view record) const {
  return m_length != 0 && record.size() == m_length && AllPassVector(record.data(), m_length, m_admits.data());
}
