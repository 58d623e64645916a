// The whole-file validation run. Its passes (the record length, the byte
// scan, the order and counts, the declarant totals and the recipient-to-
// declarant match, then every record through the record-checker set) share
// one read of the data file: each pass follows the lines as its own read
// would, and what each finds is reported in pass order, so that every
// finding, its record number and the point where the run stops are those of
// passes run one after the other. The record pass's findings are held back
// during that read, up to a bound past which the record pass reads the rest
// of the file again once the passes before are known: the listing is
// written once, front to back. The data file stays open from the start of
// the run to its end, and is only read.
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/passes/byte_scan.h"
#include "engine/text/check_util.h"
#include "engine/passes/count_pass.h"
#include "engine/filing_engine.h"
#include "engine/checks/record_check_set.h"
#include "engine/model/record_layout.h"
#include "engine/passes/whole_file_fields.h"
#include "platform/block_reader.h"

namespace {

using namespace record_fields;
using namespace whole_file;

// The record pass's check set, made on its first use.
CRecordCheckSet& ChecksOf(std::optional<CRecordCheckSet>& checkSet, CFilingEngine& engine) {
  if (!checkSet) checkSet.emplace(engine);
  return *checkSet;
}

// Bytes of findings held back for the record pass until the passes before it
// are known to pass; past this the record pass reads the rest again.
constexpr std::size_t kHeldFindingBytes = 1 << 20;
// Declarants whose totals are held back until the order check is known to
// pass; past this the count pass reads the file again.
constexpr std::size_t kHeldTotals = 1 << 16;

}  // namespace

bool CFilingEngine::ReadRecordLine(std::string& line) {
  // No record is longer: a longer line is cut, and the length pass refuses it.
  return m_fileData.ReadLine(line, kRecordLength);
}

bool CFilingEngine::ReadFailed() {
  if (!m_fileData.Failed()) return false;
  ReportError("DAT001");
  return true;
}

bool CFilingEngine::Reposition(std::int64_t offset) {
  if (m_fileData.Seek(offset)) return true;
  ReportError("DAT001");
  return false;
}

// What one read of the file found for each pass.
struct CFilingEngine::SweepFindings {
  bool readFailed = false;
  bool empty = false;
  bool lengthFault = false;
  const char* byteScanKey = nullptr;
  bool crLf = false;
  // The order check.
  const char* orderKey = nullptr;
  // The count pass, and the declarants whose totals it found out of line.
  int lines = 0;
  struct Totals {
    int record;       // the declarant's record number
    unsigned faults;  // bits of CDeclarantSums::kKeys
  };
  std::vector<Totals> totals;
  bool totalsOverflow = false;
  CCountPass count{[this](int record, unsigned faults) {
    if (totals.size() < kHeldTotals)
      totals.push_back({record, faults});
    else
      totalsOverflow = true;
  }};
  // The record pass: where it stopped holding its findings back.
  int recordsHeld = 0;
  std::string heldDeclarantNif;   // of the last recipient checked while holding
  std::int64_t resumeOffset = 0;  // -1 when it checked every record
  // What the run leaves in the engine when it stops before a pass that
  // would have changed it.
  bool orderRan = false;
  int presenters = 0, declarants = 0, recipients = 0;
  std::string model, declarantNif;
};

void CFilingEngine::ValidateFile() {
  m_nRecord = 0;
  m_nLastErrRecord = 0;
  m_fileData.Close();
  ForgetSupportFiles();

  // Open to the end of the run: every pass reads this one opening.
  if (!m_host.Files().OpenText(m_fileData, m_strDataFile, platform::CBlockReader::kBlockSize)) {
    ReportError(m_fileData.OutOfMemory() ? "90011" : "90006");
    return;
  }
  try {
    ValidateOpenFile();
  } catch (...) {
    // Whatever broke the run off (memory that ran out): what it held is let
    // go before the driver reports it.
    m_pFindings = &m_listing;
    m_held.Clear();
    m_fileData.Close();
    throw;
  }
  m_fileData.Close();
}

void CFilingEngine::ValidateOpenFile() {
  std::optional<CRecordCheckSet> checkSet;
  SweepFindings found;
  found.presenters = m_nPresenters;
  found.declarants = m_nDeclarants;
  found.recipients = m_nRecipients;
  found.model = m_strModel;
  found.declarantNif = m_szDeclarantNif;
  m_nPresenters = m_nDeclarants = m_nRecipients = 0;
  m_held.Clear();
  m_pFindings = &m_held;  // while the file is read
  Sweep(m_fileData.Blocks(), checkSet, found);
  m_pFindings = &m_listing;
  ReportSweep(checkSet, found);
  if (!found.orderRan) {
    m_nPresenters = found.presenters;
    m_nDeclarants = found.declarants;
    m_nRecipients = found.recipients;
    m_strModel = found.model;
  }
  m_held.Clear();
}

