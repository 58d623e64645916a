#pragma once
// Where the engine's named inputs come from and where its listing's bytes
// go. The data file, the code tables and the message file are opened through
// here, and the listing is appended to through here. A program uses the
// platform's files; a test may serve the same names from memory.
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class CBlockReader;
class CFileCalls;
class CTextReader;
}  // namespace platform

// A listing opened to append to.
class CListingOutput {
 public:
  virtual ~CListingOutput() = default;
  // False when the bytes were not all taken.
  virtual bool Write(std::string_view bytes) = 0;
  // False when the close, or a write before it, failed.
  virtual bool Close() = 0;
};

class CEngineFiles {
 public:
  virtual ~CEngineFiles() = default;

  // Opens the named input for reading in blocks; false when there is none
  // to read (missing, or no regular file).
  virtual bool OpenInput(platform::CBlockReader& file, const std::string& path) const = 0;
  // Opens the listing at `path`, which the drivers have created, to append
  // to; null when it cannot be opened.
  virtual std::unique_ptr<CListingOutput> OpenListing(const std::string& path) const = 0;

  // Opens the named input for line reads, `blockSize` bytes at a time; false
  // when it cannot be opened or there is no memory for the buffer, which
  // reader.OutOfMemory() then tells.
  bool OpenText(platform::CTextReader& reader, const std::string& path, std::size_t blockSize) const;

  // The platform's files, as the programs use them.
  static const CEngineFiles& Platform();
  // The platform's files, the listing written and closed through `calls`
  // (a test's failing calls), which must outlive them.
  static std::unique_ptr<CEngineFiles> PlatformWith(platform::CFileCalls& calls);
};
