#include "console/console_validator.h"

#include "driver/kept_files.h"
#include "driver/run_files.h"
#include "driver/run_sequence.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "resources/checkmod_strings.h"

CConsoleValidator::CConsoleValidator(std::vector<std::string> args)
    : CRunCommandLine("checkmod", "ERF", -1), m_args(std::move(args)) {}

std::string_view CConsoleValidator::Series() const { return checkmod_strings::kSeries; }
std::string_view CConsoleValidator::FilingYear() const { return checkmod_strings::kFilingYear; }

int CConsoleValidator::StopRun() {
  m_pEngine->CloseListing();
  return 0;
}

int CConsoleValidator::Run() {
  using platform::IsSameFile;
  ReadCommandLine();
  m_pEngine = std::make_unique<CValidationEngine>(*this);
  CValidationEngine& engine = *m_pEngine;
  engine.m_bErrors = false;
  const CKeptFiles kept(*this, {kData});
  CRunSequence run(engine, *this, kept);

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
  if (!listing.empty() && run.SettleListing(listing) == CRunSequence::Listing::kLost) return StopRun();

  // The listing is settled. Its status file must be no file the run keeps
  // nor the listing, and a success text of an earlier run must not outlive a
  // run that stops from here on.
  const std::string status = StatusFileName(engine.m_strErrorFile);
  if (kept.IsKept(status) || IsSameFile(status, engine.m_strErrorFile)) {
    engine.ReportError("RESULT1");
    return StopRun();
  }
  platform::DeleteFileQuietly(status);

  // The flag file is created and deleted by the run: it may be none of the
  // other files, whichever name it ends up with.
  auto flagClashes = [&](const std::string& name) {
    return kept.IsKept(name) || IsSameFile(name, listing) || IsSameFile(name, engine.m_strErrorFile) ||
           IsSameFile(name, status);
  };
  if (flagClashes(flag.empty() ? std::string(kDefaultFlagFile) : flag)) {
    engine.ReportError("WIN200");
    return StopRun();
  }

  if (!run.SupportFilesPresent(false)) return StopRun();
  if (!run.WriteFlagFile(flag, flagClashes)) return StopRun();

  if (!engine.m_bErrors) engine.ValidateFile();
  engine.WriteResultFile(!engine.m_bErrors);
  return 1;
}
