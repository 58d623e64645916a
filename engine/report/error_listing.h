#pragma once
// The error listing: layout of its lines and the file they are appended to.
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "engine/engine_files.h"
#include "engine/text/slot_hash.h"

// Appends one entry (first line and continuation lines, each ending in CR LF)
// to `out`. Entries of a record are indented by eight blanks and continue
// after fourteen; entries of the file or the run start in column 1 and
// continue after seven. A text longer than `width` is cut at the last blank
// within the next width + 1 characters; each continuation starts with the
// blank at which the line before was cut. A word longer than `width` is cut
// hard after `width` characters, so every character is written once and no
// piece is longer than `width`.
void AppendListingEntry(std::string& out, std::string_view key, std::string_view text, bool inRecord,
                        std::size_t width);

// Appends the header line of a record: the record number with at least six
// digits, its tax id and name as they stand, and for a recipient record the
// declarant's tax id in brackets.
void AppendRecordHeader(std::string& out, int record, std::string_view nif, std::string_view name,
                        const std::string_view* declarantNif);

// The entries of one message file's texts as AppendListingEntry lays them
// out: an entry depends only on its key, its text, whether it is in a record
// and the width, so each is laid out once and then copied.
class CListingEntryMemo {
 public:
  // Forgets every entry; for a message file read afresh. The slots keep
  // their strings' room for the entries laid out next.
  void Clear() {
    for (Slot& slot : m_slots) slot.shape = 0;
  }
  // True when entries of the key and width can be kept.
  static bool Fits(std::string_view key, std::size_t width) {
    return key.size() <= kKeyLength && width < (std::size_t{1} << 26);
  }
  // The entry kept for the key, or null.
  const std::string* Find(std::string_view key, bool inRecord, std::size_t width) const {
    if (!Fits(key, width)) return nullptr;
    const std::uint64_t bytes = KeyBytes(key);
    const std::uint32_t shape = Shape(key, inRecord, width);
    const Slot& slot = m_slots[SlotOf(bytes, shape)];
    return slot.key == bytes && slot.shape == shape ? &slot.entry : nullptr;
  }
  // Keeps the entry of a key that Fits, laid out from the text, and answers it.
  const std::string& Keep(std::string_view key, std::string_view text, bool inRecord, std::size_t width);

 private:
  struct Slot {
    std::uint64_t key = 0;    // the key's bytes
    std::uint32_t shape = 0;  // its length, the record flag and the width; 0 for an empty slot
    std::string entry;
  };
  static constexpr std::size_t kKeyLength = 8;
  // The bytes of a key that Fits, in one word.
  static std::uint64_t KeyBytes(std::string_view key) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, key.data(), key.size());
    return bytes;
  }
  static std::uint32_t Shape(std::string_view key, bool inRecord, std::size_t width) {
    // Never 0: the length is stored plus one.
    return static_cast<std::uint32_t>(key.size() + 1) | (inRecord ? 0x10u : 0u) |
           static_cast<std::uint32_t>(width << 5);
  }
  static std::size_t SlotOf(std::uint64_t key, std::uint32_t shape) { return HashedSlot(key ^ shape); }

  std::array<Slot, kHashedSlots> m_slots;
};

// The listing file. The drivers create it; this class only appends to a file
// that exists. It stays open between reports while the path is the same, and
// must be closed (Close) before anyone deletes or replaces the file. Bytes
// are written front to back, in the order they were appended. Once a write
// to the listing fails it takes nothing more, so that it never holds a later
// entry without an earlier one.
class CErrorListing {
 public:
  explicit CErrorListing(const CEngineFiles& files = CEngineFiles::Platform()) : m_files(files) {}
  ~CErrorListing() { Close(); }
  CErrorListing(const CErrorListing&) = delete;
  CErrorListing& operator=(const CErrorListing&) = delete;

  // The bytes that the listing at `path` will take, to append to (null when
  // it cannot be opened or a write to it failed), then Appended once they are.
  std::string* Pending(const std::string& path) {
    // The same listing as before, open and taking bytes: the usual case.
    if (m_file && !m_bLost && path == m_strPath) return &m_pending;
    return PendingOpening(path);
  }
  void Appended() {
    if (m_pending.size() >= kFlushThreshold) Flush();
  }
  // Writes out what is buffered and closes the file. False when the listing
  // at the path of the last append did not take everything appended to it.
  bool Close();

 private:
  // Bytes buffered before they are written.
  static constexpr std::size_t kFlushThreshold = 1 << 16;
  std::string* PendingOpening(const std::string& path);
  void Flush();

  const CEngineFiles& m_files;
  std::string m_strPath;
  std::unique_ptr<CListingOutput> m_file;  // null while closed
  std::string m_pending;
  bool m_bLost = false;  // bytes for m_strPath were dropped
};
