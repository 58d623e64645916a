#pragma once
// Comparisons of a field value with a descriptor text (a NUL-terminated
// literal of the field tables) that stop at the first difference, so that the
// texts are never measured first.
#include <string_view>

// True when the text is set (not empty).
inline bool HasText(const char* text) { return *text != '\0'; }

// True when the value and the text are the same characters.
inline bool TextEquals(std::string_view value, const char* text) {
  for (char c : value) {
    if (*text == '\0' || *text != c) return false;
    ++text;
  }
  return *text == '\0';
}

// Negative, zero or positive as the value compares below, equal to or above
// the text, character by character as unsigned bytes; a prefix compares lower.
inline int CompareText(std::string_view value, const char* text) {
  for (char c : value) {
    if (*text == '\0') return 1;
    const unsigned char v = static_cast<unsigned char>(c);
    const unsigned char t = static_cast<unsigned char>(*text);
    if (v != t) return v < t ? -1 : 1;
    ++text;
  }
  return *text == '\0' ? 0 : -1;
}
