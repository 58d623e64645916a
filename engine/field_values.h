#pragma once
// The tests that the cross-field rules make on a field's raw text: blank,
// zeros, zeros or blanks, and the number the field holds. A field is judged
// as its characters stand; nothing is trimmed.
#include <cstdint>
#include <string_view>

#include "engine/check_util.h"
#include "engine/record_check.h"
#include "engine/record_columns.h"

namespace field_values {

// Every character a blank.
inline bool IsBlank(std::string_view field) { return CCheckUtil::IsBlank(field); }

// Every character a "0": a blank or partly blank field is not zeros.
inline bool IsZeros(std::string_view field) { return !CRecordCheck::HasOtherThan(field, '0'); }

// Every character a "0" or a blank.
inline bool IsZerosOrBlanks(std::string_view field) { return !CRecordCheck::HasOtherThanOrBlank(field, '0'); }

// The number in the field: leading blanks skipped, then the digits up to the
// first other character; no digits give 0. Read as a 64-bit integer, so that
// amounts of thirteen digits and more stay exact.
constexpr std::int64_t Number(std::string_view field) { return FieldNumber(field); }

}  // namespace field_values
