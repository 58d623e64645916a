#include "console/console_validator.h"

#include <cstdio>
#include <new>

#include "driver/run_files.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "resources/checkmod_strings.h"

namespace {
// The status file of a clean validation.
constexpr std::string_view kSuccessText = "Validaci\xF3n realizada satisfactoriamente";

void WriteStandardErrorLine(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}
}  // namespace

CConsoleValidator::CConsoleValidator(std::vector<std::string> args)
    : CRunCommandLine("checkmod", "ERF", -1), m_args(std::move(args)) {}

std::string_view CConsoleValidator::Series() const { return checkmod_strings::kSeries; }
std::string_view CConsoleValidator::FilingYear() const { return checkmod_strings::kFilingYear; }

int CConsoleValidator::StopRun() {
  m_pRun->CloseListing();
  return 0;
}

int CConsoleValidator::Run() {
  bool outOfMemory = false;
  try {
    return RunSteps();
  } catch (const std::bad_alloc&) {
    outOfMemory = true;
  } catch (...) {
  }
  if (!m_pRun) return 0;
  m_pRun->Abandon(outOfMemory);
  return m_pRun->FlagFileWritten() ? 1 : 0;
}

int CConsoleValidator::RunSteps() {
  using platform::IsSameFile;
  ReadCommandLine();
  m_pEngine = std::make_unique<CValidationEngine>(*this);
  CValidationEngine& engine = *m_pEngine;
  engine.m_bErrors = false;
  m_pKeptFiles = std::make_unique<CKeptFiles>(*this, std::initializer_list<int>{kData});
  const CKeptFiles& kept = *m_pKeptFiles;
  m_pRun = std::make_unique<CRunSequence>(engine, *this, kept, WriteStandardErrorLine);
  CRunSequence& run = *m_pRun;

  if (!run.CreateDefaultListing()) return 0;  // nothing can be reported
  if (!IsPresent(kData)) {
    engine.ReportError("90018");
    return StopRun();
  }
  const std::string data = run.ReadOption(kData);
  const std::string listing = IsPresent(kListing) ? run.ReadListingOption(kListing) : std::string();
  const std::string flag = IsPresent(kFlag) ? run.ReadOption(kFlag) : std::string();
  if (engine.m_bErrors) return StopRun();

  engine.m_strDataFile = data;
  // A named listing that cannot be created falls back to the default one
  // without a report.
  if (!listing.empty() && run.ChooseNamedListing(listing) == CRunSequence::Listing::kLost) return StopRun();

  // The listing is chosen. A success text of an earlier run must not
  // outlive a run that stops from here on.
  const std::string status = StatusFileName(engine.m_strErrorFile);
  if (!run.CheckStatusFile(status)) return StopRun();
  platform::DeleteFileQuietly(status);
  run.SetStatusFile(status);

  // The flag file is created and deleted by the run: it may be none of the
  // other files, whichever name it ends up with.
  auto isNamedListing = [&](const std::string& name) { return IsSameFile(name, listing); };
  const std::string flagFile = flag.empty() ? std::string(kDefaultFlagFile) : flag;
  if (run.IsRunFile(flagFile) || isNamedListing(flagFile)) {
    engine.ReportError("WIN200");
    return StopRun();
  }

  if (!run.SupportFilesPresent(false)) return StopRun();
  if (!run.WriteFlagFile(flag, isNamedListing)) return StopRun();

  if (!engine.m_bErrors) engine.ValidateFile();
  if (!engine.m_bErrors) run.WriteStatusFile(kSuccessText);
  if (!engine.m_bErrors) run.KeepStatusFile();
  run.EndRun();
  return 1;
}
