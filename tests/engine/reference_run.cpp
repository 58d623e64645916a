/*
 * Validates a filing file in plain passes over its whole content held in memory, and reports
 * through the engine it is given. The file is read once, cut into lines and checked for line
 * length, raw bytes and record order, and each of these stops the run at its first fault. Then the
 * counts and totals are compared, and last every record goes through the field checks. The passes
 * share the lines and the engine's counters, so their order matters: the presenter's counts are
 * held against numbers that the order check has gathered.
 */
#include "tests/engine/reference_run.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/check_util.h"
#include "engine/checks/record_check_set.h"
#include "platform/block_reader.h"

namespace {

constexpr std::size_t kRecordLength = 250;
constexpr std::size_t kRecordBytes = 252;  // with CR LF
constexpr std::size_t kScanBlock = 5120;
constexpr std::int64_t kTolerance = 100;
constexpr std::size_t kReadBlock = 1 << 16;

// The whole file as the host's files serve it, or nothing when it cannot be
// read.
std::optional<std::string> ReadBytes(const CEngineFiles& files, const std::string& path) {
  platform::CBlockReader file;
  if (!files.OpenInput(file, path) || !file.Allocate(kReadBlock)) return std::nullopt;
  std::string bytes;
  // Read gives an empty block at the end of the file and also after an error, so Failed() must be
  // asked after the loop or a partly read file would pass as whole.
  for (std::string_view block; !(block = file.Read()).empty();) bytes.append(block);
  if (file.Failed()) return std::nullopt;
  return bytes;
}

// The lines a text-mode read gives: up to the first 0x1A, each line ending
// at LF, a CR directly before the LF dropped; a last piece without LF is a
// line too.
std::vector<std::string_view> TextLines(std::string_view bytes) {
  // With no 0x1A, find gives npos and substr keeps everything. The bytes "A", CR, LF, 0x1A, "B"
  // give the single line "A".
  bytes = bytes.substr(0, bytes.find('\x1A'));
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t lf = bytes.find('\n');
    std::string_view line = bytes.substr(0, lf);
    if (lf != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (lf == std::string_view::npos) break;
    bytes.remove_prefix(lf + 1);
  }
  return lines;
}

// Columns first to last, 1-based.
std::string_view Cols(std::string_view record, std::size_t first, std::size_t last) {
  return record.substr(first - 1, last - first + 1);
}

// Leading blanks skipped, then the digits up to the first other character.
std::int64_t NumberIn(std::string_view field) {
  // For an all-blank field i is npos, the loop does not start and the result is 0.
  std::size_t i = field.find_first_not_of(' ');
  std::int64_t n = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) n = n * 10 + (field[i] - '0');
  return n;
}

std::int64_t SignedNumberIn(std::string_view sign, std::string_view field) {
  return sign == "N" ? -NumberIn(field) : NumberIn(field);
}

class ReferenceRun {
 public:
  ReferenceRun(CFilingEngine& engine, OrderRules order) : e(engine), m_order(order) {}

  void Run() {
    e.m_nRecord = 0;
    e.m_nLastErrRecord = 0;
    const std::optional<std::string> bytes = ReadBytes(e.Host().Files(), e.m_strDataFile);
    if (!bytes) return Stop("90006");
    // The lines are views into bytes, which must therefore live until the last pass is done.
    m_lines = TextLines(*bytes);
    // Later passes read line[0] and fixed columns without testing the length; this loop is what
    // allows that. An empty file has no lines and falls through to ByteScan, which reports 90027.
    for (std::string_view line : m_lines)
      if (line.size() != kRecordLength) return Stop("ERRTAM");
    if (const char* key = ByteScan(*bytes)) return Stop(key);
    if (const char* key = RecordOrder()) return Stop(key);
    if (!CountPass()) return;
    RecordPass();
  }

 private:
  void Stop(const char* key) { e.ReportError(key); }

