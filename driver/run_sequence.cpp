/*
 * Carries the listing, the status file and the flag file of a run from set-up to end. Names are
 * compared with the kept files and with one another before use, since creating or deleting a file
 * under a clashing name would destroy the other. The engine holds the current names and the error
 * state, which decides at the end whether the listing or the status file stays. EndRun comes last,
 * directly or through Abandon.
 */
#include "driver/run_sequence.h"

#include "driver/option_values.h"
#include "driver/run_files.h"
#include "platform/ascii.h"
#include "platform/files.h"
#include "platform/paths.h"

CRunSequence::CRunSequence(CFilingEngine& engine, const CRunCommandLine& commandLine, const CKeptFiles& kept,
                           std::function<void(std::string_view)> tellOutsideListing, platform::CFileCalls& calls)
    : m_engine(engine),
      m_commandLine(commandLine),
      m_kept(kept),
      m_tellOutsideListing(std::move(tellOutsideListing)),
      m_calls(calls),
      m_statusFile(calls) {
  platform::InstallSignalCleanup();
}

// A badly quoted value is still returned, so callers must look at m_bErrors before using it.
std::string CRunSequence::ReadOption(int option) {
  std::string value = m_commandLine.OptionValue(option);
  if (!CheckQuotes(value)) m_engine.ReportError("90018");
  return value;
}

std::string CRunSequence::ReadListingOption(int option) {
  std::string value = ReadOption(option);
  // "list.RST" would have "list.RST" as its own status file.
  if (platform::EndsWithNoCase(value, ".RST")) m_engine.ReportError("RESULT0");
  return value;
}

std::string CRunSequence::DefaultListing() const {
  return m_commandLine.m_strProgramDir + std::string(kDefaultListingName);
}

bool CRunSequence::CreateDefaultListing() {
  // Closed before the name changes, so that a loss is told under the old listing's name.
  CloseListing();
  m_engine.m_strErrorFile = DefaultListing();
  return !m_kept.IsKept(m_engine.m_strErrorFile) && platform::CreateEmptyFile(m_engine.m_strErrorFile, m_calls);
}

CRunSequence::Listing CRunSequence::ChooseNamedListing(const std::string& named, bool keepDefault) {
  if (platform::IsSameFile(named, m_engine.m_strDataFile) || m_kept.IsProtected(named)) {
    m_engine.ReportError("WIN182");  // the run goes on, without validation
    return Listing::kDataFile;
  }
  if (keepDefault) return Listing::kDefault;
  CloseListing();
  m_engine.m_strErrorFile = named;
  // Deleted before the named listing is created: if both names mean one file, the other order
  // would remove the new listing.
  platform::DeleteFileQuietly(DefaultListing());
  if (platform::CreateEmptyFile(named, m_calls)) return Listing::kNamed;
  // If "list.txt" cannot be created, an old "list.RST" goes too, so that no earlier success is
  // read as this run's.
  const std::string namedStatus = StatusFileName(named);
  if (!m_kept.IsKept(namedStatus)) platform::DeleteFileQuietly(namedStatus);
  return CreateDefaultListing() ? Listing::kFellBack : Listing::kLost;
}

bool CRunSequence::CheckStatusFile(const std::string& status) {
  if (!m_kept.IsKept(status) && !platform::IsSameFile(status, m_engine.m_strErrorFile)) return true;
  m_engine.ReportError("RESULT1");
  return false;
}

bool CRunSequence::IsRunFile(const std::string& name) const {
  return m_kept.IsKept(name) || platform::IsSameFile(name, m_engine.m_strErrorFile) ||
         platform::IsSameFile(name, m_strStatusFile);
}

// With two files missing, `reportEach` gives two WIN131 reports; without it the first one ends the
// check.
bool CRunSequence::SupportFilesPresent(bool reportEach) {
  bool allPresent = true;
  for (std::string_view name : kSupportFiles) {
    if (platform::CanOpenForReading(m_commandLine.m_strProgramDir + std::string(name))) continue;
    m_engine.ReportError("WIN131");
    allPresent = false;
    if (!reportEach) break;
  }
  return allPresent;
}

