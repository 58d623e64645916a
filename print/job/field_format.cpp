#include "print/job/field_format.h"

#include <algorithm>

#include "engine/text/ajustar.h"
#include "engine/text/check_util.h"
#include "engine/text/format_thousands.h"

namespace {

// Formatting works on a copy of the value of at most this many characters.
constexpr std::size_t kMaxFormatted = 59;

bool IsAmountType(char type) { return type == 'N' || type == '9'; }

// True when the text holds no digit other than "0" (blanks and a sign aside).
bool IsZeroAmountText(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == ' ' || c == '-'; });
}

// Amount types: the integer part grouped into thousands, then the decimal part.
bool FormatAmount(CPrintField& field, std::string text, const AmountStyle& style) {
  const std::size_t decimals = style.euros ? std::min<std::size_t>(2, text.size()) : 0;
  const std::string integerPart = text.substr(0, text.size() - decimals);
  const std::string decimalPart = text.substr(text.size() - decimals);

  const int separators = CountThousandsSeparators(field);
  std::string grouped = integerPart + std::string(separators, ' ');
  // The room beyond the printed width is given up; the digits always stay.
  const std::size_t width = std::max<std::size_t>(GetPrintedWidth(field), integerPart.size());
  if (grouped.size() > width) grouped.resize(width);
  if (!FormatThousands(grouped, separators, style.thousandsSep, style.decimalSep)) {
    field.m_strValue = text;
    return false;
  }

  std::string result = grouped;
  const bool zeroInteger = IsZeroAmountText(integerPart);
  const bool zeroDecimals = IsZeroAmountText(decimalPart);
  if (style.euros) {
    result += style.decimalSep;
    result += decimalPart;
    // The grouping writes a zero integer part as "0" and loses its sign.
    if (zeroInteger && !zeroDecimals && !integerPart.empty() && integerPart[0] == '-') {
      result.erase(std::remove(result.begin(), result.end(), ' '), result.end());
      result.insert(result.begin(), '-');
    }
  }
  if (!field.m_bKeepZero && zeroInteger && zeroDecimals) result.assign(result.size(), ' ');
  field.m_strValue = result;
  return true;
}

// Type "P": an amount whose last `m_nDecimals` characters are its decimals,
// grouped without room for separators.
bool FormatPlainAmount(CPrintField& field, const std::string& text, const AmountStyle& style) {
  const std::size_t decimals = std::min<std::size_t>(std::max<short>(field.m_nDecimals, 0), text.size());
  std::string integerPart = text.substr(0, text.size() - decimals);
  const std::string decimalPart = text.substr(text.size() - decimals);
  const bool zero = IsZeroAmountText(integerPart) && IsZeroAmountText(decimalPart);
  if (!FormatThousands(integerPart, 0, style.thousandsSep, style.decimalSep)) return false;
  std::string result = integerPart + style.decimalSep + decimalPart;
  if (!field.m_bKeepZero && zero) result.assign(result.size(), ' ');
  field.m_strValue = result;
  return true;
}

}  // namespace

AmountStyle UserAmountStyle(bool euros) { return {euros, g_chThousandsSep, g_chDecimalSep}; }

std::string FormatDateDMY(const std::string& text, int length) {
  std::string ymd = text.substr(0, std::max(length, 0));
  if (ymd.size() < 8) ymd.insert(0, 8 - ymd.size(), ' ');
  ymd = ymd.substr(ymd.size() - 8);
  return ymd.substr(6, 2) + "/" + ymd.substr(4, 2) + "/" + ymd.substr(0, 4);
}

int CountThousandsSeparators(const CPrintField& field) {
  if (!IsAmountType(field.m_chType)) return 0;
  const int length = field.m_nLength;
  if (length > 15) return 5;
  if (length >= 13) return 4;
  if (length >= 10) return 3;
  if (length >= 7) return 2;
  if (length >= 4) return 1;
  return 0;
}

int GetPrintedWidth(const CPrintField& field) {
  if (IsAmountType(field.m_chType)) return std::max<int>(field.m_nLength, 19);
  return field.m_nLength + (field.m_nDecimals > 0 ? field.m_nDecimals + 1 : 0);
}

bool FormatFieldValue(CPrintField& field, const AmountStyle& style) {
  std::string text = field.m_strValue.substr(0, kMaxFormatted);
  switch (field.m_chType) {
    case 'F':
      if (text == "00000000" || text == "        ")
        text.assign(10, ' ');
      else
        text = FormatDateDMY(text, field.m_nLength);
      break;
    case 'D':
      CCheckUtil::StripLeadingZeros(text);
      break;
    case 'I':
      if (CCheckUtil::IsZeros(text)) text.assign(text.size(), ' ');
      break;
    case 'N':
      if (text.find('N') != std::string::npos) text[0] = '-';  // the sign
      return FormatAmount(field, text, style);
    case '9':
      return FormatAmount(field, text, style);
    case 'P':
      return FormatPlainAmount(field, text, style);
    default:
      break;
  }
  field.m_strValue = text;
  return true;
}
