/*
 * Serves inputs from strings and collects listings in strings, both found by their exact path.
 * Support files are read from disk once into the input map, and opening an input then hands the
 * stored bytes to the reader. Opening a listing gives an output that appends to the stored string,
 * but only if the listing was created before.
 */
#include "tests/engine/memory_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/block_reader.h"

namespace {

// Refers to the string inside the listing map. An unordered_map keeps references to its elements
// valid when it grows, so creating further listings does not disturb an open output.
class CMemoryListing final : public CListingOutput {
 public:
  explicit CMemoryListing(std::string& bytes) : m_bytes(bytes) {}
  bool Write(std::string_view bytes) override {
    m_bytes.append(bytes);
    return true;
  }
  bool Close() override { return true; }

 private:
  std::string& m_bytes;
};

}  // namespace

bool CMemoryFiles::AddSupportFiles(const std::string& dir) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || !(name.ends_with(".TAB") || name.ends_with(".TXT"))) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) return false;
    m_inputs[dir + name] = std::move(bytes);
  }
  return !error;
}

std::string_view CMemoryFiles::Listing(const std::string& path) const {
  const auto it = m_listings.find(path);
  return it == m_listings.end() ? std::string_view() : std::string_view(it->second);
}

bool CMemoryFiles::OpenInput(platform::CBlockReader& file, const std::string& path) const {
  const auto it = m_inputs.find(path);
  if (it == m_inputs.end()) return false;
  file.OpenBytes(it->second);
  return true;
}

std::unique_ptr<CListingOutput> CMemoryFiles::OpenListing(const std::string& path) const {
  const auto it = m_listings.find(path);
  if (it == m_listings.end()) return nullptr;
  return std::make_unique<CMemoryListing>(it->second);
}
