#include "console/console_validator.h"

#include "app/command_line/option_values.h"
#include "engine/run_files.h"
#include "platform/ascii.h"
#include "platform/command_line.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "resources/checkmod_strings.h"

namespace {

enum Option { kData, kListing, kFlag };
constexpr std::array<const char*, 3> kSwitches = {"/E:", "/R:", "/F:"};

CConsoleValidator* g_pConsoleValidator = nullptr;

}  // namespace

CConsoleValidator* GetConsoleValidator() { return g_pConsoleValidator; }
void SetConsoleValidator(CConsoleValidator* validator) { g_pConsoleValidator = validator; }

std::string_view CConsoleValidator::Series() const { return checkmod_strings::kSeries; }
std::string_view CConsoleValidator::FilingYear() const { return checkmod_strings::kFilingYear; }

void CConsoleValidator::ReadCommandLine() {
  auto cwd = platform::CurrentDirectory();
  if (!cwd) return;  // every switch stays absent
  m_strStartDir = *cwd;
  m_strCommandLine = platform::TrimWhite(platform::BuildCommandLine("checkmod", m_args, "ERF"));
  m_strProgramDir = platform::ProgramDirectory("checkmod");
  for (std::size_t i = 0; i < kSwitches.size(); ++i)
    m_nOptionPos[i] = platform::FindSwitch(m_strCommandLine, kSwitches[i]);
}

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

  auto optionValue = [this](Option o, bool& quotesOk) {
    std::string value = GetOptionValue(m_strCommandLine, m_nOptionPos[o]);
    quotesOk = CheckQuotes(value);
    return value;
  };

  // The data file must survive every run: when it is the default listing
  // itself, nothing may be created.
  const std::string defaultListing = m_strProgramDir + std::string(kDefaultListingName);
  if (m_nOptionPos[kData] >= 0) {
    bool quotesOk = false;
    std::string data = optionValue(kData, quotesOk);
    if (quotesOk && IsSameFile(data, defaultListing)) return 0;
  }
  engine.m_strErrorFile = defaultListing;
  if (!platform::CreateEmptyFile(defaultListing)) return 0;

  if (m_nOptionPos[kData] < 0) {
    engine.ReportError("90018");
    return StopRun();
  }

  bool quotesOk = false;
  const std::string data = optionValue(kData, quotesOk);
  if (!quotesOk) engine.ReportError("90018");
  std::string listing, flag;
  if (m_nOptionPos[kListing] >= 0) {
    listing = optionValue(kListing, quotesOk);
    if (!quotesOk) engine.ReportError("90018");
    if (platform::EndsWithNoCase(listing, ".RST")) engine.ReportError("RESULT0");
  }
  if (m_nOptionPos[kFlag] >= 0) {
    flag = optionValue(kFlag, quotesOk);
    if (!quotesOk) engine.ReportError("90018");
  }
  if (engine.m_bErrors) return StopRun();

  engine.m_strDataFile = data;
  if (!listing.empty()) {
    if (IsSameFile(listing, data)) {
      engine.ReportError("WIN182");  // the run goes on, without validation
    } else {
      engine.CloseListing();
      engine.m_strErrorFile = listing;
      platform::DeleteFileQuietly(defaultListing);
      if (!platform::CreateEmptyFile(listing)) {
        engine.m_strErrorFile = defaultListing;
        if (!platform::CreateEmptyFile(defaultListing)) return StopRun();
      }
    }
  }

  // The listing is settled. Its status file must be neither the data file nor
  // the listing, and a success text of an earlier run must not outlive a run
  // that stops from here on.
  const std::string status = StatusFileName(engine.m_strErrorFile);
  if (IsSameFile(status, data) || IsSameFile(status, engine.m_strErrorFile)) {
    engine.ReportError("RESULT1");
    return StopRun();
  }
  platform::DeleteFileQuietly(status);

  // The flag file is created and deleted by the run: it may be none of the
  // other files, whichever name it ends up with.
  auto flagClashes = [&](const std::string& name) {
    return IsSameFile(name, data) || IsSameFile(name, listing) || IsSameFile(name, engine.m_strErrorFile) ||
           IsSameFile(name, status);
  };
  engine.m_strFlagFile = flag.empty() ? std::string(kDefaultFlagFile) : flag;
  if (flagClashes(engine.m_strFlagFile)) {
    engine.ReportError("WIN200");
    return StopRun();
  }

  if (CountMissingSupportFiles(m_strProgramDir) > 0) {
    engine.ReportError("WIN131");
    return StopRun();
  }

  if (const char* fault = WriteFlagFile(engine.m_strFlagFile, flagClashes)) {
    engine.ReportError(fault);
    return StopRun();
  }

  if (!engine.m_bErrors) engine.ValidateFile();
  engine.WriteResultFile(!engine.m_bErrors);
  engine.CloseListing();
  return 1;
}
