#pragma once
// What the cross-field rules of the three record checkers share: the field
// and code a finding is filed under, and its key in the record's key list.
#include <string_view>

#include "engine/checks/record_check.h"

// A finding of a cross-field rule: the number of the field it is filed under
// and its three-character code; a two-character code is padded with a
// trailing blank ("02 "), which the report cuts off.
struct RuleKey {
  int field;
  std::string_view code;
};

// Appends the key of the finding, built for the checker's record type.
inline void AddKey(KeyList& keys, const CRecordCheck& check, RuleKey key) {
  keys.push_back(CrossFieldKey(check.m_strType, key.field, key.code));
}

// The field's only character, or NUL when it holds none or more than one.
inline char SingleChar(std::string_view field) { return field.size() == 1 ? field[0] : '\0'; }

// True when the character is one of `chars`; NUL never is.
inline bool IsOneOf(char c, std::string_view chars) {
  if (c == '\0') return false;
  for (char one : chars)  // a few letters: no call to a search
    if (one == c) return true;
  return false;
}

// True when the field is one character and that character is one of `chars`.
inline bool IsOneOf(std::string_view field, std::string_view chars) { return IsOneOf(SingleChar(field), chars); }
