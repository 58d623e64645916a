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

// The option values of one run and its stop flag: a group of checks that
// reports "RESULT2", "WIN200" or "WIN131" sets it, and the road stops once
// the group is done.
struct CQelApp::BatchRun {
  std::string data, listing, printer, copy, flag, cover;
  std::string flagFile;  // the flag file's name before any fallback
  std::string status;
  bool stop = false;
};

namespace {

// "WIN200" when both names are one file; the stop flag is then set.
bool Clash(CPrintVw& view, bool& stop, const std::string& a, const std::string& b) {
  if (!platform::IsSameFile(a, b)) return false;
  view.ReportError("WIN200");
  stop = true;
  return true;
}

}  // namespace

bool CQelApp::RunBatchRoad() {
  HideApplication();
  m_bBatch = true;
  CRunSequence& run = *m_pRun;
  BatchRun road;
  if (!ReadBatchOptions(road) || !ChooseBatchListing(road) || !SettleBatchStatusFile(road)) return StopBatchRoad();
  CheckBatchNameClashes(road);
  m_pPrintView->m_strPrinterName = road.printer;
  if (road.stop || !run.SupportFilesPresent(true) || !run.WriteFlagFile(road.flagFile)) {
    run.RemoveStatusFile();
    return StopBatchRoad();
  }
  if (!m_pPrintView->m_bErrors) m_pPrintView->ValidateFile();
  if (!m_pPrintView->m_bErrors) PrintCleanFiling();
  run.EndRun();
  CloseMainWindow();
  return true;
}

bool CQelApp::StopBatchRoad() {
  CloseMainWindow();
  return false;
}

bool CQelApp::ReadBatchOptions(BatchRun& road) {
  // Every present option is read and checked, so that one run reports all
  // its faults; "/E:" is read even when absent.
  CPrintVw& view = *m_pPrintView;
  CRunSequence& run = *m_pRun;
  auto read = [&](Option option) {
    return IsPresent(option) || option == kData ? run.ReadOption(option) : std::string();
  };
  road.data = read(kData);
  road.listing = IsPresent(kListing) ? run.ReadListingOption(kListing) : std::string();
  road.printer = read(kPrinter);
  if (IsPresent(kCopy)) {
    road.copy = platform::AsciiUpper(read(kCopy));
    if (road.copy != "S" && road.copy != "N") view.ReportError("90018");
  }
  road.flag = read(kFlag);
  read(kMode);  // its quoting is checked; the value has no further use
  road.cover = read(kCover);
  if (view.m_bErrors) return false;

  view.m_strDataFile = road.data;
  view.m_strCoverFile = road.cover;
  view.m_strExtraCopy.assign(1, road.copy == "S" ? 'S' : 'N');
  road.flagFile = road.flag.empty() ? std::string(kDefaultFlagFile) : road.flag;
  return true;
}

bool CQelApp::ChooseBatchListing(const BatchRun& road) {
  // Until here every report went to the default listing. A listing named
  // like the cover file or the barcode source (which the exit deletes) is a
  // clash below.
  if (road.listing.empty()) return true;
  const bool clashes = platform::IsSameFile(road.listing, road.cover) ||
                       platform::IsSameFile(road.listing, std::string(CPrintVw::kBarcodeSourceFile));
  const CRunSequence::Listing chosen = m_pRun->ChooseNamedListing(road.listing, clashes);
  if (chosen == CRunSequence::Listing::kFellBack || chosen == CRunSequence::Listing::kLost)
    ShowMessageBox(printmod_strings::kListingFallsBack);
  if (chosen != CRunSequence::Listing::kLost) return true;
  ShowMessageBox(MessageWithName(printmod_strings::kListingAborts, m_pPrintView->m_strErrorFile));
  return false;
}

bool CQelApp::SettleBatchStatusFile(BatchRun& road) {
  // The status file beside the listing's full path.
  CPrintVw& view = *m_pPrintView;
  CRunSequence& run = *m_pRun;
  auto listingPath = platform::FullPath(view.m_strErrorFile);
  if (!listingPath || listingPath->size() > platform::kMaxFullPath) {
    view.ReportError("RESULT1");
    return false;
  }
  if (platform::EndsWithNoCase(*listingPath, ".RST")) {
    view.ReportError("RESULT0");
    return false;
  }
  road.status = StatusFileName(*listingPath);
  if (!run.CheckStatusFile(road.status)) return false;
  if (platform::IsSameFile(road.flagFile, road.status)) {
    // The old status file is no input of the run: it goes, so that it cannot
    // be read as this run's success.
    view.ReportError("RESULT1");
    platform::DeleteFileQuietly(road.status);
    return false;
  }
  // From here on every end but a success removes the status file, so that
  // no status of an earlier run outlives this one.
  run.SetStatusFile(road.status);
  if (!run.CreateStatusFile()) road.stop = true;
  return true;
}

void CQelApp::CheckBatchNameClashes(BatchRun& road) {
  CPrintVw& view = *m_pPrintView;
  auto clash = [&](const std::string& a, const std::string& b) { return Clash(view, road.stop, a, b); };
  if (!road.cover.empty()) {
    clash(road.cover, road.data);
    if (!road.listing.empty()) {
      clash(road.cover, road.listing);
      clash(road.data, road.listing);
    }
  }
  // The barcode source of a clean run is written, and at the exit deleted,
  // in the current directory.
  const std::string barcodeSource(CPrintVw::kBarcodeSourceFile);
  clash(road.data, barcodeSource);
  clash(road.cover, barcodeSource);
  clash(road.listing, barcodeSource);
  clash(road.cover, road.flagFile) || clash(road.listing, road.flagFile) || clash(view.m_strErrorFile, road.flagFile) ||
      clash(road.data, road.flagFile);
  if (!road.stop && m_pKeptFiles->IsProtected(road.flagFile)) {
    view.ReportError("WIN200");
    road.stop = true;
  }
}

void CQelApp::PrintCleanFiling() {
  CPrintVw& view = *m_pPrintView;
  {
    // The barcode source holds the whole filing: a signal removes it too,
    // but only the file this run wrote, never one of another run that
    // stood at the name before (signals wait until it is known).
    platform::CHeldSignals held;
    const std::string barcodeSource(CPrintVw::kBarcodeSourceFile);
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
  if (!view.m_bErrors) {
    if (id.size() != declaration_id::kIdLength)
      view.ReportError("RESULT2");
    else
      m_pRun->WriteStatusFile(id);
  }
  if (!view.m_bErrors) m_pRun->KeepStatusFile();
}