void CFilingEngine::Sweep(platform::CBlockReader& file, std::optional<CRecordCheckSet>& checkSet,
                          SweepFindings& found) {
  CByteScan scan(file.Length());
  found.empty = file.Length() == 0;
  char* const block = file.Buffer();
  const char* p = block;
  const char* end = block;
  bool atEnd = false;
  std::int64_t offset = 0;  // of p in the file

  bool orderDone = false, holding = true;
  char previous = '\0';
  char last = '\0';

  // One line of the length pass, 250 characters long, for the later passes.
  auto line = [&](std::string_view record, std::int64_t at) {
    const int number = ++found.lines;
    const char type = record[0];
    if (!orderDone) {
      last = type;
      found.orderKey = OrderStep(record, previous);
      previous = type;
      if (found.orderKey) orderDone = true;
    }
    if (orderDone) return;
    CRecordCheckSet::KnownAmounts amounts;  // read by the count pass, for the record pass too
    found.count.Line(record, number, amounts);
    if (holding && (m_held.Lost() || m_held.Size() > kHeldFindingBytes)) {
      holding = false;
      found.resumeOffset = at;
    }
    if (holding) {
      m_nRecord = number;
      if (type == '2') AssignChanged(m_szDeclarantNif, RecipientsDeclarant(record));
      ChecksOf(checkSet, *this).ValidateRecord(record, amounts);
      found.recordsHeld = number;
    }
  };

  for (;;) {
    // Keep at least one record and its line end in view; the rest of the
    // last block runs on into the page before the next.
    if (end - p < static_cast<std::ptrdiff_t>(kRecordBytes) && !atEnd) {
      const std::size_t rest = static_cast<std::size_t>(end - p);
      char* to = block - rest;
      std::memmove(to, p, rest);
      const std::string_view read = file.Read();
      if (file.Failed()) {
        found.readFailed = true;
        return;
      }
      atEnd = read.size() < file.Capacity();
      p = to;
      end = block + read.size();
    }
    if (p == end) break;

    // A record of printable bytes ending in CR LF: a line of the length pass,
    // and nothing for the byte scan but its line end.
    while (end - p >= static_cast<std::ptrdiff_t>(kRecordBytes) && p[kRecordLength] == '\r' &&
           p[kRecordLength + 1] == '\n' && HasNoControlBytes(p, kRecordLength)) {
      if (!scan.Faulted()) scan.FeedRecordWithLineEnd(kRecordBytes);
      line(std::string_view(p, kRecordLength), offset);
      p += kRecordBytes;
      offset += static_cast<std::int64_t>(kRecordBytes);
    }
    if (end - p < static_cast<std::ptrdiff_t>(kRecordBytes) && !atEnd) continue;
    if (p == end) break;

    // Any other line, by the rules of a text-mode read: it ends at an LF
    // (a CR before it dropped) or at a 0x1A byte, which ends the reading.
    const std::size_t avail = static_cast<std::size_t>(end - p);
    const std::size_t window = avail < kRecordBytes ? avail : kRecordBytes;
    std::size_t i = 0;
    while (i < window && p[i] != '\n' && p[i] != '\x1A') ++i;
    if (i == window && avail >= kRecordBytes) {
      found.lengthFault = true;  // longer than a record
      return;
    }
    const bool lineFeed = i < window && p[i] == '\n';
    const bool endOfText = i < window && p[i] == '\x1A';
    const std::size_t length = lineFeed && i > 0 && p[i - 1] == '\r' ? i - 1 : i;
    const std::size_t consumed = i < window ? i + 1 : i;
    scan.Feed(p, consumed);
    if (length > 0 || lineFeed) {
      if (length != kRecordLength) {
        found.lengthFault = true;
        return;
      }
      line(std::string_view(p, length), offset);
    }
    p += consumed;
    offset += static_cast<std::int64_t>(consumed);
    if (endOfText) break;  // the scan has refused it unless it was the last byte
  }

  found.byteScanKey = scan.Result();
  found.crLf = scan.CrLf();
  if (!orderDone) found.orderKey = OrderEnd(last);
  found.count.End();
  if (holding) found.resumeOffset = -1;
  found.heldDeclarantNif = m_szDeclarantNif;
}

