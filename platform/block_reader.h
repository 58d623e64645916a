#pragma once
// Binary reads of a regular file in large blocks into a page-aligned buffer,
// so that the kernel copies whole pages. Every read retries short reads and
// interrupted calls; a failed read is kept as the reader's failure state, apart
// from the end of the file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class CBlockReader {
 public:
  static constexpr std::size_t kBlockSize = 1 << 20;

  CBlockReader() = default;
  ~CBlockReader();
  CBlockReader(const CBlockReader&) = delete;
  CBlockReader& operator=(const CBlockReader&) = delete;

  // Opens a regular file for reading; anything else (a directory, a device,
  // a FIFO) is refused without blocking. The buffer is not allocated yet.
  bool Open(const std::string& path);
  // Opens bytes held in memory, read as a file of that content would be;
  // they must stay in place until the reader is closed.
  void OpenBytes(std::string_view bytes);
  bool IsOpen() const { return m_fd >= 0 || m_bytes.data(); }
  // Closes the file and frees the buffer.
  void Close();
  // The file's length when it was opened.
  std::int64_t Length() const { return m_length; }

  // Allocates the buffer: `size` bytes rounded up to whole pages, and before
  // them one page that is never read into, where a caller may keep the end
  // of the last block so that it runs on into the next. False when the
  // memory cannot be had. A buffer of the same size or larger is kept while
  // the file is open.
  bool Allocate(std::size_t size = kBlockSize);
  std::size_t Capacity() const { return m_capacity; }
  // The page-aligned start of the blocks read; kPorch bytes before it are
  // the caller's.
  char* Buffer() { return m_buf.get() + kPorch; }
  static constexpr std::size_t kPorch = 4096;

  // Reads the next `size` bytes (at most the capacity) into the buffer start;
  // fewer only at the end of the file. Empty at the end of the file and after
  // a failed read (Failed() then tells them apart).
  std::string_view Read(std::size_t size);
  std::string_view Read() { return Read(m_capacity); }
  // Reads into the buffer from `offset`, leaving the bytes before it.
  std::size_t ReadAt(std::size_t offset, std::size_t size);

  // File offset of the next byte a read returns.
  std::int64_t Tell() const { return m_pos; }
  bool Seek(std::int64_t offset);
  // True once a read or a seek of the file failed (not at its end).
  bool Failed() const { return m_failed; }

 private:
  struct FreeBuffer {
    void operator()(char* p) const;
  };
  int m_fd = -1;
  std::string_view m_bytes;  // the content opened in memory, if any
  std::int64_t m_length = 0;
  std::int64_t m_pos = 0;
  bool m_failed = false;
  std::unique_ptr<char, FreeBuffer> m_buf;
  std::size_t m_capacity = 0;
};

}  // namespace platform
