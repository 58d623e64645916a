#pragma once
// Answers of code-table lookups, kept for the life of the engine. The tables
// are read once and never change, so an answer, once known, stays right; a
// field value is looked up in the tables only the first time it is seen.
#include <array>
#include <cstdint>
#include <string_view>

class CCodeTables;

class CTableCodeMemo {
 public:
  explicit CTableCodeMemo(const CCodeTables& tables) : m_tables(tables) {}

  // True when a line of the table begins with the value (CCodeTables::Contains).
  bool Contains(std::string_view table, int keyWidth, std::string_view value);

 private:
  // Names and values that fit a slot; anything longer is looked up directly.
  static constexpr std::size_t kNameSize = 12;
  static constexpr std::size_t kValueSize = 4;

  // Everything that decides an answer, packed into three words: the table
  // name, the value, their lengths and the key width. A used key is never 0.
  using Key = std::array<std::uint64_t, 3>;
  struct Slot {
    Key key{};
    bool found = false;
  };

  const CCodeTables& m_tables;
  std::array<Slot, 512> m_slots{};  // one answer per slot; a clash replaces it
};