bool CRunSequence::WriteFlagFile(const std::string& named, const std::function<bool(const std::string&)>& clashes) {
  // A reference into the engine, so after a fallback EndRun deletes the file really written.
  std::string& flag = m_engine.m_strFlagFile;
  flag = named.empty() ? std::string(kDefaultFlagFile) : named;
  // A flag file that could not be written whole is gone again before the
  // fallback is tried.
  if (WriteFlagFileNamed(flag)) return true;
  flag = std::string(kDefaultFlagFile);
  // `clashes` lets the caller add names that IsRunFile does not know, such as a named listing that
  // was replaced by the default.
  if (IsRunFile(flag) || (clashes && clashes(flag))) {
    m_engine.ReportError("WIN200");
    return false;
  }
  if (!WriteFlagFileNamed(flag)) m_engine.ReportError("ERRBAND");
  return m_bFlagWritten;
}

bool CRunSequence::WriteFlagFileNamed(const std::string& flag) {
  // Known to the signal handler before it exists, so that no signal can
  // leave a caller waiting on it.
  m_flagCleanup.Register(flag);
  m_bFlagWritten = platform::WriteWholeFile(flag, kFlagText, m_calls);
  if (m_bFlagWritten)
    m_flagCleanup.Claim();
  else
    m_flagCleanup.Release();
  return m_bFlagWritten;
}

void CRunSequence::SetStatusFile(std::string status) {
  m_strStatusFile = std::move(status);
  m_statusCleanup.Register(m_strStatusFile);
}

bool CRunSequence::CreateStatusFile() {
  platform::DeleteFileQuietly(m_strStatusFile);
  if (m_statusFile.Create(m_strStatusFile)) return true;
  m_engine.ReportError("RESULT2");
  return false;
}

bool CRunSequence::WriteStatusFile(std::string_view text) {
  if (!m_statusFile.IsOpen()) platform::DeleteFileQuietly(m_strStatusFile);
  bool written = (m_statusFile.IsOpen() || m_statusFile.Create(m_strStatusFile)) && m_statusFile.Write(text);
  // Close stands first so that it runs even when the write failed.
  written = m_statusFile.Close() && written;
  if (written) return true;
  platform::DeleteFileQuietly(m_strStatusFile);
  m_engine.ReportError("RESULT2");
  return false;
}

void CRunSequence::RemoveStatusFile() {
  m_statusFile.Close();
  platform::DeleteFileQuietly(m_strStatusFile);
}

// A listing that lost reports makes the run a failed one, even if validation found nothing.
bool CRunSequence::CloseListing() {
  if (m_engine.CloseListing()) return true;
  m_engine.m_bErrors = true;
  if (m_strLostListing != m_engine.m_strErrorFile) {  // told once
    m_strLostListing = m_engine.m_strErrorFile;
    m_tellOutsideListing(std::string(kListingNotWritten) + m_strLostListing);
  }
  return false;
}

void CRunSequence::EndRun() {
  m_statusFile.Close();
  // Must precede the tests of m_bErrors, which it can set. The flag file goes after the listing
  // and status file are settled, so a caller waiting on it finds the outcome complete.
  CloseListing();
  if (!m_engine.m_bErrors) platform::DeleteFileQuietly(m_engine.m_strErrorFile);
  if (m_engine.m_bErrors && !m_strStatusFile.empty()) platform::DeleteFileQuietly(m_strStatusFile);
  if (m_bFlagWritten) platform::DeleteFileQuietly(m_engine.m_strFlagFile);
  m_flagCleanup.Release();
  m_statusCleanup.Release();
}

void CRunSequence::Abandon(bool outOfMemory) noexcept {
  try {
    m_engine.ReportError(outOfMemory ? "90011" : "ERRINT");
  } catch (...) {
    // Without this, a report that throws could let EndRun take the run for a clean one and delete
    // its listing.
    m_engine.m_bErrors = true;
  }
  try {
    EndRun();
  } catch (...) {
    // Nothing more can be done about the files of the run.
  }
}
