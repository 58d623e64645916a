#include "engine/passes/work_file.h"

#include "engine/filing_engine.h"
#include "engine/text/record_columns.h"
#include "platform/regular_file.h"

namespace {

constexpr const char* kWorkFileError = "90008";

// Columns first-last of the record, cut or filled with blanks to their width.
void AppendColumns(std::string& out, std::string_view record, std::size_t first, std::size_t last) {
  const std::string_view value = Columns(record, first, last);
  out.append(value);
  out.append(last - first + 1 - value.size(), ' ');
}

// The presenter block (columns 18-131): five blanks for the administration
// code, the presenter's address, and blanks for the date, signer and position.
void AppendPresenterBlock(std::string& out, std::string_view record) {
  out.append(5, ' ');
  AppendColumns(out, record, 58, 59);    // street type
  AppendColumns(out, record, 60, 79);    // street
  AppendColumns(out, record, 80, 84);    // house number
  AppendColumns(out, record, 96, 107);   // municipality
  AppendColumns(out, record, 108, 109);  // province
  AppendColumns(out, record, 91, 95);    // postal code
  out.append(8 + 30 + 25, ' ');
}

constexpr std::size_t kPresenterBlockLength = 114;

// True when the 173 bytes are 171 characters of one line and CR LF.
bool IsWholeLine(std::string_view bytes) {
  if (bytes.size() != kAuxLineBytes || bytes.substr(kAuxRecordLength) != "\r\n") return false;
  return bytes.substr(0, kAuxRecordLength).find_first_of("\r\n\x1A") == std::string_view::npos;
}

std::int64_t LineOffset(int n) { return static_cast<std::int64_t>(n - 1) * static_cast<std::int64_t>(kAuxLineBytes); }

// Reads line n of an open work file; false when it is not a whole line.
bool ReadLineAt(platform::CRegularFile& file, int n, std::string& bytes) {
  return n >= 1 && file.ReadAt(LineOffset(n), kAuxLineBytes, bytes) && IsWholeLine(bytes);
}

}  // namespace

std::string AuxRecordOf(std::string_view record) {
  std::string line;
  line.reserve(kAuxRecordLength);
  AppendColumns(line, record, 1, 17);
  if (!record.empty() && record[0] == '0')
    AppendPresenterBlock(line, record);
  else
    line.append(kPresenterBlockLength, ' ');
  AppendColumns(line, record, 18, 57);  // name
  return line;
}

bool ReadAuxRecord(CFilingEngine& engine, const std::string& path, int n, std::string& line) {
  line.clear();
  platform::CRegularFile file;
  std::string bytes;
  if (!file.OpenExisting(path, false) || !ReadLineAt(file, n, bytes)) {
    engine.ReportError(kWorkFileError);
    return false;
  }
  line = bytes.substr(0, kAuxRecordLength);
  return true;
}

bool WriteAuxRecord(CFilingEngine& engine, const std::string& path, int n, std::string_view text) {
  platform::CRegularFile file;
  std::string bytes;
  bool ok = text.size() <= kAuxEditableLength && file.OpenExisting(path, true) && ReadLineAt(file, n, bytes) &&
            file.WriteAt(LineOffset(n) + static_cast<std::int64_t>(kAuxEditableFirst - 1), text);
  ok = file.Close() && ok;
  if (!ok) engine.ReportError(kWorkFileError);
  return ok;
}
