#include "print/media_seal.h"

#include <cerrno>
#include <cstdint>
#include <vector>

#include "engine/text/declaration_id_scheme.h"
#include "engine/filing_engine.h"
#include "engine/model/record_layout.h"
#include "engine/passes/work_file.h"
#include "platform/paths.h"
#include "platform/regular_file.h"
#include "print/barcode/declaration_id.h"
#include "print/layout/record_fields.h"

namespace {

using record_fields::FirstColumn;

// Offsets in a record of the declaration id and of the first record's last
// field (a presenter's or a declarant's: the same columns).
const auto kIdOffset = static_cast<std::int64_t>(FirstColumn(kDeclarantFields, record_fields::kDeclarationId) - 1);
const auto kMarkerOffset = static_cast<std::int64_t>(FirstColumn(kDeclarantFields, record_fields::kDeclarantTail) - 1);
constexpr std::string_view kMarker = "U";
constexpr std::size_t kRecordsPerRead = 1024;
constexpr std::size_t kWriteBlock = 1 << 16;

constexpr const char* kWorkFileIsData = "90029";
constexpr const char* kCannotOpenData = "90024";
constexpr const char* kCannotReopenData = "90006";
constexpr const char* kDataReadFailed = "DAT001";
constexpr const char* kNotWholeRecords = "90023";
constexpr const char* kCloneFileError = "90016";
constexpr const char* kAuxFileError = "90008";

// The key of a failed write, flush or close of the data file, by its cause.
const char* DataWriteKey(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
      return "90024";
    case ENOSPC:
    case EDQUOT:
      return "90025";
    default:
      return "90026";
  }
}

// The records of an open data file in order, read many at a time: each 250
// characters followed by CR LF; the last may stand without its line end or
// before a final end-of-file byte.
class CRecordReader {
 public:
  explicit CRecordReader(platform::CRegularFile& file) : m_file(file) {}

  // The next record; false at the end of the file, after a failed read
  // (Failed) or at a record without its CR LF (Misframed).
  bool Next(std::string_view& record) {
    if (m_pos >= m_block.size()) {
      if (m_atEnd) return false;
      constexpr std::size_t kBlockBytes = kRecordsPerRead * kRecordBytes;
      if (!m_file.ReadAt(m_offset, kBlockBytes, m_block)) {
        m_failed = true;
        return false;
      }
      m_offset += static_cast<std::int64_t>(m_block.size());
      m_atEnd = m_block.size() < kBlockBytes;
      m_pos = 0;
    }
    const std::string_view rest = std::string_view(m_block).substr(m_pos);
    if (rest.size() < kRecordLength) {
      m_misframed = rest != "\x1A" && !rest.empty();
      return false;
    }
    const std::string_view end = rest.substr(kRecordLength, 2);
    if (end != "\r\n" && !(m_atEnd && (end.empty() || end == "\x1A"))) {
      m_misframed = true;
      return false;
    }
    record = rest.substr(0, kRecordLength);
    m_pos += rest.size() < kRecordBytes ? rest.size() : kRecordBytes;
    ++m_number;
    return true;
  }

  bool Failed() const { return m_failed; }
  bool Misframed() const { return m_misframed; }
  // Number of the record last read, from 1.
  std::int32_t Number() const { return m_number; }

 private:
  platform::CRegularFile& m_file;
  std::string m_block;
  std::size_t m_pos = 0;
  std::int64_t m_offset = 0;
  std::int32_t m_number = 0;
  bool m_atEnd = false;
  bool m_failed = false;
  bool m_misframed = false;
};

// Appends to a work file through a buffer; the first failure is kept.
class CWorkFileOut {
 public:
  explicit CWorkFileOut(platform::CFileCalls& calls) : m_file(calls) {}

  bool Create(std::string_view name) { return m_file.CreateAnew(std::string(name)); }
  bool Append(std::string_view bytes) {
    m_buffer += bytes;
    return m_buffer.size() < kWriteBlock || Flush();
  }
  bool Flush() {
    const bool ok = m_buffer.empty() || m_file.Write(m_buffer);
    m_buffer.clear();
    return ok;
  }
  platform::CRegularFile& File() { return m_file; }

 private:
  platform::CRegularFile m_file;
  std::string m_buffer;
};

std::string IdOf(std::string_view series, std::string_view record, std::int32_t offset) {
  declaration_id::IdBuffer id{};
  MakeDeclarationId(series, DeclarationYearDigit(record), FieldText(record, kDeclarantFields, record_fields::kNif), id,
                    offset);
  return std::string(declaration_id::IdText(id));
}

struct IdWrite {
  std::int64_t offset;
  std::string id;
};

