#pragma once
// The format step of every field of a record at once: for each column the
// character classes that the field's type letter admits there, which the
// record's column scan (CRefusedColumns) tests on the whole record; a field
// passes its format step when none of its columns is refused.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/model/field_def.h"

class CRecordFormatScan {
 public:
  static constexpr std::size_t kMostColumns = 256;

  // The classes a column may admit, one bit each.
  enum ClassBit : std::uint8_t {
    kDigit = 1,       // "0" to "9"
    kBlank = 2,       // " "
    kLetter = 4,      // the form's alphabetic set apart from the blank
    kAlnumExtra = 8,  // what the alphanumeric set adds besides digits
    kNegative = 16,   // "N"
    kAnything = 128,  // every byte has it
  };

  // Sets the classes from the field table. Fields whose format step the scan
  // cannot judge (fixed values, the two-character type) are marked in
  // `scalar` and admit anything here. `digitsOrBlanks` lists fields whose
  // value step asks for digits and blanks instead.
  void Build(const CFieldDefList& fields, std::size_t recordLength, std::uint64_t digitsOrBlanks);

  // The classes each of the first kMostColumns columns admits; only for
  // records of the length given to Build.
  const std::uint8_t* Admits() const { return m_admits.data(); }

  std::size_t RecordLength() const { return m_length; }
  // Bit n set: field n's value step must run by itself.
  std::uint64_t ScalarFields() const { return m_scalar; }

 private:
  alignas(32) std::array<std::uint8_t, kMostColumns> m_admits{};
  std::size_t m_length = 0;
  std::uint64_t m_scalar = 0;
};
