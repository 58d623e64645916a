#pragma once
// Where the fields of the three record types stand, written once: the
// record length and line end here, the columns of every field in the field
// tables. The passes name fields by number and take their columns from there.
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/model/field_tables.h"
#include "engine/text/record_columns.h"

// Characters of a record, without its line end.
inline constexpr std::size_t kRecordLength = 250;
// Bytes of a record in the file: the characters, then CR LF.
inline constexpr std::size_t kRecordBytes = kRecordLength + 2;

// Fields `first` to `last` (numbered from 1 in the table) of the record, as
// one text; fewer characters where the record ends sooner.
inline std::string_view FieldsText(std::string_view record, std::span<const FieldRow> table, int first, int last) {
  return Columns(record, static_cast<std::size_t>(table[static_cast<std::size_t>(first - 1)].first),
                 static_cast<std::size_t>(table[static_cast<std::size_t>(last - 1)].last));
}
inline std::string_view FieldText(std::string_view record, std::span<const FieldRow> table, int n) {
  return FieldsText(record, table, n, n);
}
