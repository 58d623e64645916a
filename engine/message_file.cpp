#include "engine/message_file.h"

#include <algorithm>
#include <new>

#include "platform/command_line.h"
#include "platform/block_reader.h"

void CMessageFile::Load() {
  // Marked loaded only once read whole, or known to be unreadable: memory
  // that runs out on the way leaves it to be read again.
  m_bytes.clear();
  CBlockReader file;
  if (!m_files.OpenInput(file, m_strPath)) {
    m_bLoaded = true;
    return;
  }
  if (!file.Allocate(kReadBlock)) throw std::bad_alloc();  // not a missing file
  for (std::string_view block; !(block = file.Read()).empty();) m_bytes.append(block);
  // A file that could not be read to its end counts as one that cannot be
  // opened: half its texts would make wrong entries.
  if (file.Failed()) {
    m_bytes.clear();
    m_bLoaded = true;
    return;
  }
  // Text-mode reads stop at the end-of-file byte.
  m_bytes.resize(std::min(m_bytes.size(), m_bytes.find('\x1A')));
  m_bAvailable = true;
  m_bLoaded = true;
}

std::optional<std::string_view> CMessageFile::Lookup(std::string_view key) {
  if (!IsAvailable()) return std::nullopt;
  // No key of the file is longer.
  if (key.size() > kKeyLength) return std::nullopt;
  for (std::string_view rest = m_bytes; !rest.empty();) {
    const std::size_t lf = rest.find('\n');
    std::string_view line = rest.substr(0, lf);
    if (lf != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    const std::string_view keyColumns = line.substr(0, kKeyLength);
    if (keyColumns.find(key) != std::string_view::npos && platform::TrimWhite(keyColumns) == key)
      return line.size() > 8 ? line.substr(8) : std::string_view();
    if (lf == std::string_view::npos) break;
    rest.remove_prefix(lf + 1);
  }
  return std::nullopt;
}
