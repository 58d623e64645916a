// The two blocks of ten counts, fields 29 to 38 and 39 to 48: each count
// that is part of another may not exceed it.
#include <array>

#include "engine/text/byte_words.h"
#include "engine/rules/cross_field_rules.h"
#include "engine/text/record_columns.h"
#include "engine/rules/recipient_rules.h"

namespace recipient_rules {

namespace {

// The sum of the counts of fields `greater` exceeds the sum of those of
// fields `than`: the finding. A field number 0 stands for no field.
struct CountRule {
  RuleKey finding;
  std::array<int, 2> greater;
  std::array<int, 2> than;
};

// clang-format off
constexpr std::array<CountRule, 9> kCountRules29To38 = {{
    {RuleKey{30, "02 "}, {30,  0}, {29,  0}},
    {RuleKey{32, "02 "}, {32,  0}, {31,  0}},
    {RuleKey{33, "02 "}, {33,  0}, {29, 31}},
    {RuleKey{34, "02 "}, {34,  0}, {33,  0}},
    {RuleKey{35, "02 "}, {35,  0}, {33,  0}},
    {RuleKey{36, "02 "}, {36,  0}, {35,  0}},
    {RuleKey{37, "02 "}, {37,  0}, {29, 31}},
    {RuleKey{38, "02 "}, {38,  0}, {37,  0}},
    {RuleKey{33, "02A"}, {33, 37}, {29, 31}},
}};

// The same rules, every field number plus 10.
constexpr std::array<CountRule, 9> kCountRules39To48 = {{
    {RuleKey{40, "02 "}, {40,  0}, {39,  0}},
    {RuleKey{42, "02 "}, {42,  0}, {41,  0}},
    {RuleKey{43, "02 "}, {43,  0}, {39, 41}},
    {RuleKey{44, "02 "}, {44,  0}, {43,  0}},
    {RuleKey{45, "02 "}, {45,  0}, {43,  0}},
    {RuleKey{46, "02 "}, {46,  0}, {45,  0}},
    {RuleKey{47, "02 "}, {47,  0}, {39, 41}},
    {RuleKey{48, "02 "}, {48,  0}, {47,  0}},
    {RuleKey{43, "02A"}, {43, 47}, {39, 41}},
}};
// clang-format on

constexpr int kBlockSize = 10;
constexpr int kFirstBlock = 29;
constexpr int kSecondBlock = 39;

// The second block's rules are the first block's, every field number plus 10,
// and every field of a rule lies within its block.
constexpr bool IsShiftedByTen(const CountRule& a, const CountRule& b) {
  auto shifted = [](int n, int m) { return n == 0 ? m == 0 : m == n + kBlockSize; };
  return shifted(a.finding.field, b.finding.field) && a.finding.code == b.finding.code &&
         shifted(a.greater[0], b.greater[0]) && shifted(a.greater[1], b.greater[1]) && shifted(a.than[0], b.than[0]) &&
         shifted(a.than[1], b.than[1]);
}
constexpr bool IsWithinBlock(const CountRule& r, int first) {
  for (int n : {r.greater[0], r.greater[1], r.than[0], r.than[1]})
    if (n != 0 && (n < first || n >= first + kBlockSize)) return false;
  return r.greater[0] != 0 && r.than[0] != 0;
}
static_assert([] {
  for (std::size_t i = 0; i < kCountRules29To38.size(); ++i)
    if (!IsShiftedByTen(kCountRules29To38[i], kCountRules39To48[i]) ||
        !IsWithinBlock(kCountRules29To38[i], kFirstBlock))
      return false;
  return true;
}());

// The ten counts of a block, read once: counts[i] is field first + i.
using BlockCounts = std::array<std::int64_t, kBlockSize>;

std::int64_t Sum(const BlockCounts& counts, int first, const std::array<int, 2>& fields) {
  std::int64_t sum = 0;
  for (int n : fields)
    if (n != 0) sum += counts[static_cast<std::size_t>(n - first)];
  return sum;
}

// True when every count of the block reads as 0, as it does when the block
// holds no digit "1" to "9": then no sum exceeds another.
bool AllCountsZero(CRuleFields& check, int first) {
  return !byte_words::MayHoldNonZeroDigit(check.Fields(first, first + kBlockSize - 1));
}

void CheckCounts(CRuleFields& check, KeyList& keys, int first, const std::array<CountRule, 9>& rules) {
  if (AllCountsZero(check, first)) return;
  BlockCounts counts;
  // Counts are read here alone: straight from their one or two characters.
  std::int64_t any = 0;
  for (int i = 0; i < kBlockSize; ++i) any |= counts[static_cast<std::size_t>(i)] = FieldNumber(check.Field(first + i));
  if (any == 0) return;  // counts that read as 0 all the same
  for (const CountRule& r : rules)
    if (Sum(counts, first, r.greater) > Sum(counts, first, r.than)) AddKey(keys, check, r.finding);
}

void CheckFields29To38(CRuleFields& check, KeyList& keys) { CheckCounts(check, keys, kFirstBlock, kCountRules29To38); }

void CheckFields39To48(CRuleFields& check, KeyList& keys) { CheckCounts(check, keys, kSecondBlock, kCountRules39To48); }

}  // namespace

const RuleGroup kFields29To38{CheckFields29To38, ReadsRange(kFirstBlock, kFirstBlock + kBlockSize - 1)};
const RuleGroup kFields39To48{CheckFields39To48, ReadsRange(kSecondBlock, kSecondBlock + kBlockSize - 1)};

}  // namespace recipient_rules
