#include "engine/checks/record_check.h"

#include <cstring>

#include "engine/text/decimal_text.h"
#include "engine/text/record_columns.h"

std::string CrossFieldKey(std::string_view type, int field, std::string_view code) {
  std::string key(type.substr(0, 1));
  // "%02d": two digits at least; a negative number is its sign and digits.
  AppendDecimal(key, field, field < 0 ? 1 : 2);
  // "%3.3s": at most three characters of the code, right-aligned in three.
  code = code.substr(0, 3);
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

std::int64_t CRecordCheck::Number(int n) const {
  // Zeros and blanks alone, as most amounts are, read as 0 at once.
  const std::string_view v = Field(n);
  return IsZerosOrBlanks(v) ? 0 : FieldNumber(v);
}

std::int64_t CRecordCheck::SignedValue(int n) const {
  constexpr std::size_t kDigits = 13;
  const std::string_view v = Field(n);
  const std::string_view digits = v.size() > kDigits ? v.substr(v.size() - kDigits) : v;
  // Zeros and blanks alone, as most amounts are, read as 0 at once.
  return IsZerosOrBlanks(digits) ? 0 : SignedAmount(v.substr(0, 1), digits);
}
