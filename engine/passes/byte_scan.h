#pragma once
// The byte scan of a data file as a state machine that is fed the file's
// bytes in order: only printable bytes, CR and LF, and 0x1A as the very last
// byte of the file; then as many CR as LF bytes and, with CR LF line ends,
// a whole number of records. It stops at its first fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

class CByteScan {
 public:
  // `length` is the file's length: a 0x1A byte is accepted only there.
  explicit CByteScan(std::int64_t length) : m_length(length) {}

  // Takes the next bytes of the file. False once a fault was found.
  bool Feed(const char* bytes, std::size_t count);
  // Takes a record that is known to hold no byte below 0x20 and to end in
  // CR LF: counts the line end without looking at the bytes.
  void FeedRecordWithLineEnd(std::size_t size) {
    m_crPending = false;
    ++m_crs;
    ++m_lfs;
    m_crLf = true;
    m_offset += static_cast<std::int64_t>(size);
  }

  // The fault after the last byte, or the one found earlier: its error key,
  // or nullptr when the file passed.
  const char* Result() const;
  bool Faulted() const { return m_fault != nullptr; }
  // A CR directly followed by an LF was seen.
  bool CrLf() const { return m_crLf; }

 private:
  std::int64_t m_length;
  std::int64_t m_offset = 0;  // of the next byte fed
  std::int64_t m_crs = 0, m_lfs = 0, m_endOfFileBytes = 0;
  bool m_crPending = false;  // the last byte fed was a CR
  bool m_crLf = false;
  const char* m_fault = nullptr;
};

// True when none of the bytes is below 0x20.
bool HasNoControlBytes(const char* bytes, std::size_t count);
