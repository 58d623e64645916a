/*
 * Turns a code into its name by finding the table line that starts with it and copying what
 * follows. The public lookups share this path and differ in table and key width. Province codes
 * pass through a few fixed cases before the table is read.
 */
#include "engine/model/code_table_names.h"

#include <cstddef>

#include "engine/text/check_util.h"

namespace {

struct NameTable {
  const char* table;
  std::size_t keyWidth;
};

constexpr NameTable kProvinces{"PROVIN", 2};
constexpr NameTable kAdministrations{"ADMON", 5};
constexpr NameTable kDelegations{"DELEG", 2};
constexpr NameTable kStreetTypes{"SIGLAS", 2};

// The line whose code equals the code's first keyWidth characters.
const std::string* FindCode(const CCodeTables& tables, const NameTable& t, const std::string& code) {
  // A longer code is cut, since FindLine refuses values wider than the key: "28079" is looked up
  // as "28" among the provinces.
  return tables.FindLine(t.table, t.keyWidth, std::string_view(code).substr(0, t.keyWidth));
}

// The name is the rest of the line after the code.
bool LookupName(const CCodeTables& tables, const NameTable& t, const std::string& code, std::string& name) {
  const std::string* line = FindCode(tables, t, code);
  if (line == nullptr) return false;
  // A line holding nothing after its code still counts as found, with an empty name.
  name = line->size() > t.keyWidth ? line->substr(t.keyWidth) : std::string();
  return true;
}

}  // namespace

bool LookupProvinceName(const CCodeTables& tables, const std::string& code, std::string& name) {
  // Tested before the clear, so that a blank code keeps the caller's name.
  if (CCheckUtil::IsBlank(code)) return true;
  name.clear();
  if (code == "98") return false;
  if (code == "00") {
    name.assign(37, ' ');
    return true;
  }
  return LookupName(tables, kProvinces, code, name);
}

bool LookupAdminName(const CCodeTables& tables, const std::string& code, std::string& name) {
  return LookupName(tables, kAdministrations, code, name);
}

bool LookupDelegationName(const CCodeTables& tables, const std::string& code, std::string& name) {
  return LookupName(tables, kDelegations, code, name);
}

bool IsKnownSigla(const CCodeTables& tables, const std::string& code) {
  return CCheckUtil::IsBlank(code) || FindCode(tables, kStreetTypes, code) != nullptr;
}
