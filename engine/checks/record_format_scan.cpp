#include "engine/checks/record_format_scan.h"

#include "engine/model/type_letters.h"

namespace {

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
  m_length = recordLength <= kMostColumns ? recordLength : 0;
  for (std::size_t i = 0; i < fields.GetSize() && i + 1 < 64; ++i) {
    const CFieldDef& def = fields[i];
    const int n = static_cast<int>(i + 1);
    const std::size_t start = static_cast<std::size_t>(def.m_nStart);
    const std::size_t end = start + static_cast<std::size_t>(def.m_nLength);
    const auto format = type_letters::Of(def.m_chType).format;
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
