#pragma once
// Which columns of a record hold a byte that the format step of their field
// refuses, one bit per column, read once per record by a vector scan; a
// field fails its format step when one of its columns is refused. Columns
// past the end of the record are never refused.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

class CRefusedColumns {
 public:
  static constexpr std::size_t kColumns = 256;

  // Reads the first kColumns columns of the record. `admits` gives, for each
  // of kColumns columns, the class bits of CRecordFormatScan that its format
  // step accepts; null accepts everything.
  void Read(std::string_view record, const std::uint8_t* admits);
  // The same, taking over what was read of the record before, when it was
  // read with the same admits and had the same length, for each vector of
  // columns whose bytes have not changed: the fixed parts and the repeated
  // codes of consecutive records.
  void ReadNext(std::string_view record, const std::uint8_t* admits);

  // The columns whose bytes differ from those of the record read before,
  // one bit per column: every column after a Read, those of the vectors that
  // changed after a ReadNext that took the record before over.
  using Columns = std::array<std::uint64_t, kColumns / 64>;
  const Columns& Changed() const { return m_changed; }
  bool ColumnChanged(std::size_t column) const {
    return column >= kColumns || (m_changed[column / 64] >> (column % 64) & 1);
  }

  // Calls `column(c)` for each refused column c, in order.
  template <class Column>
  void ForEach(Column column) const {
    for (std::size_t word = 0; word < m_refused.size(); ++word)
      for (std::uint64_t bits = m_refused[word]; bits != 0; bits &= bits - 1)
        column(word * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
  }

 private:
  // Sets the columns of the vector of columns from `at` to the lanes' bits.
  static void Set(Columns& columns, std::size_t at, std::uint64_t lanes);
  // Adds the lanes' bits to the columns of the vector from `at`.
  static void Mark(Columns& columns, std::size_t at, std::uint64_t lanes);

  Columns m_refused{};
  Columns m_changed{};
  // What the columns were read of and with last.
  const std::uint8_t* m_lastAdmits = nullptr;
  std::size_t m_lastLength = 0;
  std::array<char, kColumns> m_last{};
};
