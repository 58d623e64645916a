// The byte scan of the data file: only printable bytes, CR and LF in equal
// numbers, and with CR LF line ends a whole number of 252-byte records.
#include "engine/filing_engine.h"
#include "platform/block_reader.h"

namespace {

constexpr std::int64_t kRecordBytes = 252;

}  // namespace

bool CFilingEngine::CheckDataFile(const std::string& path) {
  m_bCrLf = false;
  CBlockReader file;
  if (!file.Open(path)) {
    ReportError("90006");
    return false;
  }
  const std::int64_t length = file.Length();
  if (length == 0) {
    ReportError("90027");
    return false;
  }
  // Large blocks keep the scan fast; the block size has no effect on the outcome.
  const std::size_t blockSize = length < static_cast<std::int64_t>(CBlockReader::kBlockSize)
                                    ? static_cast<std::size_t>(length)
                                    : CBlockReader::kBlockSize;
  if (!file.Allocate(blockSize)) {
    ReportError("90011");
    return false;
  }

  std::int64_t crs = 0, lfs = 0, eofBytes = 0, offset = 0;
  bool crPending = false;  // the last byte of the previous block was a CR
  for (;;) {
    const std::string_view block = file.Read(blockSize);
    if (file.Failed()) {
      ReportError("DAT001");
      return false;
    }
    const char* b = block.data();
    const std::int64_t n = static_cast<std::int64_t>(block.size());
    for (std::int64_t i = 0; i < n; ++i) {
      unsigned char c = static_cast<unsigned char>(b[i]);
      if (crPending) {
        if (c == '\n') m_bCrLf = true;
        crPending = false;
      }
      if (c >= 0x20) continue;
      if (c == '\r') {
        ++crs;
        if (!m_bCrLf) crPending = true;
      } else if (c == '\n') {
        ++lfs;
      } else if (c == 0x1A && offset + i + 1 == length) {
        // An end-of-file byte is accepted only as the very last byte: anywhere
        // else it would hide the rest of the file from the text-mode passes.
        ++eofBytes;
      } else {
        ReportError("90022");
        return false;
      }
    }
    offset += n;
    if (block.size() < blockSize || offset >= length) break;
  }
  if (crs != lfs) {
    ReportError("ERRTAM");
    return false;
  }
  if (m_bCrLf && (length - eofBytes) % kRecordBytes != 0) {
    ReportError("90023");
    return false;
  }
  return true;
}
