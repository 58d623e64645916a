#include "engine/message_file.h"

#include <new>

#include "platform/command_line.h"
#include "platform/text_reader.h"

std::uint64_t CMessageFile::Packed(std::string_view key) {
  std::uint64_t packed = std::uint64_t{key.size()} << 56;
  for (std::size_t i = 0; i < key.size(); ++i) packed |= std::uint64_t{static_cast<unsigned char>(key[i])} << (8 * i);
  return packed;
}

void CMessageFile::Load() {
  // Marked loaded only once read whole, or known to be unreadable: memory
  // that runs out on the way leaves it to be read again.
  m_texts.clear();
  CTextReader reader;
  if (!reader.Open(m_strPath, kReadBlock)) {
    if (reader.OutOfMemory()) throw std::bad_alloc();  // not a missing file
    m_bLoaded = true;
    return;
  }
  std::string line;
  while (reader.ReadLine(line)) {
    const std::string key = platform::TrimWhite(std::string_view(line).substr(0, kKeyLength));
    std::string text = line.size() > 8 ? line.substr(8) : std::string();
    m_texts.try_emplace(Packed(key), std::move(text));  // the first line wins
  }
  // A file that could not be read to its end counts as one that cannot be
  // opened: half its texts would make wrong entries.
  if (reader.Failed()) {
    m_texts.clear();
    m_bLoaded = true;
    return;
  }
  m_bAvailable = true;
  m_bLoaded = true;
}

std::optional<std::string_view> CMessageFile::Lookup(std::string_view key) {
  if (!IsAvailable()) return std::nullopt;
  // No key of the file is longer.
  if (key.size() > kKeyLength) return std::nullopt;
  auto it = m_texts.find(Packed(key));
  if (it == m_texts.end()) return std::nullopt;
  return std::string_view(it->second);
}
