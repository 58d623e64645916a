#pragma once
// The engine's files served from memory, for runs that touch no disk: named
// inputs are strings, and each listing is a string that a run appends to.
// A host wrapper gives any road's settings these files.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/engine_host.h"

class CMemoryFiles final : public CEngineFiles {
 public:
  // Serves the bytes under the name, in place of what was served there; no
  // reader may have the name open.
  void SetInput(const std::string& path, std::string_view bytes) { m_inputs[path].assign(bytes); }
  // Serves the support files of the directory (its name ending in "/"): the
  // code tables and the message file, each a regular file whose name ends in
  // ".TAB" or ".TXT", under its path, read from disk once, here; false when
  // one cannot be read.
  bool AddSupportFiles(const std::string& dir);
  // An empty listing at the name, as the drivers create one before a run.
  void CreateListing(const std::string& path) { m_listings[path].clear(); }
  // What the listing at the name holds; empty when there is none.
  std::string_view Listing(const std::string& path) const;

  bool OpenInput(platform::CBlockReader& file, const std::string& path) const override;
  std::unique_ptr<CListingOutput> OpenListing(const std::string& path) const override;

 private:
  std::unordered_map<std::string, std::string> m_inputs;
  // Written through the outputs the const opening hands out.
  mutable std::unordered_map<std::string, std::string> m_listings;
};

// The settings of `road`, with the files of `files`.
class CMemoryHost final : public CEngineHost {
 public:
  CMemoryHost(const CEngineHost& road, const CMemoryFiles& files) : m_road(road), m_files(files) {}
  bool IsBatch() const override { return m_road.IsBatch(); }
  bool IsLenient() const override { return m_road.IsLenient(); }
  std::string GetModuleDir() const override { return m_road.GetModuleDir(); }
  std::string_view Series() const override { return m_road.Series(); }
  std::string_view FilingYear() const override { return m_road.FilingYear(); }
  std::string_view PresenterMediaCodes() const override { return m_road.PresenterMediaCodes(); }
  const CEngineFiles& Files() const override { return m_files; }

 private:
  const CEngineHost& m_road;
  const CMemoryFiles& m_files;
};