// The first pass: an id for every declarant record, made in file order and
// written once every record has been read, so that a file that cannot be read
// whole, or is not made of whole records, is left as it is. False, with the
// failure reported, when the seal must stop.
bool WriteDeclarantIds(CFilingEngine& engine, platform::CRegularFile& data, std::string_view series) {
  std::vector<IdWrite> writes;
  CRecordReader records(data);
  for (std::string_view record; records.Next(record);) {
    engine.m_strModel = record_fields::FieldString(record, kRecipientFields, record_fields::kForm);
    if (record[0] != '1') continue;
    const std::int32_t counter = declaration_id::kCounterBase + records.Number();
    std::string id = IdOf(series, record, counter - declaration_id::kCounterShift);
    // An id equal to the previous declaration's is made again with another offset.
    if (id == FieldText(record, kDeclarantFields, record_fields::kPreviousId)) id = IdOf(series, record, counter);
    writes.push_back(
        {static_cast<std::int64_t>(records.Number() - 1) * static_cast<std::int64_t>(kRecordBytes) + kIdOffset,
         std::move(id)});
  }
  if (records.Failed() || records.Misframed()) {
    engine.ReportError(records.Failed() ? kDataReadFailed : kNotWholeRecords);
    return false;
  }
  for (const IdWrite& w : writes) {
    if (!data.WriteAt(w.offset, w.id)) {
      engine.ReportError(DataWriteKey(data.Error()));
      return false;
    }
  }
  if (!data.Flush() || !data.Close()) {
    engine.ReportError(DataWriteKey(data.Error()));
    return false;
  }
  return true;
}

// The second pass: the copy and the work-file line of every presenter and
// declarant record. False, with the failure reported, when a work file could
// not be written.
bool WriteWorkFiles(CFilingEngine& engine, platform::CRegularFile& data, CWorkFileOut& clone, CWorkFileOut& aux,
                    std::string_view series, const SealedRecords& out) {
  out.recordCount = 0;
  CRecordReader records(data);
  for (std::string_view record; records.Next(record);) {
    engine.m_strModel = record_fields::FieldString(record, kRecipientFields, record_fields::kForm);
    if (records.Number() == 1 && record[0] == '0')
      out.presenterId = IdOf(series, record, declaration_id::kPresenterOffset);
    if (record[0] != '0' && record[0] != '1') continue;
    out.curRecord = 1;
    if (!clone.Append(record) || !clone.Append("\r\n")) {
      engine.ReportError(kCloneFileError);
      return false;
    }
    ++out.recordCount;
    if (!aux.Append(AuxRecordOf(record)) || !aux.Append("\r\n")) {
      engine.ReportError(kAuxFileError);
      return false;
    }
  }
  if (records.Failed()) {
    engine.ReportError(kDataReadFailed);
    return false;
  }
  if (!clone.Flush()) {
    engine.ReportError(kCloneFileError);
    return false;
  }
  if (!aux.Flush()) {
    engine.ReportError(kAuxFileError);
    return false;
  }
  return true;
}

}  // namespace

void SealDataMedia(CFilingEngine& engine, platform::CFileCalls& calls, const SealedRecords& out) {
  const std::string_view series = engine.Host().Series();
  const std::string& dataFile = engine.m_strDataFile;

  // The work files are emptied below: a data file that is one of them would be lost.
  if (platform::IsSameFile(dataFile, std::string(kCloneFileName)) ||
      platform::IsSameFile(dataFile, std::string(kWorkFileName))) {
    engine.ReportError(kWorkFileIsData);
    return;
  }

  platform::CRegularFile data(calls);
  if (!data.OpenExisting(dataFile, true)) {
    engine.ReportError(kCannotOpenData);
    return;
  }
  if (!WriteDeclarantIds(engine, data, series)) return;

  if (!data.OpenExisting(dataFile, true)) {
    engine.ReportError(kCannotReopenData);
    return;
  }
  CWorkFileOut clone(calls);
  if (!clone.Create(kCloneFileName)) {
    engine.ReportError(kCloneFileError);
    return;
  }
  CWorkFileOut aux(calls);
  if (!aux.Create(kWorkFileName)) {
    engine.ReportError(kAuxFileError);
    return;
  }
  if (!WriteWorkFiles(engine, data, clone, aux, series, out)) return;

  // The markers. A failure at the data file is reported and the seal goes on.
  const bool dataOk = data.WriteAt(kMarkerOffset, kMarker) && data.Flush();
  if (!dataOk) engine.ReportError(DataWriteKey(data.Error()));
  const bool cloneOk = clone.File().WriteAt(kMarkerOffset, kMarker);
  if (!cloneOk) engine.ReportError(kCloneFileError);

  if (!data.Close() && dataOk) engine.ReportError(DataWriteKey(data.Error()));
  if (!clone.File().Close() && cloneOk) engine.ReportError(kCloneFileError);
  if (!aux.File().Close()) engine.ReportError(kAuxFileError);
}
