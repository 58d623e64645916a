#pragma once
// checkmod's driver: reads the command line, settles the listing, status
// and flag files, checks the support files, runs the validation and leaves
// the outcome in those files and in its exit code. The steps it shares with
// printmod's batch road are the run sequence's; this file holds checkmod's
// own order and rules.
#include <memory>
#include <string>
#include <vector>

#include "console/validation_engine.h"
#include "driver/kept_files.h"
#include "driver/run_command_line.h"
#include "driver/run_sequence.h"
#include "engine/engine_host.h"

class CConsoleValidator : public CEngineHost, public CRunCommandLine {
 public:
  // The switches, in the order of m_nOptionPos.
  enum Option { kData, kListing, kFlag };

  explicit CConsoleValidator(std::vector<std::string> args);

  // 0 when the run stopped during set-up, 1 when it got past set-up. Lets
  // no exception out: a run that fails on one ends as a failed run.
  int Run();

  void ReadCommandLine() { CRunCommandLine::ReadCommandLine(m_args); }
  std::string GetModuleDir() const override { return m_strProgramDir; }

  bool IsBatch() const override { return false; }
  bool IsLenient() const override { return m_bLenient; }
  std::string_view Series() const override;
  std::string_view FilingYear() const override;
  // checkmod takes only "D" and "C" in presenter field 17.
  std::string_view PresenterMediaCodes() const override { return "DC"; }

  std::unique_ptr<CValidationEngine> m_pEngine;
  const bool m_bLenient = true;

 private:
  int RunSteps();
  int StopRun();

  std::unique_ptr<CKeptFiles> m_pKeptFiles;
  std::unique_ptr<CRunSequence> m_pRun;

  std::vector<std::string> m_args;
};
