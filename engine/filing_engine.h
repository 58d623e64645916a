#pragma once
// The validation engine: the state of one program's runs over a filing data
// file, the whole-file validation and the report of every finding to the
// error listing. Both programs carry one; each program's own variants of an
// operation override the virtual ones here.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/code_tables.h"
#include "engine/engine_host.h"
#include "engine/error_listing.h"
#include "engine/held_findings.h"
#include "engine/message_file.h"
#include "engine/table_code_memo.h"
#include "platform/text_reader.h"
#include "platform/work_behind.h"

class CBlockReader;
class CRecordCheckSet;

// What a report belongs to; it decides the header and the indent.
enum ReportMode : int {
  kModeFile = 0,        // the file, the run or the program
  kModeDeclarant = 1,   // a declarant record
  kModeRecipient = 2,   // a recipient record (header names the declarant)
  kModePresenter = 10,  // a presenter record
};

class CFilingEngine {
 public:
  explicit CFilingEngine(const CEngineHost& host);
  virtual ~CFilingEngine();
  CFilingEngine(const CFilingEngine&) = delete;
  CFilingEngine& operator=(const CFilingEngine&) = delete;

  const CEngineHost& Host() const { return m_host; }

  // The code tables of the program directory, read on first use and kept for
  // the life of the engine.
  CCodeTables& CodeTables();
  // True when a line of the code table begins with the value; answers are
  // kept, so that each value is looked up in the tables once.
  bool IsTableCode(std::string_view table, int keyWidth, std::string_view value);

  // Reports one finding: sets m_bErrors, looks the key up in the message file
  // and appends the entry (with the record header once per record) to the
  // listing at m_strErrorFile. The key is used up to its first blank.
  void ReportErrorEx(std::string_view key, int mode, std::string_view nif = {}, std::string_view name = {});
  void ReportError(std::string_view key, int mode = kModeFile) { ReportErrorEx(key, mode); }
  // The same for a key known to hold no blank in its first eight characters.
  // Its usual road, while the record pass's findings stream, only holds the
  // finding for the thread that lays them out: written here, inline, so that
  // the field checks take it without a call.
  void ReportCutKey(std::string_view key, int mode, std::string_view nif, std::string_view name) {
    if (m_bStreamListing && m_stream.Hold(m_nRecord, mode, key, HeldHeader(mode, nif, name))) {
      m_bErrors = true;
      if (m_stream.Size() >= kStreamBlock) HandStream();  // laid out and written on a thread of their own
      return;
    }
    ReportHeldOrWritten(key, mode, nif, name);
  }

  // Runs every pass over m_strDataFile; the outcome is m_bErrors.
  void ValidateFile();
  // The byte scan of the whole file.
  bool CheckDataFile(const std::string& path);
  // The order check, fed the lines of the file in turn: the error key of
  // the line's fault, or nullptr. `previous` is the type of the line before
  // ('\0' for none). OrderEnd gives the fault found after the last line.
  const char* OrderStep(std::string_view record, char previous);
  const char* OrderEnd(char last) const;
  // Sums the recipients that follow a declarant and compares the totals.
  bool CheckDeclarantTotals(std::int64_t declaredCount, std::int64_t declaredAmount, std::int64_t declaredWithholding);

  // Writes out and closes the listing; call before the listing is deleted or
  // replaced and before the program ends. False when the listing did not
  // take every report (a full disk, a failed write or close).
  bool CloseListing() { return m_fileErrors.Close(); }

  // Engine state.
  int m_nRecord = 0;
  bool m_bErrors = false;
  int m_nLastErrRecord = 0;
  std::string m_strDataFile;
  std::string m_strErrorFile;
  std::string m_strFlagFile;
  CTextReader m_fileData;
  int m_nPresenters = 0;
  int m_nDeclarants = 0;
  int m_nRecipients = 0;
  bool m_bCrLf = false;
  std::string m_strModel;
  std::string m_szDeclarantNif;  // columns 9-17 of the recipient being processed

 protected:
  // The count pass's checks of a presenter record (reports with mode 10).
  bool CheckPresenterCounts(std::string_view record);
  // The key CheckPresenterCounts reports, or nullptr.
  const char* PresenterCountsFault(std::string_view record) const;
  // The order check's verdict on a presenter record that follows a record of
  // type `previous` ('\0' for none): its error key, or nullptr. The console
  // program refuses every presenter record here.
  virtual const char* PresenterOrderFault(char previous);
  // Steps of the whole-file run that the print program extends.
  virtual bool CheckCover() { return true; }
  // True when CheckCover checks something and may report.
  virtual bool ChecksCover() const { return false; }

