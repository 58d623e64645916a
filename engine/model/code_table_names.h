#pragma once

#include <string>

#include "engine/model/code_tables.h"

// Names behind the codes of the filing, read from the code tables: the code
// stands at the start of a line, its name is the rest of that line.

// Province name from PROVIN. A blank code is accepted and leaves name as it
// was; otherwise name is emptied first. "98" is refused, "00" is named by 37
// blanks without reading the table.
bool LookupProvinceName(const CCodeTables& tables, const std::string& code, std::string& name);

// Administration name from ADMON (5-character code: delegation and
// administration). When not found, name is left as it was.
bool LookupAdminName(const CCodeTables& tables, const std::string& code, std::string& name);

// Delegation name from DELEG (2-character code). When not found, name is left
// as it was.
bool LookupDelegationName(const CCodeTables& tables, const std::string& code, std::string& name);

// True when the street-type code is blank or listed in SIGLAS.
bool IsKnownSigla(const CCodeTables& tables, const std::string& code);
