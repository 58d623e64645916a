#pragma once
// The message file "ERROR847.TXT": one line per error key, the key in
// columns 1 to 7 and its text from column 9. Read once on first use and kept
// for the life of the object.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class CMessageFile {
 public:
  explicit CMessageFile(std::string path) : m_strPath(std::move(path)) {}

  // False when the file cannot be opened.
  bool IsAvailable() {
    if (!m_bLoaded) Load();
    return m_bAvailable;
  }
  // The text of the first line whose key equals `key` exactly; nullopt when
  // no line matches.
  std::optional<std::string_view> Lookup(std::string_view key);

  static constexpr const char* kFileName = "ERROR847.TXT";

 private:
  void Load();

  // The file is small: read in small blocks, it needs little memory.
  static constexpr std::size_t kReadBlock = 1 << 14;

  // A key of the file is at most seven characters: its bytes and its length
  // packed in one word, so that a lookup builds no string.
  static constexpr std::size_t kKeyLength = 7;
  static std::uint64_t Packed(std::string_view key);

  std::string m_strPath;
  bool m_bLoaded = false;
  bool m_bAvailable = false;
  std::unordered_map<std::uint64_t, std::string> m_texts;
};
