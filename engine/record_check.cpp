/*
 * Builds the keys of cross-field findings and gives a checker's fields and flags by number. Field
 * numbers start at 1, the descriptor list at 0.
 */
#include "engine/record_check.h"

#include <cstdio>

std::string CrossFieldKey(std::string_view type, int field, std::string_view code) {
  char number[16];
  std::snprintf(number, sizeof number, "%02d", field);
  // "%3.3s": at most three characters of the code, right-aligned in three.
  code = code.substr(0, 3);
  std::string key(type.substr(0, 1));
  key += number;
  // The cut to three characters keeps this subtraction from wrapping.
  key.append(3 - code.size(), ' ');
  key += code;
  return key;
}

bool CRecordCheck::GetField(int n, std::string& out) const {
  out.assign(Field(n));
  return n >= 1 && static_cast<std::size_t>(n) <= m_arrFields.GetSize();
}

std::string CRecordCheck::GetFieldFlag(int n) const {
  if (n < 1 || static_cast<std::size_t>(n) > m_arrFields.GetSize()) return std::string();
  return std::string(1, m_arrFields[static_cast<std::size_t>(n - 1)].m_chValue1);
}
