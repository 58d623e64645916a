#pragma once
// The validation engine: the state of one program's runs over a filing data
// file, the whole-file validation and the report of every finding to the
// error listing. Both programs carry one; each program's own variants of an
// operation override the virtual ones here.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/model/code_tables.h"
#include "engine/engine_host.h"
#include "engine/report/finding_sink.h"
#include "engine/report/held_findings.h"
#include "engine/report/listing_writer.h"
#include "platform/text_reader.h"

namespace platform {
class CBlockReader;
}
class CRecordCheckSet;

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
  // True when a line of the code table begins with the value.
  bool IsTableCode(std::string_view table, int keyWidth, std::string_view value);

  // Reports one finding: sets m_bErrors and passes the finding, with the
  // record number and header texts, to where findings go now: laid out into
  // the listing at m_strErrorFile (the record header once per record, the
  // entry with its text from the message file), or held back while the
  // passes before the record pass are not yet known. The key is used up to
  // its first blank.
  void ReportErrorEx(std::string_view key, int mode, std::string_view nif = {}, std::string_view name = {});
  void ReportError(std::string_view key, int mode = kModeFile) { ReportErrorEx(key, mode); }
  // The same for a key known to hold no blank in its first eight characters.
  void ReportCutKey(std::string_view key, int mode, std::string_view nif, std::string_view name) {
    m_bErrors = true;
    m_pFindings->Take({m_nRecord, mode, key, nif, name,
                       mode == kModeRecipient ? std::string_view(m_szDeclarantNif) : std::string_view()});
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
  bool CloseListing() { return m_listing.Close(); }

  // Engine state.
  int m_nRecord = 0;
  bool m_bErrors = false;
  int m_nLastErrRecord = 0;
  std::string m_strDataFile;
  std::string m_strErrorFile;
  std::string m_strFlagFile;
  platform::CTextReader m_fileData;
  int m_nPresenters = 0;
  int m_nDeclarants = 0;
  int m_nRecipients = 0;
  bool m_bCrLf = false;
  std::string m_strModel;
  std::string m_szDeclarantNif;  // columns 9-17 of the recipient being processed

 protected:
  // The count pass's checks of a presenter record (reports with mode 10).
  bool CheckPresenterCounts(std::string_view record);
  // The order check's verdict on a presenter record that follows a record of
  // type `previous` ('\0' for none): its error key, or nullptr. The console
  // program refuses every presenter record here.
  virtual const char* PresenterOrderFault(char previous);
  // Steps of the whole-file run that the print program extends.
  virtual bool CheckCover() { return true; }

 private:
  // Every run reads the message file and the code tables afresh, once.
  void ForgetSupportFiles();
  // Reads the next line of the data file, cut when longer than a record.
  bool ReadRecordLine(std::string& line);
  // When a read of the data file failed: reports "DAT001" and answers true.
  bool ReadFailed();
  // Positions the data file; a failure reports "DAT001" and answers false.
  bool Reposition(std::int64_t offset);
  // ValidateFile once the data file is open.
  void ValidateOpenFile();
  struct SweepFindings;
  // Reads the file once for every pass and keeps what each found, the
  // record pass's findings held back. The record pass's check set is made
  // when the pass reaches its first record: a run that stops before has no
  // use for it.
  void Sweep(platform::CBlockReader& file, std::optional<CRecordCheckSet>& checkSet, SweepFindings& found);
  // Reports what the sweep found, in pass order, and runs what is left.
  void ReportSweep(std::optional<CRecordCheckSet>& checkSet, SweepFindings& found);
  // Reports the totals out of line of the declarant record numbered `record`.
  void ReportTotals(int record, unsigned faults);
  // The count pass read again, for a file with more declarants whose totals
  // are out of line than are held: reports their totals. False when the
  // file could not be read.
  bool ReportTotalsAgain();

  const CEngineHost& m_host;
  CListingWriter m_listing{m_host, m_strErrorFile, m_nLastErrRecord};
  CHeldFindings m_held;
  // Where findings go: m_listing, or m_held while the sweep holds them back.
  CFindingSink* m_pFindings = &m_listing;
  std::unique_ptr<CCodeTables> m_pCodeTables;
};
