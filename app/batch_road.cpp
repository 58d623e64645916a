// The command-line road: option values, the error listing, the status file,
// the name clashes, the support files and the flag file, then the validation
// and, for a clean filing, the barcode source and the print job. The caller
// learns the outcome from the listing, the status file and the flag file.
//
// No file that the road writes or deletes may be the data file, the cover
// file, the barcode source or a file beside the program; every such pair is
// tested before the file is touched.
#include <string>

#include "app/message_box.h"
#include "app/qel_app.h"
#include "driver/run_files.h"
#include "driver/run_sequence.h"
#include "platform/ascii.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/signal_cleanup.h"
#include "print/barcode/barcode_source.h"
#include "print/barcode/declaration_id.h"
#include "print/print_view.h"
#include "resources/printmod_strings.h"

bool CQelApp::RunBatchRoad() {
  using platform::DeleteFileQuietly;
  using platform::IsSameFile;

  HideApplication();
  m_bBatch = true;
  CPrintVw& view = *m_pPrintView;
  auto stop = [this] {
    CloseMainWindow();
    return false;
  };

  // Every present option is read and checked, so that one run reports all
  // its faults; "/E:" is read even when absent.
  CRunSequence& run = *m_pRun;
  auto read = [&](Option option) {
    return IsPresent(option) || option == kData ? run.ReadOption(option) : std::string();
  };
  const std::string data = read(kData);
  const std::string listing = IsPresent(kListing) ? run.ReadListingOption(kListing) : std::string();
  const std::string printer = read(kPrinter);
  std::string copy;
  if (IsPresent(kCopy)) {
    copy = platform::AsciiUpper(read(kCopy));
    if (copy != "S" && copy != "N") view.ReportError("90018");
  }
  const std::string flag = read(kFlag);
  read(kMode);  // its quoting is checked; the value has no further use
  const std::string cover = read(kCover);
  if (view.m_bErrors) return stop();

  view.m_strDataFile = data;
  view.m_strCoverFile = cover;
  view.m_strExtraCopy.assign(1, copy == "S" ? 'S' : 'N');

  // The error listing. Until here every report went to the default one. A
  // listing named like the cover file or the barcode source (which the exit
  // deletes) is a clash below.
  const std::string barcodeSource(CPrintVw::kBarcodeSourceFile);
  if (!listing.empty()) {
    const bool clashes = IsSameFile(listing, cover) || IsSameFile(listing, barcodeSource);
    const CRunSequence::Listing settled = run.SettleListing(listing, clashes);
    if (settled == CRunSequence::Listing::kFellBack || settled == CRunSequence::Listing::kLost)
      ShowMessageBox(printmod_strings::kListingFallsBack);
    if (settled == CRunSequence::Listing::kLost) {
      ShowMessageBox(MessageWithName(printmod_strings::kListingAborts, view.m_strErrorFile));
      return stop();
    }
  }

  // The status file beside the listing, and the flag file's name as it stands
  // before any fallback.
  auto listingPath = platform::FullPath(view.m_strErrorFile);
  if (!listingPath || listingPath->size() > platform::kMaxFullPath) {
    view.ReportError("RESULT1");
    return stop();
  }
  if (platform::EndsWithNoCase(*listingPath, ".RST")) {
    view.ReportError("RESULT0");
    return stop();
  }
  const std::string status = StatusFileName(*listingPath);
  const std::string flagFile = flag.empty() ? std::string(kDefaultFlagFile) : flag;
  if (m_pKeptFiles->IsKept(status) || IsSameFile(view.m_strErrorFile, status)) {
    view.ReportError("RESULT1");
    return stop();
  }
  if (IsSameFile(flagFile, status)) {
    // The old status file is no input of the run: it goes, so that it cannot
    // be read as this run's success.
    view.ReportError("RESULT1");
    DeleteFileQuietly(status);
    return stop();
  }
  // From here on every end but a success removes the status file, so that
  // no status of an earlier run outlives this one.
  run.SetStatusFile(status);
  platform::CWriteFile statusFile;
  auto stopAndRemoveStatus = [&] {
    statusFile.Close();
    DeleteFileQuietly(status);
    return stop();
  };
  DeleteFileQuietly(status);
  bool mustStop = false;
  if (!statusFile.Create(status)) {
    view.ReportError("RESULT2");
    mustStop = true;
  }

  // Name clashes.
  auto clash = [&](const std::string& a, const std::string& b) {
    if (!IsSameFile(a, b)) return false;
    view.ReportError("WIN200");
    mustStop = true;
    return true;
  };
  if (!cover.empty()) {
    clash(cover, data);
    if (!listing.empty()) {
      clash(cover, listing);
      clash(data, listing);
    }
  }
  // The barcode source of a clean run is written, and at the exit deleted,
  // in the current directory.
  clash(data, barcodeSource);
  clash(cover, barcodeSource);
  clash(listing, barcodeSource);
  clash(cover, flagFile) || clash(listing, flagFile) || clash(view.m_strErrorFile, flagFile) ||
      clash(data, flagFile);
  if (!mustStop && m_pKeptFiles->IsProtected(flagFile)) {
    view.ReportError("WIN200");
    mustStop = true;
  }
  if (mustStop) return stopAndRemoveStatus();

  view.m_strPrinterName = printer;

  if (!run.SupportFilesPresent(true)) return stopAndRemoveStatus();

  auto fallbackClashes = [&](const std::string& name) {
    return IsSameFile(name, view.m_strErrorFile) || IsSameFile(name, status);
  };
  if (!run.WriteFlagFile(flagFile, fallbackClashes)) return stopAndRemoveStatus();

  if (!view.m_bErrors) view.ValidateFile();
  if (!view.m_bErrors) {
    {
      // The barcode source holds the whole filing: a signal removes it too,
      // but only the file this run wrote, never one of another run that
      // stood at the name before (signals wait until it is known).
      platform::CHeldSignals held;
      m_barcodeSourceCleanup.Register(barcodeSource);
      view.WritePdfDataFile();
      const platform::CHeldFile& made = barcode_source::MadeSourceFile();
      if (made.IsHeld())
        m_barcodeSourceCleanup.Claim(made.Device(), made.Inode());
      else
        m_barcodeSourceCleanup.Release();
    }
    // Nothing prints from a barcode source that was not written whole, and
    // only a printed filing gets its declaration id into the status file:
    // after any failure the status file goes at the end of the run.
    if (!view.m_bErrors) view.PrintFiling();
    const std::string& id = view.Job().m_state.m_szDeclarationId;
    if (!view.m_bErrors && (id.size() != declaration_id::kIdLength || !statusFile.Write(id) || !statusFile.Close()))
      view.ReportError("RESULT2");
    if (!view.m_bErrors) run.KeepStatusFile();
  }
  statusFile.Close();
  run.EndRun();
  CloseMainWindow();
  return true;
}