  const char* ByteScan(std::string_view bytes) {
    e.m_bCrLf = false;
    if (bytes.empty()) return "90027";
    // A file shorter than 5120 bytes is one block of its own size, so its last byte is also the
    // last of a block, the only place where 0x1A is accepted.
    const std::size_t block = std::min(kScanBlock, bytes.size());
    std::size_t cr = 0, lf = 0, eofBytes = 0;
    for (std::size_t start = 0;; start += block) {
      const std::size_t n = std::min(block, bytes.size() - start);
      for (std::size_t i = 0; i < n; ++i) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would
        // count as control characters.
        const auto b = static_cast<unsigned char>(bytes[start + i]);
        if (b >= 0x20) continue;
        if (b == '\r') {
          ++cr;
          if (!e.m_bCrLf && start + i + 1 < bytes.size() && bytes[start + i + 1] == '\n') e.m_bCrLf = true;
        } else if (b == '\n') {
          ++lf;
        } else if (b == 0x1A && i == n - 1) {
          ++eofBytes;
        } else {
          return "90022";
        }
      }
      // When the size is a multiple of the block, one more round with n = 0 ends the loop.
      if (n < block) break;
    }
    if (cr != lf) return "ERRTAM";
    // Two records with CR LF and a closing 0x1A are 505 bytes; less the one end byte that is 504,
    // or 2 * 252. A last record without its CR LF fails here.
    if (e.m_bCrLf && (bytes.size() - eofBytes) % kRecordBytes != 0) return "90023";
    return nullptr;
  }

  const char* RecordOrder() {
    e.m_nPresenters = e.m_nDeclarants = e.m_nRecipients = 0;
    const bool console = m_order == OrderRules::kConsole;
    char previous = '\0';
    for (std::string_view line : m_lines) {
      e.m_strModel = Cols(line, 2, 4);
      switch (line[0]) {
        case '0':
          if (console) return "90028";
          if (e.Host().IsBatch()) return "90019";
          if (++e.m_nPresenters > 1) return "WIN118";
          if (previous != '\0') return "WIN117";
          break;
        case '1':
          if (previous == '1') return "WIN120";
          if (++e.m_nDeclarants > 1 && e.m_nPresenters == 0) return "INDCM1";
          if (Cols(line, 108, 110) != "735") return "10901C";
          break;
        case '2':
          if (e.m_nDeclarants == 0) return "T2ST1";
          // The increment stands first in the condition so that every recipient is counted, even
          // when the limit does not apply. The count runs over the whole file, not per declarant.
          if (++e.m_nRecipients > 25 && e.Host().IsBatch() && !console) return "90007";
          break;
        default:
          return "TIPERR";
      }
      previous = line[0];
    }
    // A presenter with no declarant must be tested before the last-line rule, which would
    // otherwise answer T1ST2 for it.
    if (e.m_nPresenters > 0 && e.m_nDeclarants == 0) return "T0ST1";
    if (e.m_nPresenters > 0 && e.m_nDeclarants < 2) return "T0ST1A";
    if (m_lines.empty() || m_lines.back()[0] != '2') return "T1ST2";
    return nullptr;
  }

  // The presenter counts' first fault, or nullptr.
  const char* PresenterCountsFault(std::string_view record) const {
    const std::string_view declarants = Cols(record, 110, 114);
    const std::string_view recipients = Cols(record, 115, 123);
    if (CCheckUtil::IsBlank(declarants) || !CCheckUtil::IsNumeric(declarants)) return "01501";
    if (NumberIn(declarants) != e.m_nDeclarants) return "01501C";
    if (CCheckUtil::IsBlank(recipients)) return "01603";
    if (!CCheckUtil::IsNumeric(recipients)) return "01601";
    if (NumberIn(recipients) > e.m_nRecipients) return "11309";
    if (NumberIn(recipients) < e.m_nRecipients) return "11310";
    return nullptr;
  }

  // The totals of the declarant at m_lines[at] against the recipients after it.
  bool DeclarantTotals(std::size_t at) {
    const std::string_view declarant = m_lines[at];
    std::int64_t count = 0, amount = 0, withholding = 0;
    // The recipients of a declarant are the unbroken run of type 2 lines after it.
    for (std::size_t i = at + 1; i < m_lines.size() && m_lines[i][0] == '2'; ++i) {
      const std::string_view r = m_lines[i];
      ++count;
      amount += SignedNumberIn(Cols(r, 81, 81), Cols(r, 82, 94)) + SignedNumberIn(Cols(r, 108, 108), Cols(r, 109, 121));
      withholding += NumberIn(Cols(r, 95, 107)) + NumberIn(Cols(r, 122, 134));
    }
    const std::int64_t amountOff = amount - SignedNumberIn(Cols(declarant, 145, 145), Cols(declarant, 146, 160));
    const std::int64_t withholdingOff = withholding - NumberIn(Cols(declarant, 161, 175));
    bool ok = true;
    // A difference of exactly 100 either way passes and 101 is reported. The three totals are
    // tested independently, so one declarant can give up to three findings.
    if (amountOff > kTolerance || amountOff < -kTolerance) ok = Report("IMPPER");
    if (withholdingOff > kTolerance || withholdingOff < -kTolerance) ok = Report("IMPRET");
    if (count != NumberIn(Cols(declarant, 136, 144))) ok = Report("TOTPER");
    return ok;
  }

  // Reports a mode-0 finding; false, for the answer of the check.
  bool Report(const char* key) {
    e.ReportError(key);
    return false;
  }

  bool CountPass() {
    std::string_view declarantKey;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
      const std::string_view line = m_lines[i];
      e.m_nRecord = static_cast<int>(i + 1);
      if (line[0] == '0') {
        if (const char* key = PresenterCountsFault(line)) {
          e.ReportErrorEx(key, kModePresenter, Cols(line, 9, 17), Cols(line, 18, 57));
          return false;
        }
      } else if (line[0] == '1') {
        declarantKey = Cols(line, 2, 17);
        // The answer is not used: wrong totals are reported and the pass goes on, whereas a
        // presenter fault or a recipient whose columns 2 to 17 differ from its declarant's ends
        // the run before the records are checked.
        DeclarantTotals(i);
      } else if (line[0] == '2') {
        e.m_szDeclarantNif = Cols(line, 9, 17);
        if (Cols(line, 2, 17) != declarantKey) {
          e.ReportErrorEx("20010I", kModeRecipient, Cols(line, 18, 26), Cols(line, 36, 75));
          return false;
        }
      }
    }
    return true;
  }

  // Every record through a check set of its own, in an engine of its own
  // that appends to the same listing.
  void RecordPass() {
    e.m_nRecord = 0;
    e.m_nLastErrRecord = 0;
    e.CloseListing();  // what the earlier passes reported, before the records' findings
    for (std::string_view line : m_lines) {
      ++e.m_nRecord;
      if (line[0] == '2') e.m_szDeclarantNif = Cols(line, 9, 17);
      // The new engine starts without the run's state, so the file names, record number, last
      // faulty record and declarant are handed over, and the last faulty record and the error flag
      // are taken back below.
      CFilingEngine recordEngine(e.Host());
      recordEngine.m_strErrorFile = e.m_strErrorFile;
      recordEngine.m_strDataFile = e.m_strDataFile;
      recordEngine.m_nRecord = e.m_nRecord;
      recordEngine.m_nLastErrRecord = e.m_nLastErrRecord;
      recordEngine.m_szDeclarantNif = e.m_szDeclarantNif;
      {
        // The inner block destroys the check set before the listing is closed and while its engine
        // still exists.
        CRecordCheckSet checkSet(recordEngine);
        checkSet.ValidateRecord(line);
      }
      recordEngine.CloseListing();
      e.m_nLastErrRecord = recordEngine.m_nLastErrRecord;
      // The flag is only ever set here, so a later record without findings does not clear it.
      if (recordEngine.m_bErrors) e.m_bErrors = true;
    }
  }

  CFilingEngine& e;
  const OrderRules m_order;
  std::vector<std::string_view> m_lines;
};

}  // namespace

void ReferenceValidateFile(CFilingEngine& engine, OrderRules order) { ReferenceRun(engine, order).Run(); }
