#pragma once
// checkmod's driver: reads the command line, settles the listing, status
// and flag files, checks the support files, runs the validation and leaves
// the outcome in those files and in its exit code.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "console/validation_engine.h"
#include "engine/engine_host.h"

class CConsoleValidator : public CEngineHost {
 public:
  explicit CConsoleValidator(std::vector<std::string> args) : m_args(std::move(args)) {}

  // 0 when the run stopped during set-up, 1 when it got past set-up.
  int Run();

  void ReadCommandLine();
  std::string GetModuleDir() const override { return m_strProgramDir; }

  bool IsBatch() const override { return false; }
  bool IsLenient() const override { return m_bLenient; }
  std::string_view Series() const override;
  std::string_view FilingYear() const override;
  // checkmod takes only "D" and "C" in presenter field 17.
  std::string_view PresenterMediaCodes() const override { return "DC"; }

  std::unique_ptr<CValidationEngine> m_pEngine;
  // Positions of "/E:", "/R:" and "/F:" in m_strCommandLine, -1 when absent.
  std::array<int, 3> m_nOptionPos{-1, -1, -1};
  std::string m_strCommandLine;
  std::string m_strStartDir;
  std::string m_strProgramDir;
  const bool m_bLenient = true;

 private:
  int StopRun();

  std::vector<std::string> m_args;
};

// The one driver of the process.
CConsoleValidator* GetConsoleValidator();
void SetConsoleValidator(CConsoleValidator* validator);
