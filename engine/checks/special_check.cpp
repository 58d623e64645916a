// The special check of a field value: tax-id class masks and the named checks
// (months, bank accounts, names).
#include <algorithm>

#include "engine/text/bank_account.h"
#include "engine/text/byte_set.h"
#include "engine/text/byte_words.h"
#include "engine/text/check_util.h"
#include "engine/model/field_text.h"
#include "engine/text/nif.h"
#include "engine/checks/record_check.h"

namespace {

using lexical::kDecimalDigits;

// A mask code above this also refuses the placeholder id below and is taken
// less kMaskOffset.
constexpr int kPlainMaskLimit = 255;
constexpr int kMaskOffset = 300;
constexpr std::string_view kPlaceholderNif = "X0000000T";

// Far above any mask or month; keeps the reading of long digit runs defined.
constexpr long long kNumberCap = 1'000'000'000;

// Leading blanks, an optional sign, then digits up to the first other
// character; no digits give 0.
int ReadInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long n = 0;
  for (; i < text.size() && kDecimalDigits.Contains(text[i]); ++i)
    if (n < kNumberCap) n = n * 10 + (text[i] - '0');
  n = std::min(n, kNumberCap);
  return static_cast<int>(negative ? -n : n);
}

// The number that a mask code's leading digits write.
int MaskOf(const char* code) {
  long long n = 0;
  for (; kDecimalDigits.Contains(*code); ++code)
    if (n < kNumberCap) n = n * 10 + (*code - '0');
  return static_cast<int>(std::min(n, kNumberCap));
}

bool IsMonthNumberText(std::string_view v) { return CCheckUtil::IsMonthNumber(ReadInteger(v)); }
bool IsMonthNameText(std::string_view v) { return CCheckUtil::IsMonthName(v); }
bool IsAccount1(std::string_view v) { return CheckBankAccount1(v) == bank_account::kValid; }
bool IsAccount2(std::string_view v) { return CheckBankAccount2(v) == bank_account::kValid; }
bool IsAccountOfEither(std::string_view v) { return IsAccount1(v) || IsAccount2(v); }
bool IsPersonName(std::string_view v) { return CCheckUtil::CheckName(nif::kNineDigits, v); }
bool Always(std::string_view) { return true; }

struct NamedCheck {
  std::string_view code;
  bool (*accepts)(std::string_view value);
};

// Tried in this order; a code that is none of them refuses every value.
// clang-format off
constexpr NamedCheck kNamedChecks[] = {
    {"F01", IsMonthNumberText}, {"F02", IsMonthNameText}, {"F03", IsMonthNameText},
    {"C01", IsAccount1},        {"C02", IsAccount2},      {"C03", IsAccountOfEither},
    {"X01", IsPersonName},      {"", Always},
};
// clang-format on

// A numeric code names the tax-id classes it admits, one bit per class.
// `classOf` gives the class of the value, which is read only when needed.
template <class ClassOf>
bool AdmittedByMask(int mask, std::string_view value, bool blank, ClassOf classOf) {
  if (blank) return true;
  if (mask > kPlainMaskLimit) {
    if (value.size() == kPlaceholderNif.size() && byte_words::Same(value.data(), kPlaceholderNif.data(), value.size()))
      return false;
    mask -= kMaskOffset;
  }
  return nif::MaskAdmits(mask, classOf());
}

}  // namespace

bool CRecordCheck::NifMaskOf(const char* code, int& mask) {
  if (!kDecimalDigits.Contains(code[0])) return false;
  mask = MaskOf(code);
  return true;
}

int CRecordCheck::CheckSpecial(std::string_view value, const CFieldDef& def) const {
  const char* code = def.m_strSpecial;
  if (int mask; NifMaskOf(code, mask))
    return AdmittedByMask(mask, value, CCheckUtil::IsBlank(value), [value] { return ClassifyNif(value); });
  for (const NamedCheck& check : kNamedChecks)
    if (TextEquals(check.code, code)) return check.accepts(value);
  return 0;
}

int CRecordCheck::CheckNifMaskOfField(int n, int mask, NifClasses& read) const {
  const std::string_view value = Field(n);
  return AdmittedByMask(mask, value, IsBlank(value), [&] { return read.Keep(n, ClassifyNif(value)); });
}
