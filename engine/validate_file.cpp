// The whole-file validation run. Its passes (the record length, the byte
// scan, the order and counts, the declarant totals and the recipient-to-
// declarant match, then every record through the record-checker set) share
// one read of the data file: each pass follows the lines as its own read
// would, and what each finds is reported in pass order, so that every
// finding, its record number and the point where the run stops are those of
// passes run one after the other. The record pass's findings go to the
// listing as they are found; the listing is cut back, or the totals put in
// before them, once the passes before are known. The data file is only read.
#include <cstring>
#include <string>
#include <vector>

#include "engine/byte_scan.h"
#include "engine/byte_words.h"
#include "engine/check_util.h"
#include "engine/filing_engine.h"
#include "engine/record_check_set.h"
#include "engine/record_layout.h"
#include "platform/block_reader.h"

namespace {

// Fields the whole-file passes read.
enum : int {
  kTypeField = 1,
  kFormField = 2,
  kDeclarantNifField = 4,  // the declarant's tax id, in all three types
  kPresenterNif = 4,
  kPresenterName = 5,
  kPresenterDeclarants = 15,
  kPresenterRecipients = 16,
  kDeclarationId = 9,
  kDeclaredRecipients = 13,
  kDeclaredAmount = 14,  // sign, then the amount
  kDeclaredWithholding = 15,
  kRecipientNif = 5,
  kRecipientName = 7,
  kMoneyAmount = 11,  // sign, then the amount
  kMoneyWithholding = 12,
  kKindValue = 13,  // sign, then the amount
  kKindWithholding = 14,
};

// Columns 2-17: form number, year and the declarant's tax id, which every
// recipient repeats from its declarant.
std::string_view DeclarantKey(std::string_view record) {
  return FieldsText(record, kRecipientFields, kFormField, kDeclarantNifField);
}

// Columns before every amount field, which its word tests may read.
constexpr std::size_t kColumnsBeforeAmounts = 8;

// The number of an amount field; zeros and blanks, as most amounts are,
// read as 0 at once.
std::int64_t Amount(std::string_view field) {
  return byte_words::AllZerosOrBlanks(field, kColumnsBeforeAmounts) ? 0 : FieldNumber(field);
}

std::int64_t SignedField(std::string_view field) {
  const std::string_view digits = field.substr(1);
  return byte_words::AllZerosOrBlanks(digits, kColumnsBeforeAmounts) ? 0 : SignedAmount(field.substr(0, 1), digits);
}

// Sets the text to the bytes unless it holds them already, as the tax id of
// a declarant's recipients does from one recipient to the next.
void AssignChanged(std::string& text, std::string_view bytes) {
  if (text.size() == bytes.size() && bytes.size() <= 16 && byte_words::Same(text.data(), bytes.data(), bytes.size()))
    return;
  text.assign(bytes);
}

// Bytes of findings held back for the record pass until the passes before it
// are known to pass; past this the record pass reads the rest again.
constexpr std::size_t kHeldFindingBytes = 1 << 20;
// Declarants whose totals are held back until the order check is known to
// pass; past this the count pass reads the file again.
constexpr std::size_t kHeldTotals = 1 << 16;

constexpr std::string_view kTotalsKeys[] = {"IMPPER", "IMPRET", "TOTPER"};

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
  // The count pass.
  int lines = 0;
  std::string presenter;  // the first record when it is a presenter record
  struct Totals {
    int record;       // the declarant's record number
    unsigned faults;  // bit i: kTotalsKeys[i]
  };
  std::vector<Totals> totals;
  bool totalsOverflow = false;
  int mismatchRecord = 0;  // a recipient of another declarant, 0 for none
  std::string mismatch;    // that record
  std::string lastRecipientNif;
  // The record pass: where it stopped holding its findings back.
  int recordsHeld = 0;
  std::string heldDeclarantNif;  // of the last recipient checked while holding
  std::int64_t resumeOffset = 0;
  // Where it stood when the file was read, having written its findings at
  // once: the last record checked, its declarant and the last record with
  // a finding.
  int lastRecord = 0, lastErrRecord = 0;
  std::string lastDeclarantNif;
  // What the run leaves in the engine when it stops before a pass that
  // would have changed it.
  bool orderRan = false;
  int presenters = 0, declarants = 0, recipients = 0;
  std::string model, declarantNif;
};

