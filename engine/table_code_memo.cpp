/*
 * Answers code-table lookups from a fixed set of slots. Contains packs the question into a key,
 * hashes it to one slot, and asks m_tables only when that slot holds another key.
 */
#include "engine/table_code_memo.h"

#include <cstring>
#include <string>

#include "engine/code_tables.h"

namespace {
// Where each piece of a key stands in its bytes.
constexpr std::size_t kValueAt = 12;
constexpr std::size_t kTableLengthAt = 16;
constexpr std::size_t kValueLengthAt = 17;
constexpr std::size_t kKeyWidthAt = 18;
constexpr std::size_t kUsedAt = 19;
constexpr int kLargestKeyWidth = 255;
}  // namespace

bool CTableCodeMemo::Contains(std::string_view table, int keyWidth, std::string_view value) {
  static_assert(kValueAt == kNameSize && kTableLengthAt == kNameSize + kValueSize && kUsedAt < sizeof(Key));
  if (table.size() > kNameSize || value.size() > kValueSize || keyWidth < 0 || keyWidth > kLargestKeyWidth)
    return m_tables.Contains(std::string(table), static_cast<std::size_t>(keyWidth), value);

  char bytes[sizeof(Key)] = {};
  table.copy(bytes, kNameSize);
  value.copy(bytes + kValueAt, kValueSize);
  // Unused bytes are zero, so the lengths tell "A" from "A" followed by a zero byte.
  bytes[kTableLengthAt] = static_cast<char>(table.size());
  bytes[kValueLengthAt] = static_cast<char>(value.size());
  bytes[kKeyWidthAt] = static_cast<char>(keyWidth);
  // Without this mark, an empty name and value with width 0 would match an unused slot and take
  // its false as the answer.
  bytes[kUsedAt] = 1;
  Key key;
  std::memcpy(key.data(), bytes, sizeof key);

  const std::uint64_t mixed =
      key[0] * 0x9E3779B97F4A7C15ull ^ key[1] * 0xC2B2AE3D27D4EB4Full ^ key[2] * 0x165667B19E3779F9ull;
  // Bits 40 to 48 of the mix pick the slot, 0 to 511.
  Slot& slot = m_slots[(mixed >> 40) % m_slots.size()];
  if (slot.key != key) {
    slot.key = key;
    slot.found = m_tables.Contains(std::string(table), static_cast<std::size_t>(keyWidth), value);
  }
  return slot.found;
}
