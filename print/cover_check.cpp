// The check of the "/A:" cover line: its length, the declarant's tax id
// against the data file's first record, then fourteen field tests whose
// failures are all reported, in column order.
#include <string>
#include <string_view>

#include "engine/text/ajustar.h"
#include "engine/text/check_util.h"
#include "engine/model/code_table_names.h"
#include "engine/text/record_columns.h"
#include "print/layout/record_fields.h"
#include "print/print_view.h"

namespace {

constexpr std::size_t kCoverLineLength = 151;
constexpr std::string_view kNoDate = "00000000";
constexpr int kFirstDateYear = 2006;
constexpr int kLastDateYear = 2050;
// The signer's name is checked by the rules for a natural person.
constexpr NifClass kSignerClass = 0;

// Administration codes of units that may not present a filing.
bool IsReservedAdministration(std::string_view code) { return code == "850" || code == "950"; }

std::string Text(std::string_view line, std::size_t first, std::size_t last) {
  return std::string(Columns(line, first, last));
}

// Closes the cover file however the check ends.
struct CoverFileCloser {
  platform::CTextReader& file;
  ~CoverFileCloser() { file.Close(); }
};

}  // namespace

bool CPrintVw::ChecksCover() const { return !m_strCoverFile.empty() && !Host().IsLenient(); }

bool CPrintVw::CheckCover() {
  if (!ChecksCover()) return true;
  return CheckCoverData();
}

bool CPrintVw::CheckCoverData() {
  CAjustar dates;
  CoverFileCloser closer{m_fileCover};
  m_strCoverData.clear();
  // An empty file reads as a line of length 0; a longer line than a cover
  // line is not read whole.
  if (!m_fileCover.Open(m_strCoverFile) ||
      (!m_fileCover.ReadLine(m_strCoverData, kCoverLineLength) && m_fileCover.Failed())) {
    ReportErrorEx("90008", kModeFile);
    return false;
  }
  const std::string_view line = m_strCoverData;
  if (line.size() != kCoverLineLength) {
    ReportErrorEx("ERRTAMA", kModeFile);
    return false;
  }
  std::string record;
  if (!m_fileData.Rewind() || (!m_fileData.ReadLine(record, kRecordLength) && m_fileData.Failed())) {
    ReportErrorEx("DAT001", kModeFile);
    return false;
  }
  if (Columns(line, 9, 17) != FieldText(record, kDeclarantFields, record_fields::kNif)) {
    ReportErrorEx("NIFINCO", kModeFile);
    return false;
  }

  bool passed = true;
  auto fail = [&](const char* key) {
    ReportError(key, kModeFile);
    passed = false;
  };
  const CCodeTables& tables = CodeTables();

  if (Columns(line, 1, 1) != "1") fail("TIPERRA");
  if (Columns(line, 2, 4) != "847") fail("MODERRA");
  if (Columns(line, 5, 8) != Host().FilingYear()) fail("EJERRA");
  std::string name;
  if (!LookupDelegationName(tables, Text(line, 18, 19), name)) {
    fail("ADMERRA");
  } else {
    if (!LookupAdminName(tables, Text(line, 18, 22), name)) fail("ADMERRA");
    if (IsReservedAdministration(Columns(line, 20, 22))) fail("ADMUGGE");
  }
  if (!IsKnownSigla(tables, Text(line, 23, 24))) fail("SIGLERA");
  if (!CCheckUtil::InAlphaSet(Columns(line, 25, 44))) fail("VIALFAA");
  if (!CCheckUtil::IsAllDigits(Columns(line, 45, 49))) fail("NUMNUA");
  if (!CCheckUtil::InAlphaSet(Columns(line, 50, 61))) fail("MUNALFA");
  const std::string province = Text(line, 62, 63);
  if (province == "98" || !LookupProvinceName(tables, province, name)) fail("PROVERA");
  if (!CCheckUtil::IsAllDigits(Columns(line, 64, 68))) fail("CODNUMA");

  // The date is eight digits; its value counts only on a line whose earlier
  // fields all passed.
  const std::string date = Text(line, 69, 76);
  if (!CCheckUtil::IsAllDigits(date)) {
    fail("FECERRA");
  } else if (passed && date != kNoDate) {
    const auto year = FieldNumber(Columns(date, 1, 4));
    if (year < kFirstDateYear || year > kLastDateYear || !dates.IsValidDate(CAjustar::YmdToDmy(date))) fail("FECERRA");
  }

  const std::string_view signer = Columns(line, 77, 106);
  if (!CCheckUtil::IsBlank(signer) && !CCheckUtil::CheckName(kSignerClass, signer)) fail("FIRALFA");
  if (!CCheckUtil::InAlphaSet(Columns(line, 107, 131))) fail("CARALFA");
  if (!CCheckUtil::InAlnumSet(Columns(line, 132, 151))) fail("CLIALFA");
  return passed;
}
