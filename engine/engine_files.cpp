/*
 * Inputs and listings are opened here on the platform's files. A listing writes and closes through
 * the file calls given to its maker, while an input is opened by the caller's own block reader.
 * OpenText adds line reading on top of whichever OpenInput the object provides.
 */
#include "engine/engine_files.h"

#include "platform/file_calls.h"
#include "platform/files.h"
#include "platform/text_reader.h"

namespace {

class CListingFile final : public CListingOutput {
 public:
  explicit CListingFile(platform::CFileCalls& calls) : m_file(calls) {}
  bool Open(const std::string& path) { return m_file.OpenToAppend(path); }
  bool Write(std::string_view bytes) override { return m_file.Write(bytes); }
  bool Close() override { return m_file.Close(); }

 private:
  platform::CWriteFile m_file;
};

class CPlatformFiles final : public CEngineFiles {
 public:
  explicit CPlatformFiles(platform::CFileCalls& calls) : m_calls(calls) {}
  bool OpenInput(platform::CBlockReader& file, const std::string& path) const override { return file.Open(path); }
  std::unique_ptr<CListingOutput> OpenListing(const std::string& path) const override {
    auto listing = std::make_unique<CListingFile>(m_calls);
    if (!listing->Open(path)) return nullptr;
    return listing;
  }

 private:
  platform::CFileCalls& m_calls;
};

}  // namespace

bool CEngineFiles::OpenText(platform::CTextReader& reader, const std::string& path, std::size_t blockSize) const {
  // Closed first, as the reader may still hold an earlier file; Start runs only once the new one
  // is open.
  reader.Close();
  return OpenInput(reader.Blocks(), path) && reader.Start(blockSize);
}

const CEngineFiles& CEngineFiles::Platform() {
  // Made at the first call and kept until the program ends, so callers may hold the reference.
  static const CPlatformFiles files(platform::CFileCalls::System());
  return files;
}

std::unique_ptr<CEngineFiles> CEngineFiles::PlatformWith(platform::CFileCalls& calls) {
  return std::make_unique<CPlatformFiles>(calls);
}
