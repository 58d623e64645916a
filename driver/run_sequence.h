#pragma once
// The steps that checkmod's driver and printmod's batch road share, in the
// order in which both take them: the option values, the choice of the error
// listing, the status file and its clashes, the support-file check, the flag
// file and its clashes and the end of the run. Each program's driver strings
// these steps together with the steps that are its own (printmod's full
// listing path and the clashes with its cover file and barcode source).
// Every file the sequence writes (the listing's creation, the status file,
// the flag file) is written through one set of system calls.
#include <functional>
#include <string>
#include <string_view>

#include "driver/kept_files.h"
#include "driver/run_command_line.h"
#include "engine/filing_engine.h"
#include "platform/file_calls.h"
#include "platform/files.h"
#include "platform/signal_cleanup.h"

class CRunSequence {
 public:
  // `tellOutsideListing` puts one line where the caller finds it when the
  // listing itself cannot take a report (standard error). From here on
  // SIGTERM, SIGINT and SIGHUP end the run as a failed one: the flag file
  // and a status file not yet written whole go, the listing stays. The
  // files of the run are written through `calls`.
  CRunSequence(CFilingEngine& engine, const CRunCommandLine& commandLine, const CKeptFiles& kept,
               std::function<void(std::string_view)> tellOutsideListing,
               platform::CFileCalls& calls = platform::CFileCalls::System());

  // The value of a switch, cut and unquoted; bad quoting reports "90018".
  std::string ReadOption(int option);
  // The listing's value: also "RESULT0" when it ends in ".RST", after a
  // "90018" for the same value.
  std::string ReadListingOption(int option);

  // The program directory's "ERRORES.TXT".
  std::string DefaultListing() const;
  // Makes the default listing the engine's listing and creates it empty.
  // False when it cannot be created; a kept file of that name counts as one
  // that cannot be.
  bool CreateDefaultListing();

  enum class Listing {
    kDataFile,  // the data file or a protected file: "WIN182" reported, the default listing stays
    kDefault,   // the caller keeps the default listing (a clash it reports itself)
    kNamed,     // the named listing is the engine's listing
    kFellBack,  // it could not be created: the default listing, created anew
    kLost,      // neither could be created
  };
  // The listing named by "/R:". `keepDefault` leaves the default listing in
  // place for a name the caller refuses later. A named listing that cannot
  // be created takes its status file with it, so that no success of an
  // earlier run stands beside the name the caller gave.
  Listing ChooseNamedListing(const std::string& named, bool keepDefault = false);

  // "RESULT1" when `status`, the status file beside the listing, is a file
  // the run keeps or the listing itself; true when it may be the run's.
  bool CheckStatusFile(const std::string& status);
  // True when `name` is a file the flag file must not be: one the run keeps,
  // the listing or the status file.
  bool IsRunFile(const std::string& name) const;

  // Opens each support file for reading. "WIN131" for the first that cannot
  // be opened, or with `reportEach` for every one; true when all can.
  bool SupportFilesPresent(bool reportEach);

  // Writes the flag file (the named one, or "FLAG.TXT" when none is named or
  // it cannot be written) and sets the engine's m_strFlagFile. `clashes`
  // tells the files of the run that the "FLAG.TXT" fallback must not be
  // ("WIN200") besides the run's own files (IsRunFile). "ERRBAND" when
  // neither name can be written. True when the flag file is written.
  bool WriteFlagFile(const std::string& named, const std::function<bool(const std::string&)>& clashes = {});
  bool FlagFileWritten() const { return m_bFlagWritten; }

  // The status file of the run, once the run may delete it: from then on
  // every end that is not a success removes it.
  void SetStatusFile(std::string status);
  // Deletes the status file of an earlier run and creates the run's anew,
  // empty and open for its text. "RESULT2" when it cannot be created.
  bool CreateStatusFile();
  // Writes the text into the status file (the one CreateStatusFile opened,
  // or one created anew now) and closes it. "RESULT2" when it cannot be
  // written whole; it is then deleted.
  bool WriteStatusFile(std::string_view text);
  // Closes the status file and deletes it: the end of a run that stopped.
  void RemoveStatusFile();
  // The status file is written whole: a signal from now on leaves it.
  void KeepStatusFile() { m_statusCleanup.Release(); }

  // Closes the listing. A listing that did not take every report fails the
  // run: the error flag is set and one line outside the listing names it.
  // True when the listing holds every report.
  bool CloseListing();

  // The end of a run that got past the flag file: the status file is
  // closed, the listing is deleted when nothing was reported and kept
  // otherwise, the status file goes unless the run succeeded, the flag file
  // always goes.
  void EndRun();

  // A failure the run cannot handle (an exception): reported when the
  // listing can take it ("90011" when memory ran out), and the run ends as
  // one that failed: no status file, no flag file, the listing kept.
  void Abandon(bool outOfMemory) noexcept;

 private:
  bool WriteFlagFileNamed(const std::string& flag);

  CFilingEngine& m_engine;
  const CRunCommandLine& m_commandLine;
  const CKeptFiles& m_kept;
  std::function<void(std::string_view)> m_tellOutsideListing;
  platform::CFileCalls& m_calls;
  std::string m_strStatusFile;
  platform::CWriteFile m_statusFile;
  std::string m_strLostListing;  // the listing already told to be incomplete
  bool m_bFlagWritten = false;
  // The names a signal removes while the run works.
  platform::CCleanupEntry m_flagCleanup;
  platform::CCleanupEntry m_statusCleanup;
};
