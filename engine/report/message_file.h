#pragma once
// The message file "ERROR847.TXT": one line per error key, the key in
// columns 1 to 7 and its text from column 9. Read once on first use and kept
// for the life of the object: its bytes as they are, up to the end-of-file
// byte 0x1A, so that a reading costs one copy and no parse (every run reads
// the file afresh, and looks up a few keys).
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine_files.h"

class CMessageFile {
 public:
  explicit CMessageFile(std::string path, const CEngineFiles& files = CEngineFiles::Platform())
      : m_strPath(std::move(path)), m_files(files) {}

  // False when the file cannot be opened.
  bool IsAvailable() {
    if (!m_bLoaded) Load();
    return m_bAvailable;
  }
  // The text of the first line whose key equals `key` exactly; nullopt when
  // no line matches. Lines follow the text-mode rules: each ends at LF, a CR
  // directly before it dropped.
  std::optional<std::string_view> Lookup(std::string_view key);

  static constexpr const char* kFileName = "ERROR847.TXT";

 private:
  void Load();

  // The file is small: read in small blocks, it needs little memory.
  static constexpr std::size_t kReadBlock = 1 << 14;

  // A key of the file is at most seven characters.
  static constexpr std::size_t kKeyLength = 7;

  std::string m_strPath;
  const CEngineFiles& m_files;
  bool m_bLoaded = false;
  bool m_bAvailable = false;
  std::string m_bytes;
};
