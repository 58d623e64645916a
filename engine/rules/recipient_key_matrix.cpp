/*
 * Keeps the subkey ranges and the key matrix as constant tables and answers lookups in them. For a
 * record, KeyRulesFor picks the tests of its key letter and subkey, and DefinitionOf then turns
 * each test into a demand, a field and a finding. FindSubkeyRange serves the separate check of the
 * subkey itself. The functions keep no state, so they can be called in any order.
 */
#include "engine/rules/recipient_key_matrix.h"

#include <algorithm>

namespace recipient_keys {

const std::array<SubkeyRange, 6> kSubkeyRanges = {{
    {'B', 3},
    {'G', 3},
    {'H', 3},
    {'F', 2},
    {'I', 2},
    {'L', 18},
}};

using enum KeyRule;
using enum KeyDemand;

// clang-format off
const std::array<KeyRuleDef, 12> kKeyRules = {{
    {kReq22,     kDeclarantOfClass22,     4, RuleKey{9, "02A"}},
    {kNot22,     kDeclarantNotOfClass22,  4, RuleKey{9, "02A"}},
    {kF12,       kZeros,                 12, RuleKey{9, "02G"}},
    {kF13,       kZerosOrBlanks,         13, RuleKey{9, "02B"}},
    {kF13Listed, kZerosOrBlanks,         13, RuleKey{9, "02B"}},
    {kF14,       kZeros,                 14, RuleKey{9, "02H"}},
    {kF15,       kZeros,                 15, RuleKey{9, "02I"}},
    {kF17,       kZeros,                 17, RuleKey{9, "02F"}},
    {kF22,       kZeros,                 22, RuleKey{9, "02C"}},
    {kF23,       kZeros,                 23, RuleKey{9, "02J"}},
    {kF24,       kZeros,                 24, RuleKey{9, "02K"}},
    {kAll,       kEmpty18To48,           18, RuleKey{9, "02D"}},
}};

// Findings come out in the order of a row's tests. Slots left unfilled are zero-initialized to
// kEnd, which therefore has to stay the first enumerator of KeyRule. "B" has no row for subkey 0
// or above 3, so no test runs there.
const std::array<KeyMatrixRow, 13> kKeyMatrix = {{
    {'B', 1,          {kReq22, kF13, kF14, kF15, kF22, kF23, kF24}},
    {'B', 2,          {kNot22, kF22, kF23, kF24}},
    {'B', 3,          {kAll}},
    {'C', kAnySubkey, {kReq22, kF13, kF14, kF15, kF22, kF23, kF24}},
    {'D', kAnySubkey, {kReq22, kF13, kF14, kF15, kF22, kF23, kF24}},
    {'E', kAnySubkey, {kAll}},
    {'F', kAnySubkey, {kAll}},
    {'G', kAnySubkey, {kAll}},
    {'H', kAnySubkey, {kF17, kAll}},
    {'I', kAnySubkey, {kF17, kAll}},
    {'K', kAnySubkey, {kF17, kAll}},
    {'J', kAnySubkey, {kF12, kF17, kAll}},
    {'L', kAnySubkey, {kF12, kF14, kF15, kF13Listed, kF17, kAll}},
}};
// clang-format on

const KeyRuleDef& DefinitionOf(KeyRule rule) {
  const auto def =
      std::find_if(kKeyRules.begin(), kKeyRules.end(), [rule](const KeyRuleDef& d) { return d.rule == rule; });
  // A rule without an entry, such as kEnd, gets the last definition, so the returned reference is
  // always valid.
  return def != kKeyRules.end() ? *def : kKeyRules.back();
}

const SubkeyRange* FindSubkeyRange(char keyLetter) {
  for (const SubkeyRange& r : kSubkeyRanges)
    if (r.keyLetter == keyLetter) return &r;
  return nullptr;
}

std::span<const KeyRule> KeyRulesFor(char keyLetter, std::int64_t subkey) {
  for (const KeyMatrixRow& row : kKeyMatrix) {
    // The first matching row wins.
    if (row.keyLetter != keyLetter || (row.subkey != kAnySubkey && row.subkey != subkey)) continue;
    // A full row of seven tests, such as "B" with subkey 1, holds no kEnd; the search then stops
    // at the array's end and the span covers all seven.
    const auto end = std::find(row.rules.begin(), row.rules.end(), kEnd);
    return {row.rules.begin(), end};
  }
  return {};
}

bool IsLSubkeyWithoutKind(std::int64_t subkey) {
  return std::find(kLSubkeysWithoutKind.begin(), kLSubkeysWithoutKind.end(), subkey) != kLSubkeysWithoutKind.end();
}

bool TakesPersonalData(char keyLetter, std::int64_t subkey) {
  constexpr char kPensionLetter = 'B';
  constexpr int kPensionWithoutPersonalData = 3;
  return IsOneOf(keyLetter, kPersonalDataLetters) &&
         !(keyLetter == kPensionLetter && subkey == kPensionWithoutPersonalData);
}

}  // namespace recipient_keys
