#include "engine/passes/byte_scan.h"

#include "engine/text/byte_vectors.h"

#pragma GCC diagnostic ignored "-Wpsabi"

namespace {

constexpr std::int64_t kRecordBytes = 252;
constexpr unsigned char kEndOfFile = 0x1A;

}  // namespace

bool HasNoControlBytes(const char* bytes, std::size_t count) {
  using namespace byte_vectors;
  Bytes controls{};
  std::size_t i = 0;
  for (; i + kLanes <= count; i += kLanes) controls |= Controls(Load(bytes + i));
  if (i < count && count >= kLanes) {
    // The last vector ends with the bytes and overlaps the one before.
    controls |= Controls(Load(bytes + count - kLanes));
  } else {
    for (; i < count; ++i)
      if (static_cast<unsigned char>(bytes[i]) < 0x20) return false;
  }
  return !Any(controls);
}

bool CByteScan::Feed(const char* bytes, std::size_t count) {
  if (m_fault) return false;
  std::size_t i = 0;
  while (i < count) {
    // Runs of printable bytes are passed over a vector at a time.
    if (!m_crPending && i + byte_vectors::kLanes <= count && HasNoControlBytes(bytes + i, byte_vectors::kLanes)) {
      i += byte_vectors::kLanes;
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    const bool afterCr = m_crPending;
    m_crPending = false;
    if (afterCr && c == '\n') m_crLf = true;
    if (c >= 0x20) {
      ++i;
      continue;
    }
    if (c == '\r') {
      ++m_crs;
      if (!m_crLf) m_crPending = true;
    } else if (c == '\n') {
      ++m_lfs;
    } else if (c == kEndOfFile && m_offset + static_cast<std::int64_t>(i) + 1 == m_length) {
      // An end-of-file byte is accepted only as the very last byte: anywhere
      // else it would hide the rest of the file from the line reads.
      ++m_endOfFileBytes;
    } else {
      m_fault = "90022";
      return false;
    }
    ++i;
  }
  m_offset += static_cast<std::int64_t>(count);
  return true;
}

const char* CByteScan::Result() const {
  if (m_fault) return m_fault;
  if (m_crs != m_lfs) return "ERRTAM";
  if (m_crLf && (m_length - m_endOfFileBytes) % kRecordBytes != 0) return "90023";
  return nullptr;
}
