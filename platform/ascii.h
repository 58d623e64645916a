#pragma once
// Case rules on ASCII letters only: switches, suffixes such as ".RST" and the
// values that the programs upper-case. Bytes above 0x7F are left as they are.
#include <string>
#include <string_view>

namespace platform {

constexpr char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string AsciiUpper(std::string s) {
  for (char& c : s) c = AsciiUpper(c);
  return s;
}

// Case-insensitive test that `s` ends with `suffix`.
inline bool EndsWithNoCase(std::string_view s, std::string_view suffix) {
  if (s.size() < suffix.size()) return false;
  s.remove_prefix(s.size() - suffix.size());
  for (std::size_t i = 0; i < s.size(); ++i)
    if (AsciiUpper(s[i]) != AsciiUpper(suffix[i])) return false;
  return true;
}

}  // namespace platform
