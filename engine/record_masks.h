#pragma once
// Which columns of a record hold a blank or a "0", one bit per column, read once per record by a vector scan; a test such as "every
// character of the field a zero" is then a compare of the field's bits. The
// same scan marks the columns whose byte the format step of their field
// refuses. Columns past the end of the record count as members of every set
// and are never refused, so that a field the record cuts short is judged by
// the characters it has.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

class CRecordMasks {
 public:
  static constexpr std::size_t kColumns = 256;

  enum Set : int {
    kBlank,  // " "
    kZero,   // "0"
    kSets,
  };

  // Reads the first kColumns columns of the record. `admits` gives, for each
  // of kColumns columns, the class bits of CRecordFormatScan that its format
  // step accepts; null accepts everything.
  void Read(std::string_view record, const std::uint8_t* admits);

  // True when every column from `first` (counted from 0), `count` long, is
  // in the set, or in either set.
  bool All(Set set, std::size_t first, std::size_t count) const {
    return AllOf(m_sets[set], m_sets[set], first, count);
  }
  bool AllEither(Set a, Set b, std::size_t first, std::size_t count) const {
    return AllOf(m_sets[a], m_sets[b], first, count);
  }
  // Calls `column(c)` for each refused column c, in order.
  template <class Column>
  void ForEachRefused(Column column) const {
    for (std::size_t word = 0; word < kColumns / 64; ++word)
      for (std::uint64_t bits = m_refused[word]; bits != 0; bits &= bits - 1)
        column(word * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
  }

 private:
  // One bit per column, and a last word past every column.
  using Columns = std::array<std::uint64_t, kColumns / 64 + 1>;

  // The 64 bits of the columns from `first` (below kColumns), lowest first.
  static std::uint64_t Bits64(const Columns& columns, std::size_t first) {
    const std::size_t word = first / 64;
    const unsigned shift = first % 64;
    // The second shift in two steps, so that a shift of 0 takes nothing.
    return columns[word] >> shift | (columns[word + 1] << 1) << (63 - shift);
  }
  static bool AllOf(const Columns& a, const Columns& b, std::size_t first, std::size_t count);

  std::array<Columns, kSets> m_sets{};
  Columns m_refused{};
};

inline bool CRecordMasks::AllOf(const Columns& a, const Columns& b, std::size_t first, std::size_t count) {
  // Columns past the masks are past every record the masks were read of.
  if (first >= kColumns) return true;
  if (count > kColumns - first) count = kColumns - first;
  for (;;) {
    if (count == 0) return true;
    const std::size_t n = count < 64 ? count : 64;
    const std::uint64_t want = ~std::uint64_t{0} >> (64 - n);
    if (((Bits64(a, first) | Bits64(b, first)) & want) != want) return false;
    first += n;
    count -= n;
  }
}
