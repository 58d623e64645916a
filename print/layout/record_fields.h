#pragma once
// The fields of the data records that the print code reads, by their numbers
// in the engine's field tables, which give their columns.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/model/record_layout.h"

namespace record_fields {

// Every record type.
inline constexpr int kForm = 2;
inline constexpr int kYear = 3;
inline constexpr int kNif = 4;  // the presenter's or declarant's tax id; a recipient repeats its declarant's

// A presenter record.
inline constexpr int kPresenterProvince = 14;
inline constexpr int kPresenterMedia = 17;  // the media code: "P" for paper
inline constexpr int kPresenterTail = 21;   // the last thirteen characters

// A declarant record.
inline constexpr int kDeclarantMedia = 6;  // the media code: "P" for paper
inline constexpr int kContactPhone = 7;
inline constexpr int kDeclarationId = 9;
inline constexpr int kComplementary = 10;  // "C" or blank
inline constexpr int kSubstitutive = 11;   // "S" or blank
inline constexpr int kPreviousId = 12;     // the id of the declaration this one replaces
inline constexpr int kDeclarantTail = 17;  // the last thirteen characters

// A recipient record; the interior sheet's fields 1 to 48 show the recipient
// fields of the same numbers.
inline constexpr int kMoneyAmount = 11;  // sign, then the amount
inline constexpr int kMoneyWithholding = 12;
inline constexpr int kKindValue = 13;  // sign, then the amount
inline constexpr int kKindWithholding = 14;

// The first column of field n, counted from 1.
constexpr std::size_t FirstColumn(std::span<const FieldRow> table, int n) {
  return static_cast<std::size_t>(table[static_cast<std::size_t>(n - 1)].first);
}

// Field n of the record as a text of its own; fewer characters where the
// record ends sooner.
inline std::string FieldString(std::string_view record, std::span<const FieldRow> table, int n) {
  return std::string(FieldText(record, table, n));
}

}  // namespace record_fields
