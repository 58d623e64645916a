#include "print/job/cover_fields.h"

#include <array>

#include "engine/text/ajustar.h"
#include "engine/model/code_table_names.h"
#include "engine/text/record_columns.h"

namespace {

constexpr std::size_t kMaxNameLength = 29;

enum class Shown {
  kText,            // the cover columns as they stand
  kBlankWhenZeros,  // the cover columns, blanks when they are only zeros
  kDelegationName,  // the names behind the codes in the cover columns
  kAdminName,
  kProvinceName,
  kDate,  // the cover columns; without a cover line "00000000"
};

struct CoverField {
  int id;
  int first;  // cover columns, from 1
  int last;
  Shown shown;
};

constexpr std::array<CoverField, 12> kCoverFields = {{
    {101, 18, 19, Shown::kDelegationName},
    {102, 18, 22, Shown::kAdminName},
    {103, 18, 22, Shown::kBlankWhenZeros},
    {105, 25, 44, Shown::kText},
    {106, 45, 49, Shown::kText},
    {110, 50, 61, Shown::kText},
    {111, 62, 63, Shown::kProvinceName},
    {112, 64, 68, Shown::kBlankWhenZeros},
    {131, 69, 76, Shown::kDate},
    {134, 77, 106, Shown::kText},
    {135, 107, 131, Shown::kText},
    {301, 132, 151, Shown::kText},  // the contact, in every sheet's footer
}};

using NameLookup = bool (*)(const CCodeTables&, const std::string&, std::string&);

// The name behind a code; empty when the table does not hold it.
std::string Named(NameLookup lookup, const CPrintState& state, const std::string& code) {
  std::string name;
  if (state.m_pTables) lookup(*state.m_pTables, code, name);
  return name.substr(0, kMaxNameLength);
}

std::string CoverValue(const CoverField& field, const CPrintState& state, const std::string& cover) {
  const std::string columns(
      Columns(cover, static_cast<std::size_t>(field.first), static_cast<std::size_t>(field.last)));
  switch (field.shown) {
    case Shown::kBlankWhenZeros:
      return CAjustar::IsAllZeros(columns) ? std::string(columns.size(), ' ') : columns;
    case Shown::kDelegationName:
      return Named(LookupDelegationName, state, columns);
    case Shown::kAdminName:
      return Named(LookupAdminName, state, columns);
    case Shown::kProvinceName:
      return Named(LookupProvinceName, state, columns);
    case Shown::kText:
    case Shown::kDate:
      break;
  }
  return columns;
}

}  // namespace

bool FillCoverField(int id, const CPrintState& state, const std::string& cover, std::string& value) {
  for (const CoverField& field : kCoverFields) {
    if (field.id != id) continue;
    if (state.m_bHaveCoverLine)
      value = CoverValue(field, state, cover);
    else
      value = field.shown == Shown::kDate ? "00000000" : "  ";
    return true;
  }
  return false;
}
