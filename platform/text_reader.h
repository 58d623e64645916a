#pragma once
// Buffered reading of a file with the line rules of the original text mode:
// a line ends at LF, a CR directly before that LF is dropped (a CR anywhere
// else stays in the line), and a 0x1A byte ends the file as far as line reads
// are concerned. Positions are raw byte offsets, so a caller can remember where
// a line ended and come back to it.
#include <cstdint>
#include <string>

class CTextReader {
 public:
  CTextReader() = default;
  ~CTextReader();
  CTextReader(const CTextReader&) = delete;
  CTextReader& operator=(const CTextReader&) = delete;

  // Opens a regular file for reading; anything else (a directory, a device,
  // a FIFO) is refused without blocking.
  bool Open(const std::string& path);
  bool IsOpen() const { return m_fd >= 0; }
  void Close();

  // Reads the next line without its line end. False at the end of the file
  // (or at a 0x1A byte) when nothing is left to read.
  bool ReadLine(std::string& line);

  // Byte offset of the next byte a read would return.
  std::int64_t Tell() const { return m_bufPos + m_pos; }
  bool Seek(std::int64_t offset);
  bool Rewind() { return Seek(0); }

  // True once a read from the file failed (as opposed to reaching its end).
  bool Failed() const { return m_failed; }

 private:
  bool Fill();

  int m_fd = -1;
  std::string m_buf;
  std::size_t m_pos = 0;       // next unread byte in m_buf
  std::size_t m_len = 0;       // bytes held in m_buf
  std::int64_t m_bufPos = 0;   // file offset of m_buf[0]
  bool m_eof = false;          // the end of the file or a 0x1A byte was reached
  bool m_failed = false;
};