 private:
  // Where the bytes of a report to the listing at `path` go; then the
  // listing writes them out when it has enough.
  std::string& ListingBytes(const std::string& path);
  void ListingBytesAppended();
  // Appends the bytes of a report whose key is cut already: the record
  // header when the record has none yet, then the entry. `width` 0 takes
  // the host's.
  void AppendReport(std::string& out, std::string_view key, int mode, std::string_view nif, std::string_view name,
                    std::size_t width = 0);
  // The same for a report of the record numbered `record`, whose recipient
  // header names `declarantNif` (null for other records), after one of the
  // record `lastErrRecord`, which it sets; touches no other engine state.
  void LayOutReport(std::string& out, std::string_view key, int mode, std::string_view nif, std::string_view name,
                    std::size_t width, int record, const std::string_view* declarantNif, int& lastErrRecord);
  // Lays held findings out into the listing at `path`.
  void LayOutHeld(const CHeldFindings& held, const std::string& path, std::size_t width, int& lastErrRecord);
  // The message file, read on first use.
  void PrepareMessages();
  // The header texts a finding is held with.
  CHeldFindings::Header HeldHeader(int mode, std::string_view nif, std::string_view name) const {
    return {nif, name, mode == kModeRecipient ? std::string_view(m_szDeclarantNif) : std::string_view()};
  }
  // ReportCutKey on every other road: held back, written at once, or a
  // streamed finding that could not be held.
  void ReportHeldOrWritten(std::string_view key, int mode, std::string_view nif, std::string_view name);
  // Hands the streamed findings to the thread that lays them out, started on
  // first use; EndStream waits for it to finish, and ends the streaming.
  void HandStream();
  void EndStream();
  std::size_t ListingWidth() const;
  // Every run reads the message file and the code tables afresh, once.
  void ForgetSupportFiles();
  // Reads the next line of the data file, cut when longer than a record.
  bool ReadRecordLine(std::string& line);
  // When a read of the data file failed: reports "DAT001" and answers true.
  bool ReadFailed();
  // Positions the data file; a failure reports "DAT001" and answers false.
  bool Reposition(std::int64_t offset);
  struct SweepFindings;
  struct DeclarantSums;
  // Reads the file once for every pass and keeps what each found.
  void Sweep(CBlockReader& file, CRecordCheckSet& checkSet, SweepFindings& found);
  // Reports what the sweep found, in pass order, and runs what is left.
  void ReportSweep(CRecordCheckSet& checkSet, SweepFindings& found);
  // True when no pass before the record pass stops the run on the file the
  // sweep read, which is then open to be read again.
  bool NothingStopsBeforeRecords(const SweepFindings& found);
  // The entries of the declarant totals out of line, as their reports lay
  // them out.
  std::string TotalsEntries(const SweepFindings& found);
  // Ends the writing of the record pass's findings at once: they stay in
  // the listing, or it is cut back to where it stood before them.
  void SettleListing(bool keep);
  // Reports the held findings of the record pass.
  void ReportHeld();
  bool CountPass();

  const CEngineHost& m_host;
  // What the layout thread writes while the record pass's findings stream
  // sits on cache lines of its own: shared with what the run's own thread
  // writes, each line would move between the processors at every finding.
  alignas(platform::kCacheLine) CErrorListing m_fileErrors;
  std::unique_ptr<CMessageFile> m_pMessages;
  CListingEntryMemo m_entries;     // the entries of m_pMessages' texts
  int m_nStreamLastErrRecord = 0;  // the layout thread's m_nLastErrRecord
  bool m_bStreamFailed = false;    // the layout thread could not lay a block out
  alignas(platform::kCacheLine) std::unique_ptr<CCodeTables> m_pCodeTables;
  std::unique_ptr<CTableCodeMemo> m_pTableCodes;
  std::string m_listingBuffer;  // the bytes of reports that the listing does not take
  // While set, reports are held in m_held instead of being written;
  // m_bHeldLost tells that one could not be held.
  bool m_bHoldListing = false;
  bool m_bHeldLost = false;
  CHeldFindings m_held;
  // The size of the listing before the record pass's findings were written
  // as they were found, while it is not yet known that no pass before stops
  // the run: the listing is cut back to it if one does. -1 while they are
  // not written so.
  std::int64_t m_nListingMark = -1;
  // While set (with m_bWriteAtOnce), the record pass's reports are held in
  // blocks of m_stream, laid out and written by m_layoutBehind; only that
  // thread touches the listing and the message texts until EndStream.
  bool m_bStreamListing = false;
  static constexpr std::size_t kStreamBlock = 1 << 16;
  CHeldFindings m_stream;
  std::unique_ptr<platform::CWorkBehind<CHeldFindings>> m_layoutBehind;
  // Cleared when the sweep finds what stops the run before the record pass,
  // or reads the file again: its findings are then no longer written.
  bool m_bWriteAtOnce = false;
};
