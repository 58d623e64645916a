#pragma once
// An engine host for unit tests, with settings a test can change.
#include <string>

#include "engine/engine_host.h"

class TestHost : public CEngineHost {
 public:
  explicit TestHost(std::string dir) : m_dir(std::move(dir)) {}
  bool IsBatch() const override { return batch; }
  bool IsLenient() const override { return lenient; }
  std::string GetModuleDir() const override { return m_dir; }
  std::string_view Series() const override { return "735"; }
  std::string_view FilingYear() const override { return "2005"; }
  const CEngineFiles& Files() const override { return files ? *files : CEngineFiles::Platform(); }

  bool batch = false;
  bool lenient = false;
  const CEngineFiles* files = nullptr;  // the platform's unless set

 private:
  std::string m_dir;
};
