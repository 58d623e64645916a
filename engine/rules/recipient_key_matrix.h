#pragma once
// The recipient's key letter (field 9) and subkey (field 10) as data: the
// subkeys each letter admits, and which amounts, flags and counts must stay
// empty and which class the declarant's tax id must have under each letter
// and subkey.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/rules/cross_field_rules.h"

namespace recipient_keys {

// The subkeys 1 to `highest` that a key letter admits; a letter that is not
// listed admits only subkey 0.
struct SubkeyRange {
  char keyLetter;
  int highest;
};
extern const std::array<SubkeyRange, 6> kSubkeyRanges;

// The subkey range of a key letter, or nullptr when it admits only 0.
const SubkeyRange* FindSubkeyRange(char keyLetter);

// The tests of the matrix, named after the field they look at.
enum class KeyRule : std::uint8_t {
  kEnd,  // ends a row's list
  kReq22,
  kNot22,
  kF12,
  kF13,
  kF13Listed,  // kF13, only under a subkey of kLSubkeysWithoutKind
  kF14,
  kF15,
  kF17,
  kF22,
  kF23,
  kF24,
  kAll,
};

// What a test demands of the record.
enum class KeyDemand : std::uint8_t {
  kDeclarantOfClass22,     // the declarant's tax id (field 4) is of class 22
  kDeclarantNotOfClass22,  // it is not
  kZeros,                  // the field is zeros (a blank one is not)
  kZerosOrBlanks,          // the field holds nothing but zeros and blanks
  kEmpty18To48,            // fields 18 to 48 are empty: field 20 blank, the others zeros
};

// A test: what it demands, of which field, and the finding when the record
// breaks it. Every finding is filed under field 9.
struct KeyRuleDef {
  KeyRule rule;
  KeyDemand demand;
  int field;
  RuleKey finding;
};
extern const std::array<KeyRuleDef, 12> kKeyRules;

const KeyRuleDef& DefinitionOf(KeyRule rule);

inline constexpr int kAnySubkey = -1;
inline constexpr std::size_t kMostRulesPerRow = 7;

// The tests that run, in this order, for a key letter and a subkey.
struct KeyMatrixRow {
  char keyLetter;
  int subkey;  // kAnySubkey: every subkey
  std::array<KeyRule, kMostRulesPerRow> rules;
};
extern const std::array<KeyMatrixRow, 13> kKeyMatrix;

// The tests of a key letter and subkey; none for a letter or subkey the
// matrix does not list.
std::span<const KeyRule> KeyRulesFor(char keyLetter, std::int64_t subkey);

// The subkeys of key letter "L" that take an amount in field 11 and no value
// in kind in field 13.
inline constexpr std::array<int, 6> kLSubkeysWithoutKind = {4, 6, 7, 13, 16, 17};
bool IsLSubkeyWithoutKind(std::int64_t subkey);

// Key letters whose recipient must have the tax id of a person (class 1, 2
// or 3).
inline constexpr std::string_view kPersonLetters = "ABCDEFJM";
// Key letters whose recipient's personal data (year of birth, family
// situation) must be given, and under which a second tax id is only for a
// recipient born in 1987 or later.
inline constexpr std::string_view kPersonalDataLetters = "ABCDM";
// Key letters that take the code of the contract or relation (field 22).
inline constexpr std::string_view kContractLetters = "AM";

// True under a key letter of kPersonalDataLetters, except key letter "B" with
// subkey 3, whose recipients carry no personal data.
bool TakesPersonalData(char keyLetter, std::int64_t subkey);

}  // namespace recipient_keys