// The count pass's running sums over the recipients of one declarant.
struct CFilingEngine::DeclarantSums {
  int record = 0;
  std::int64_t declaredCount = 0, declaredAmount = 0, declaredWithholding = 0;
  std::int64_t count = 0;
  __int128 amount = 0, withholding = 0;
  std::string key;  // columns 2-17
};

void CFilingEngine::ValidateFile() {
  m_nRecord = 0;
  m_nLastErrRecord = 0;
  m_fileData.Close();
  ForgetSupportFiles();

  CBlockReader file;
  if (!file.Open(m_strDataFile) || !file.Allocate()) {
    ReportError("90006");
    return;
  }
  CRecordCheckSet checkSet(*this);
  SweepFindings found;
  found.presenters = m_nPresenters;
  found.declarants = m_nDeclarants;
  found.recipients = m_nRecipients;
  found.model = m_strModel;
  found.declarantNif = m_szDeclarantNif;
  m_nPresenters = m_nDeclarants = m_nRecipients = 0;
  m_held.Clear();
  m_bHeldLost = false;
  // The record pass's findings are laid out and written to the listing on a
  // thread of their own as they are found: the listing is cut back when a
  // pass before stops the run, and when the run is broken off. They are held
  // back instead when a cover check will report between the passes, or the
  // listing takes nothing now.
  m_nListingMark = ChecksCover() ? -1 : m_fileErrors.Mark(m_strErrorFile);
  m_bWriteAtOnce = m_nListingMark >= 0;
  m_bStreamListing = m_bWriteAtOnce;
  m_bHoldListing = !m_bWriteAtOnce;
  struct CutBack {
    CFilingEngine& engine;
    ~CutBack() {
      engine.EndStream();
      engine.SettleListing(false);
    }
  } cutBack{*this};
  Sweep(file, checkSet, found);
  EndStream();
  found.lastErrRecord = m_nLastErrRecord;
  m_bHoldListing = false;
  file.Close();
  ReportSweep(checkSet, found);
  if (!found.orderRan) {
    m_nPresenters = found.presenters;
    m_nDeclarants = found.declarants;
    m_nRecipients = found.recipients;
    m_strModel = found.model;
  }
  m_held.Clear();
  m_fileData.Close();
}

