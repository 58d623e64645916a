#include "print/barcode/barcode_source.h"

#include "engine/text/declaration_id_scheme.h"
#include "platform/files.h"
#include "platform/text_reader.h"
#include "print/layout/record_fields.h"

namespace barcode_source {
namespace {

using namespace record_fields;

const std::size_t kIdColumn = FirstColumn(kDeclarantFields, kDeclarationId);
const std::size_t kDeclarantMediaColumn = FirstColumn(kDeclarantFields, kDeclarantMedia);
const std::size_t kPresenterMediaColumn = FirstColumn(kPresenterFields, kPresenterMedia);
// The last field of a presenter or declarant record: the same columns, to the
// end of the record.
const std::size_t kBlankedFirstColumn = FirstColumn(kDeclarantFields, kDeclarantTail);
const std::size_t kBlankedLastColumn = kRecordLength;
constexpr char kPaperMedia = 'P';
// Longer lines than a record cannot be in a validated data file; the reader
// stops in them.
constexpr std::size_t kLongestLine = 4096;

void SetColumn(std::string& line, std::size_t column, char c) {
  if (column <= line.size()) line[column - 1] = c;
}

void BlankTail(std::string& line) {
  for (std::size_t column = kBlankedFirstColumn; column <= kBlankedLastColumn; ++column) SetColumn(line, column, ' ');
}

}  // namespace

std::string SourceLine(std::string_view record, std::string_view id) {
  std::string line;
  if (!record.empty() && record[0] == '1') {
    line = std::string(record.substr(0, kIdColumn - 1)) + std::string(id) +
           std::string(record.size() >= kIdColumn + declaration_id::kIdLength
                           ? record.substr(kIdColumn - 1 + declaration_id::kIdLength)
                           : std::string_view{});
    SetColumn(line, kDeclarantMediaColumn, kPaperMedia);
    BlankTail(line);
  } else if (!record.empty() && record[0] == '0') {
    line = record;
    SetColumn(line, kPresenterMediaColumn, kPaperMedia);
    BlankTail(line);
  } else {
    line = record;
  }
  return line;
}

}  // namespace barcode_source

namespace barcode_source {

platform::CHeldFile& MadeSourceFile() {
  static platform::CHeldFile file;
  return file;
}

}  // namespace barcode_source

const char* WriteBarcodeSource(const std::string& dataFile, const std::string& sourceFile, std::string_view series,
                               declaration_id::IdBuffer& lastId, std::string& written, platform::CHeldFile& made) {
  using namespace barcode_source;
  written.clear();
  // A source this run made before goes, wherever the run's directory was then.
  made.DeleteIfStillOurs();
  platform::CWriteFile source;
  if (!source.Create(sourceFile)) return "ERRFPDF";
  if (!made.Hold(sourceFile, source.Descriptor())) {
    source.Close();
    platform::DeleteFileQuietly(sourceFile);
    return "ERRFPDF";
  }
  platform::CTextReader data;
  if (!data.Open(dataFile)) return source.Close() ? "90006" : "ERRFPDF";

  // Whatever stops the copy halfway removes it, so that no partial source
  // can be taken for the filing.
  auto fail = [&](const char* key) {
    source.Close();
    made.DeleteIfStillOurs();
    written.clear();
    return key;
  };
  std::string record;
  while (data.ReadLine(record, kLongestLine)) {
    if (record.size() > kLongestLine) return fail("ERRFPDF");
    std::string_view id;
    if (!record.empty() && record[0] == '1') {
      const std::string nif = FieldString(record, kDeclarantFields, kNif);
      const char year = DeclarationYearDigit(record);
      MakeDeclarationId(series, year, nif, lastId, 0);
      if (FieldText(record, kDeclarantFields, kPreviousId) == declaration_id::IdText(lastId))
        MakeDeclarationId(series, year, nif, lastId, declaration_id::kAlternativeOffset);
      id = declaration_id::IdText(lastId);
    }
    written += SourceLine(record, id);
    written += "\r\n";
  }
  if (data.Failed()) return fail("DAT001");
  if (!source.Write(written) || !source.Close()) return fail("ERRFPDF");
  return nullptr;
}
