#include "engine/text/declaration_id_scheme.h"

#include <string>

namespace declaration_id {

std::int32_t Remainder(std::string_view digits) {
  std::int32_t r = 0;
  // Bytes are taken as signed characters, as the texts of the filing hold them.
  for (char c : digits) r = (r * 10 + (static_cast<signed char>(c) - '0')) % kCheckDigitModulus;
  return r;
}

std::int32_t CheckValue(std::int32_t remainder) { return remainder == 0 ? 0 : kCheckDigitModulus - remainder; }

char CheckDigit(std::int32_t remainder) { return std::to_string(CheckValue(remainder))[0]; }

}  // namespace declaration_id