void CFilingEngine::Sweep(CBlockReader& file, CRecordCheckSet& checkSet, SweepFindings& found) {
  CByteScan scan(file.Length());
  found.empty = file.Length() == 0;
  char* const block = file.Buffer();
  const char* p = block;
  const char* end = block;
  bool atEnd = false;
  std::int64_t offset = 0;  // of p in the file

  bool orderDone = false, countDone = false, holding = m_bHoldListing;
  char previous = '\0';
  char last = '\0';
  DeclarantSums sums;
  auto endOfDeclarant = [&] {
    if (sums.record == 0) return;
    unsigned faults = 0;
    auto outside = [](__int128 sum, std::int64_t declared) { return sum - declared > 100 || sum - declared < -100; };
    if (outside(sums.amount, sums.declaredAmount)) faults |= 1;
    if (outside(sums.withholding, sums.declaredWithholding)) faults |= 2;
    if (sums.count != sums.declaredCount) faults |= 4;
    if (faults && !found.totalsOverflow) {
      if (found.totals.size() < kHeldTotals) {
        found.totals.push_back({sums.record, faults});
      } else {
        found.totalsOverflow = true;
        m_bWriteAtOnce = false;  // the count pass reads the file again
      }
    }
    sums.record = 0;
  };

  // One line of the length pass, 250 characters long, for the later passes.
  auto line = [&](std::string_view record, std::int64_t at) {
    const int number = ++found.lines;
    const char type = record[0];
    CRecordCheckSet::KnownAmounts amounts;
    if (!orderDone) {
      last = type;
      found.orderKey = OrderStep(record, previous);
      previous = type;
      if (found.orderKey) orderDone = true;
    }
    if (orderDone) return;
    if (!countDone) {
      if (type != '2') endOfDeclarant();
      if (type == '0' && number == 1) {
        found.presenter.assign(record);
      } else if (type == '1') {
        sums = DeclarantSums{};
        sums.record = number;
        sums.key.assign(DeclarantKey(record));
        sums.declaredCount = FieldNumber(FieldText(record, kDeclarantFields, kDeclaredRecipients));
        sums.declaredAmount = SignedField(FieldText(record, kDeclarantFields, kDeclaredAmount));
        sums.declaredWithholding = FieldNumber(FieldText(record, kDeclarantFields, kDeclaredWithholding));
        if (found.mismatchRecord) countDone = true;
      } else if (type == '2') {
        ++sums.count;
        // Read once, for the record pass as well.
        amounts.known = true;
        amounts.money = SignedField(FieldText(record, kRecipientFields, kMoneyAmount));
        amounts.kind = SignedField(FieldText(record, kRecipientFields, kKindValue));
        amounts.moneyWithholding = Amount(FieldText(record, kRecipientFields, kMoneyWithholding));
        amounts.kindWithholding = Amount(FieldText(record, kRecipientFields, kKindWithholding));
        sums.amount += amounts.money;
        sums.amount += amounts.kind;
        sums.withholding += amounts.moneyWithholding;
        sums.withholding += amounts.kindWithholding;
        AssignChanged(found.lastRecipientNif, FieldText(record, kRecipientFields, kDeclarantNifField));
        const std::string_view key = DeclarantKey(record);
        if (!found.mismatchRecord && !(key.size() == sums.key.size() && key.size() <= 16 &&
                                       byte_words::Same(key.data(), sums.key.data(), key.size()))) {
          found.mismatchRecord = number;
          found.mismatch.assign(record);
          m_bWriteAtOnce = false;
        }
      }
    }
    if (holding && m_held.Size() > kHeldFindingBytes) {
      holding = false;
      found.resumeOffset = at;
    }
    if (m_bWriteAtOnce && scan.Faulted()) m_bWriteAtOnce = false;
    if (holding || m_bWriteAtOnce) {
      m_nRecord = number;
      if (type == '2') AssignChanged(m_szDeclarantNif, FieldText(record, kRecipientFields, kDeclarantNifField));
      checkSet.ValidateRecord(record, amounts);
      if (holding) found.recordsHeld = number;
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
  if (!countDone) endOfDeclarant();
  if (holding) found.resumeOffset = -1;
  found.heldDeclarantNif = m_szDeclarantNif;
  found.lastRecord = m_nRecord;
  found.lastDeclarantNif = m_szDeclarantNif;
}

bool CFilingEngine::NothingStopsBeforeRecords(const SweepFindings& found) {
  if (found.readFailed || found.lengthFault || found.empty || found.byteScanKey || found.orderKey ||
      found.totalsOverflow || found.mismatchRecord)
    return false;
  if (!found.presenter.empty() && PresenterCountsFault(found.presenter)) return false;
  return m_fileData.Open(m_strDataFile);
}

std::string CFilingEngine::TotalsEntries(const SweepFindings& found) {
  std::string entries;
  for (const SweepFindings::Totals& t : found.totals) {
    m_nRecord = t.record;
    for (unsigned i = 0; i < 3; ++i) {
      if (!(t.faults >> i & 1)) continue;
      m_bErrors = true;
      AppendReport(entries, kTotalsKeys[i], kModeFile, {}, {});
    }
  }
  return entries;
}

void CFilingEngine::SettleListing(bool keep) {
  if (m_nListingMark < 0) return;
  if (!keep) m_fileErrors.CutBackTo(m_strErrorFile, m_nListingMark);
  m_nListingMark = -1;
  m_bWriteAtOnce = false;
}

void CFilingEngine::ReportSweep(CRecordCheckSet& checkSet, SweepFindings& found) {
  // The record pass's findings, written at once, stand when no pass before
  // stops the run; declarant totals out of line go in before them.
  if (m_nListingMark >= 0) {
    bool keep = m_bWriteAtOnce && NothingStopsBeforeRecords(found) && m_fileErrors.Mark(m_strErrorFile) >= 0 &&
                (found.totals.empty() || m_fileErrors.CanInsertAt(m_strErrorFile));
    if (keep && !found.totals.empty())
      m_fileErrors.InsertAt(m_strErrorFile, m_nListingMark, TotalsEntries(found));  // a failure: the listing is lost
    SettleListing(keep);
    if (keep) {
      m_bCrLf = found.crLf;
      found.orderRan = true;
      m_nRecord = found.lastRecord;
      m_nLastErrRecord = found.lastErrRecord;
      m_szDeclarantNif = found.lastDeclarantNif;
      m_held.Clear();
      return;
    }
  }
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
  // The later passes and the cover check read the file as it is positioned.
  if (!m_fileData.Open(m_strDataFile)) {
    ReportError("90006");
    return;
  }
  found.orderRan = true;
  if (found.orderKey) {
    ReportError(found.orderKey);
    return;
  }

  if (found.totalsOverflow) {
    if (!CountPass()) return;
  } else {
    if (!found.presenter.empty()) {
      m_nRecord = 1;
      if (!CheckPresenterCounts(found.presenter)) return;
    }
    for (const SweepFindings::Totals& t : found.totals) {
      m_nRecord = t.record;
      for (unsigned i = 0; i < 3; ++i)
        if (t.faults >> i & 1) ReportError(kTotalsKeys[i]);
    }
    if (found.mismatchRecord) {
      m_nRecord = found.mismatchRecord;
      const std::string_view r = found.mismatch;
      m_szDeclarantNif.assign(FieldText(r, kRecipientFields, kDeclarantNifField));
      ReportErrorEx("20010I", kModeRecipient, FieldText(r, kRecipientFields, kRecipientNif),
                    FieldText(r, kRecipientFields, kRecipientName));
      return;
    }
    m_nRecord = found.lines;
    m_szDeclarantNif = found.lastRecipientNif;
  }
  if (!Reposition(0) || !CheckCover()) {
    m_bErrors = true;
    return;
  }

  // The record pass: what it found while the file was read, then the
  // records it had not reached when it stopped holding findings back. A
  // finding that could not be held has the whole pass run again.
  m_nLastErrRecord = 0;
  if (m_bHeldLost) {
    m_held.Clear();
    found.recordsHeld = 0;
    found.resumeOffset = 0;
  } else {
    ReportHeld();
  }
  m_nRecord = found.recordsHeld;
  m_szDeclarantNif = found.heldDeclarantNif;
  if (found.resumeOffset >= 0 && Reposition(found.resumeOffset)) {
    std::string storage;
    std::string_view line;
    while (m_fileData.ReadLine(line, storage, kRecordLength)) {
      ++m_nRecord;
      if (!line.empty() && line[0] == '2')
        m_szDeclarantNif.assign(FieldText(line, kRecipientFields, kDeclarantNifField));
      checkSet.ValidateRecord(line);
    }
    ReadFailed();
  }
}

void CFilingEngine::ReportHeld() {
  LayOutHeld(m_held, m_strErrorFile, ListingWidth(), m_nLastErrRecord);
  m_held.Clear();
}

bool CFilingEngine::CheckPresenterCounts(std::string_view record) {
  const char* const key = PresenterCountsFault(record);
  if (!key) return true;
  ReportErrorEx(key, kModePresenter, FieldText(record, kPresenterFields, kPresenterNif),
                FieldText(record, kPresenterFields, kPresenterName));
  return false;
}

const char* CFilingEngine::PresenterCountsFault(std::string_view record) const {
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
  return key;
}

// The count pass read again on its own, for a file with more declarants in
// fault than are held back. Numbers the records as the record pass does.
// Declarant totals do not stop the run; the other findings do.
bool CFilingEngine::CountPass() {
  if (!Reposition(0)) return false;
  m_nRecord = 0;
  std::string line;
  std::string declarantKey;  // columns 2-17 of the last declarant
  while (ReadRecordLine(line)) {
    ++m_nRecord;
    switch (line.empty() ? '\0' : line[0]) {
      case '0':
        if (!CheckPresenterCounts(line)) return false;
        break;
      case '1': {
        declarantKey = std::string(DeclarantKey(line));
        std::int64_t after = m_fileData.Tell();
        std::int64_t count = FieldNumber(FieldText(line, kDeclarantFields, kDeclaredRecipients));
        std::int64_t amount = SignedField(FieldText(line, kDeclarantFields, kDeclaredAmount));
        std::int64_t withholding = FieldNumber(FieldText(line, kDeclarantFields, kDeclaredWithholding));
        if (!CheckDeclarantTotals(count, amount, withholding)) m_bErrors = true;
        if (ReadFailed() || !Reposition(after)) return false;
        break;
      }
      case '2':
        m_szDeclarantNif = std::string(FieldText(line, kRecipientFields, kDeclarantNifField));
        if (DeclarantKey(line) != declarantKey) {
          ReportErrorEx("20010I", kModeRecipient, FieldText(line, kRecipientFields, kRecipientNif),
                        FieldText(line, kRecipientFields, kRecipientName));
          return false;
        }
        break;
      default:
        break;
    }
  }
  return !ReadFailed();
}
