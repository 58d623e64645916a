#pragma once
// A set of bytes held as a 256-entry table, built at compile time from the
// list of its members. Character classes of the filing are fixed sets of
// Windows-1252 bytes and never depend on the user's locale.
#include <array>
#include <string_view>

namespace lexical {

class ByteSet {
 public:
  constexpr explicit ByteSet(std::string_view members) {
    for (char c : members) m_table[static_cast<unsigned char>(c)] = true;
  }

  constexpr bool Contains(char c) const { return m_table[static_cast<unsigned char>(c)]; }

  // True when every byte of the text is a member; the empty text is true.
  constexpr bool ContainsAll(std::string_view text) const {
    for (char c : text)
      if (!Contains(c)) return false;
    return true;
  }

 private:
  std::array<bool, 256> m_table{};
};

inline constexpr ByteSet kDecimalDigits{"0123456789"};

}  // namespace lexical
