#pragma once
// Buffered reading of a file with the line rules of Windows text mode:
// a line ends at LF, a CR directly before that LF is dropped (a CR anywhere
// else stays in the line), and a 0x1A byte ends the file as far as line reads
// are concerned. Positions are raw byte offsets, so a caller can remember where
// a line ended and come back to it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/block_reader.h"

namespace platform {

class CTextReader {
 public:
  static constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1) / 2;

  CTextReader() = default;
  CTextReader(const CTextReader&) = delete;
  CTextReader& operator=(const CTextReader&) = delete;

  // Opens a regular file for reading, to be read `blockSize` bytes at a
  // time; anything else (a directory, a device, a FIFO) is refused without
  // blocking. False also when there is no memory for the buffer, which
  // OutOfMemory then tells.
  bool Open(const std::string& path, std::size_t blockSize = CBlockReader::kBlockSize);
  // Starts the line reads of a file that the caller opened through Blocks():
  // the same as Open after the opening. The buffer is no larger than the
  // file's length calls for.
  bool Start(std::size_t blockSize = CBlockReader::kBlockSize);
  bool OutOfMemory() const { return m_outOfMemory; }
  bool IsOpen() const { return m_file.IsOpen(); }
  void Close() {
    m_file.Close();
    m_outOfMemory = false;
  }

  // Reads the next line without its line end. False at the end of the file
  // (or at a 0x1A byte) when nothing is left to read, and once a read has
  // failed (Failed() tells the two apart).
  //
  // A line longer than `limit` characters is not read whole, so that memory
  // stays bounded whatever the file holds: it comes back with more than
  // `limit` characters (at most limit + 2) and the reader stops inside it.
  bool ReadLine(std::string& line, std::size_t limit = kNoLimit);
  // Reads the next line, keeping at most `limit` characters of it: the rest
  // of a longer line is passed over up to its end, without being kept, so
  // that the next read starts at the next line and memory stays bounded.
  bool ReadLineCut(std::string& line, std::size_t limit);
  // The same as ReadLine, answering a line that lies whole in the buffer where it lies
  // (valid until the next read) and any other through `storage`.
  bool ReadLine(std::string_view& line, std::string& storage, std::size_t limit = kNoLimit);

  // Byte offset of the next byte a read would return.
  std::int64_t Tell() const { return m_bufPos + static_cast<std::int64_t>(m_pos); }
  // False when the file cannot be positioned there; that counts as a failure.
  bool Seek(std::int64_t offset);
  bool Rewind() { return Seek(0); }

  // The block reader beneath, for a caller that reads the open file in
  // blocks itself; Seek before the next ReadLine.
  CBlockReader& Blocks() { return m_file; }

  // True once a read or a seek of the file failed (as opposed to reaching its
  // end). It stays set until the file is opened again.
  bool Failed() const { return m_file.Failed(); }

 private:
  bool Fill();
  // Reads a line, keeping at most `keep` characters of it; a longer one is
  // passed over to its end, or stopped in when not `passOverRest`.
  bool Scan(std::string& line, std::size_t keep, bool passOverRest);

  CBlockReader m_file;
  std::size_t m_pos = 0;       // next unread byte of the buffer
  std::size_t m_len = 0;       // bytes held in the buffer
  std::int64_t m_bufPos = 0;   // file offset of the buffer's first byte
  bool m_eof = false;          // the end of the file or a 0x1A byte was reached
  bool m_outOfMemory = false;  // the last Open found no memory for the buffer
};

}  // namespace platform
