#pragma once
// The print code's readings of the data records' fields, named by number in
// the engine's field tables (record_fields), which give their columns.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/model/record_fields.h"
#include "engine/model/record_layout.h"

namespace record_fields {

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
