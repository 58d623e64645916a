#include "engine/report/message_file.h"

#include <string.h>

#include <algorithm>
#include <cstdint>
#include <new>

#include "platform/command_line.h"
#include "platform/block_reader.h"

namespace {

// Where the key next occurs in the bytes from `from`, or npos: one search
// through the C library, not a comparison at every first byte.
std::size_t Find(std::string_view bytes, std::string_view key, std::size_t from) {
  if (from > bytes.size()) return std::string_view::npos;
  const void* at = memmem(bytes.data() + from, bytes.size() - from, key.data(), key.size());
  return at ? static_cast<std::size_t>(static_cast<const char*>(at) - bytes.data()) : std::string_view::npos;
}

}  // namespace

void CMessageFile::Load() {
  // Marked loaded only once read whole, or known to be unreadable: memory
  // that runs out on the way leaves it to be read again.
  m_bytes.clear();
  platform::CBlockReader file;
  if (!m_files.OpenInput(file, m_strPath)) {
    m_bLoaded = true;
    return;
  }
  if (!file.Allocate(kReadBlock)) throw std::bad_alloc();                               // not a missing file
  m_bytes.reserve(static_cast<std::size_t>(std::max<std::int64_t>(file.Length(), 0)));  // one copy, no regrowth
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
  // A line of the key holds it in its key columns, so only the lines where
  // it occurs are looked at, in file order; for the empty key, every line.
  const std::string_view bytes = m_bytes;
  for (std::size_t at = key.empty() ? 0 : Find(bytes, key, 0); at < bytes.size();) {
    const std::size_t start = at == 0 ? 0 : bytes.rfind('\n', at - 1) + 1;  // npos + 1 is 0
    const std::size_t lf = bytes.find('\n', start);
    std::string_view line = bytes.substr(start, lf == std::string_view::npos ? lf : lf - start);
    if (lf != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    if (platform::TrimWhite(line.substr(0, kKeyLength)) == key)
      return line.size() > 8 ? line.substr(8) : std::string_view();
    if (lf == std::string_view::npos) break;
    at = key.empty() ? lf + 1 : Find(bytes, key, lf + 1);
  }
  return std::nullopt;
}
