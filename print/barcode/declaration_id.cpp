#include "print/barcode/declaration_id.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "engine/text/byte_set.h"
#include "engine/text/declaration_id_scheme.h"
#include "print/layout/record_fields.h"

std::int32_t g_nLastIdSeconds = 0;

namespace declaration_id {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

std::int64_t SystemClock() { return static_cast<std::int64_t>(std::time(nullptr)); }

Clock g_clock = nullptr;

// The seconds since the epoch that 1970-01-01 01:00:00 local standard time
// stands for. The runtime the ids were first made with took a time before it
// as its negative, and the ids keep that rule.
std::int64_t LocalOneAmOfTheEpoch() {
  std::tm local{};
  local.tm_year = 70;
  local.tm_mday = 1;
  local.tm_hour = 1;
  local.tm_isdst = 0;
  return static_cast<std::int64_t>(std::mktime(&local));
}

// Leading white space, an optional sign, then digits up to the first other
// character; nothing read gives 0 (the C runtime's atol). The texts read here
// are at most eight characters long.
std::int64_t LeadingNumber(std::string_view text) {
  static constexpr lexical::ByteSet kWhiteSpace{" \t\n\v\f\r"};
  std::size_t i = 0;
  while (i < text.size() && kWhiteSpace.Contains(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t value = 0;
  for (; i < text.size() && lexical::kDecimalDigits.Contains(text[i]); ++i) value = value * 10 + (text[i] - '0');
  return negative ? -value : value;
}

}  // namespace

Clock SetClock(Clock clock) {
  Clock before = g_clock;
  g_clock = clock;
  return before;
}

}  // namespace declaration_id

void MakeDeclarationId(std::string_view series, char yearDigit, std::string_view nif, declaration_id::IdBuffer& id,
                       std::int32_t offset) {
  using namespace declaration_id;
  std::int64_t now = (g_clock ? g_clock : SystemClock)();
  if (now < LocalOneAmOfTheEpoch()) now = -now;
  const std::int64_t secondsOfDay = (now % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;

  // 32-bit arithmetic as the run state holds it, wrapping instead of
  // overflowing for offsets near the limits.
  auto wrap = [](std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); };
  std::int32_t seconds = wrap(secondsOfDay + offset);
  if (seconds == g_nLastIdSeconds) seconds = wrap(std::int64_t{seconds} + kRepeatStep);
  g_nLastIdSeconds = seconds;

  char secondsText[16];
  std::snprintf(secondsText, sizeof secondsText, "%5.5ld", static_cast<long>(seconds));
  std::string mixed(nif.substr(nif.size() > 5 ? 5 : nif.size(), 3));
  mixed += secondsText;
  mixed.resize(mixed.size() < 8 ? mixed.size() : 8);

  char d[24];
  // At least eight digits ("%08.8ld": the precision pads, the zero flag adds nothing).
  std::snprintf(d, sizeof d, "%.8ld", static_cast<long>(kComplementConstant - LeadingNumber(mixed)));
  const std::string checked = std::string(series) + yearDigit + d;
  const char check[2] = {CheckDigit(DeclarationIdCheckDigit(checked)), '\0'};
  const std::string seriesText(series);
  std::snprintf(id.data(), id.size(), "%3.3s%c%8.8s%1.1s", seriesText.c_str(), yearDigit, d, check);
}

std::int32_t DeclarationIdCheckDigit(std::string_view digits) { return declaration_id::Remainder(digits); }

char DeclarationYearDigit(std::string_view record) {
  const std::string_view year = FieldText(record, kDeclarantFields, record_fields::kYear);
  const std::string text = std::to_string(declaration_id::LeadingNumber(year) - declaration_id::kYearConstant);
  return text.back();
}
