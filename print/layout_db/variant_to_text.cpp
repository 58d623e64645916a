#include "print/layout_db/variant_to_text.h"

#include <charconv>
#include <limits>

std::string VariantToText(const platform::DbValue& value) {
  using Kind = platform::DbValue::Kind;
  switch (value.kind) {
    case Kind::kNull:
      return "";
    case Kind::kInteger:
      return std::to_string(value.integer);
    case Kind::kReal: {
      // to_chars in scientific form with six digits writes what "%e" writes
      // in the C locale, whatever the program's numeric locale is.
      char buf[64];
      auto res = std::to_chars(buf, buf + sizeof buf, value.real, std::chars_format::scientific, 6);
      return std::string(buf, res.ptr);
    }
    case Kind::kText:
      return value.bytes;
    case Kind::kBlob:
      return "VT_BLOB";
  }
  return "";
}

std::string BoolToText(bool value) { return value ? "TRUE" : "FALSE"; }

double DecimalTextToNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // from_chars takes no sign of its own here: a second sign is no number.
  if (i >= text.size() || text[i] == '+' || text[i] == '-') return 0;
  double number = 0;
  auto res = std::from_chars(text.data() + i, text.data() + text.size(), number, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    // Too large, or too small to be told from 0: a negative exponent says which.
    std::string_view matched(text.data() + i, static_cast<std::size_t>(res.ptr - (text.data() + i)));
    std::size_t e = matched.find_first_of("eE");
    bool tiny = e != std::string_view::npos && e + 1 < matched.size() && matched[e + 1] == '-';
    number = tiny ? 0 : std::numeric_limits<double>::infinity();
  } else if (res.ec != std::errc()) {
    return 0;
  }
  return negative ? -number : number;
}