void CFilingEngine::ReportSweep(std::optional<CRecordCheckSet>& checkSet, SweepFindings& found) {
  m_nRecord = 0;
  m_nLastErrRecord = 0;
  m_szDeclarantNif = found.declarantNif;
  if (found.readFailed) {
    ReportError("DAT001");
    return;
  }
  if (found.lengthFault) {
    ReportError("ERRTAM");
    return;
  }
  if (found.empty) found.byteScanKey = "90027";
  m_bCrLf = found.crLf;
  if (found.byteScanKey) {
    ReportError(found.byteScanKey);
    return;
  }
  found.orderRan = true;
  if (found.orderKey) {
    ReportError(found.orderKey);
    return;
  }

  // The count pass: the presenter's counts, the totals of each declarant,
  // then a recipient of another declarant.
  const CCountPass& count = found.count;
  if (!count.Presenter().empty()) {
    m_nRecord = 1;
    if (!CheckPresenterCounts(count.Presenter())) return;
  }
  if (found.totalsOverflow) {
    if (!ReportTotalsAgain()) return;
  } else {
    for (const SweepFindings::Totals& t : found.totals) ReportTotals(t.record, t.faults);
  }
  if (count.MismatchRecord()) {
    m_nRecord = count.MismatchRecord();
    const std::string_view r = count.Mismatch();
    m_szDeclarantNif.assign(RecipientsDeclarant(r));
    ReportErrorEx("20010I", kModeRecipient, FieldText(r, kRecipientFields, kRecipientNif),
                  FieldText(r, kRecipientFields, kRecipientName));
    return;
  }
  m_nRecord = found.lines;
  m_szDeclarantNif = count.LastRecipientNif();
  if (!Reposition(0) || !CheckCover()) {
    m_bErrors = true;
    return;
  }

  // The record pass: what it found while the file was read, then the
  // records it had not reached when it stopped holding findings back. A
  // finding that could not be held has the whole pass run again.
  m_nLastErrRecord = 0;
  if (m_held.Lost()) {
    found.recordsHeld = 0;
    found.resumeOffset = 0;
  } else {
    m_held.PassOn(m_listing);
  }
  m_held.Clear();
  m_nRecord = found.recordsHeld;
  m_szDeclarantNif = found.heldDeclarantNif;
  if (found.resumeOffset >= 0 && Reposition(found.resumeOffset)) {
    CRecordCheckSet& checks = ChecksOf(checkSet, *this);
    std::string storage;
    std::string_view line;
    while (m_fileData.ReadLine(line, storage, kRecordLength)) {
      ++m_nRecord;
      if (!line.empty() && line[0] == '2') m_szDeclarantNif.assign(RecipientsDeclarant(line));
      checks.ValidateRecord(line);
    }
    ReadFailed();
  }
}

void CFilingEngine::ReportTotals(int record, unsigned faults) {
  m_nRecord = record;
  for (unsigned i = 0; i < std::size(CDeclarantSums::kKeys); ++i)
    if (faults >> i & 1) ReportError(CDeclarantSums::kKeys[i]);
}

bool CFilingEngine::ReportTotalsAgain() {
  if (!Reposition(0)) return false;
  CCountPass count([this](int record, unsigned faults) { ReportTotals(record, faults); });
  std::string line;
  CRecordCheckSet::KnownAmounts amounts;
  int number = 0;
  while (ReadRecordLine(line) && count.Line(line, ++number, amounts)) {
  }
  if (ReadFailed()) return false;
  count.End();
  return true;
}

bool CFilingEngine::CheckPresenterCounts(std::string_view record) {
  const std::string_view declarants = FieldText(record, kPresenterFields, kPresenterDeclarants);
  const std::string_view recipients = FieldText(record, kPresenterFields, kPresenterRecipients);
  const char* key = nullptr;
  if (CCheckUtil::IsBlank(declarants) || !CCheckUtil::IsNumeric(declarants))
    key = "01501";
  else if (FieldNumber(declarants) != m_nDeclarants)
    key = "01501C";
  else if (CCheckUtil::IsBlank(recipients))
    key = "01603";
  else if (!CCheckUtil::IsNumeric(recipients))
    key = "01601";
  else if (FieldNumber(recipients) > m_nRecipients)
    key = "11309";
  else if (FieldNumber(recipients) < m_nRecipients)
    key = "11310";
  if (!key) return true;
  ReportErrorEx(key, kModePresenter, FieldText(record, kPresenterFields, kNif),
                FieldText(record, kPresenterFields, kPresenterName));
  return false;
}
