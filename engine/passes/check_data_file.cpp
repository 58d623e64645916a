// The byte scan of the data file: only printable bytes, CR and LF in equal
// numbers, and with CR LF line ends a whole number of 252-byte records.
#include "engine/filing_engine.h"
#include "engine/passes/byte_scan.h"
#include "platform/block_reader.h"

bool CFilingEngine::CheckDataFile(const std::string& path) {
  m_bCrLf = false;
  platform::CBlockReader file;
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
  const std::size_t blockSize = length < static_cast<std::int64_t>(platform::CBlockReader::kBlockSize)
                                    ? static_cast<std::size_t>(length)
                                    : platform::CBlockReader::kBlockSize;
  if (!file.Allocate(blockSize)) {
    ReportError("90011");
    return false;
  }

  CByteScan scan(length);
  for (;;) {
    const std::string_view block = file.Read(blockSize);
    if (file.Failed()) {
      ReportError("DAT001");
      return false;
    }
    if (!scan.Feed(block.data(), block.size())) break;
    if (block.size() < blockSize) break;
  }
  m_bCrLf = scan.CrLf();
  if (const char* key = scan.Result()) {
    ReportError(key);
    return false;
  }
  return true;
}
