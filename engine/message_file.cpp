#include "engine/message_file.h"

#include "platform/command_line.h"
#include "platform/text_reader.h"

void CMessageFile::Load() {
  m_bLoaded = true;
  CTextReader reader;
  if (!reader.Open(m_strPath)) return;
  std::string line;
  while (reader.ReadLine(line)) {
    std::string key = platform::TrimWhite(std::string_view(line).substr(0, 7));
    std::string text = line.size() > 8 ? line.substr(8) : std::string();
    m_texts.try_emplace(std::move(key), std::move(text));  // the first line wins
  }
  // A file that could not be read to its end counts as one that cannot be
  // opened: half its texts would make wrong entries.
  if (reader.Failed()) {
    m_texts.clear();
    return;
  }
  m_bAvailable = true;
}

bool CMessageFile::IsAvailable() {
  if (!m_bLoaded) Load();
  return m_bAvailable;
}

std::optional<std::string_view> CMessageFile::Lookup(std::string_view key) {
  if (!IsAvailable()) return std::nullopt;
  auto it = m_texts.find(std::string(key));
  if (it == m_texts.end()) return std::nullopt;
  return std::string_view(it->second);
}
