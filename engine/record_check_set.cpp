#include "engine/record_check_set.h"

#include <array>
#include <cstdio>
#include <string>

#include "engine/check_util.h"
#include "engine/field_text.h"
#include "engine/filing_engine.h"
#include "engine/record_columns.h"
#include "engine/subkey_table.h"

namespace {

// Report mode and header columns (1-based) of each record type.
struct RecordKind {
  int mode;
  std::size_t nifFirst, nifLast, nameFirst, nameLast;
};

constexpr RecordKind kPresenterKind{kModePresenter, 9, 17, 18, 57};
constexpr RecordKind kDeclarantKind{kModeDeclarant, 9, 17, 18, 57};
constexpr RecordKind kRecipientKind{kModeRecipient, 18, 26, 36, 75};

// Length of a record; no field is longer.
constexpr std::size_t kRecordLength = 250;

// Recipient fields that the lenient host lets hold blanks besides digits.
constexpr int kLenientFirstField = 33;
constexpr int kLenientLastField = 37;

// Check codes of the per-field keys.
constexpr std::string_view kValueCode = "01";
constexpr std::string_view kTableOrRangeCode = "01C";
constexpr std::string_view kSpecialCode = "01V";
constexpr std::string_view kMandatoryCode = "03";

// Cross-field keys this long or longer are never reported.
constexpr std::size_t kCrossFieldKeyLimit = 7;

// Reports the key of a failed field check: the record type, the two-digit
// field number and the check code. Kept out of the field loop: it is rare.
[[gnu::noinline, gnu::cold]] void ReportFieldKey(CFilingEngine& engine, const RecordHeader& header, char type,
                                                 int field, std::string_view code) {
  char key[16];
  std::snprintf(key, sizeof key, "%c%02d%.*s", type, field, static_cast<int>(code.size()), code.data());
  engine.ReportErrorEx(key, header.mode, header.nif, header.name);
}

}  // namespace

bool ReportCrossFieldKeys(CFilingEngine& engine, const KeyList& keys, const RecordHeader& header) {
  bool reported = false;
  for (const std::string& key : keys) {
    if (key.size() >= kCrossFieldKeyLimit) continue;
    engine.ReportErrorEx(key, header.mode, header.nif, header.name);
    reported = true;
  }
  return reported;
}

bool CRecordCheckSet::ValidateRecord(std::string_view record) {
  if (record.empty()) return true;
  const char type = record[0];
  CRecordCheck* checker = nullptr;
  const RecordKind* kind = nullptr;
  switch (type) {
    case '0':
      checker = &m_presenter;
      kind = &kPresenterKind;
      break;
    case '1':
      checker = &m_declarant;
      kind = &kDeclarantKind;
      break;
    case '2':
      checker = &m_recipient;
      kind = &kRecipientKind;
      break;
    default:
      return true;  // the order check lets no other type through
  }
  const RecordHeader header{kind->mode, Columns(record, kind->nifFirst, kind->nifLast),
                            Columns(record, kind->nameFirst, kind->nameLast)};
  checker->m_strRecord.assign(record);
  checker->DefineFields();

  bool reported = false;
  auto report = [&](int field, std::string_view code) {
    ReportFieldKey(m_engine, header, type, field, code);
    reported = true;
  };

  const bool lenient = type == '2' && m_engine.Host().IsLenient();
  const std::string_view keyLetter = Columns(record, kKeyLetterColumn, kKeyLetterColumn);
  std::array<char, kRecordLength + 1> withKeyLetter;  // the key letter, then the value
  const CFieldDefList& fields = checker->m_arrFields;
  const std::size_t count = fields.GetSize();
  for (std::size_t i = 0; i < count; ++i) {
    const int n = static_cast<int>(i + 1);
    const CFieldDef& def = fields[i];
    std::string_view value = checker->Field(n);

    bool valueOk;
    if (HasText(def.m_strFixed))
      valueOk = checker->CheckFixedValue(value, def) == 1;
    else if (lenient && n >= kLenientFirstField && n <= kLenientLastField)
      valueOk = CCheckUtil::IsDigitsOrBlanks(value);
    else
      valueOk = checker->CheckFieldFormat(value, def) == 1;
    if (!valueOk) report(n, kValueCode);

    if (HasText(def.m_strTable)) {
      if (TextEquals(kSubkeyTable, def.m_strTable)) {
        // The subkey is looked up, and judged from here on, with its key letter.
        const std::size_t letter = keyLetter.copy(withKeyLetter.data(), 1);
        const std::size_t length = letter + value.copy(withKeyLetter.data() + letter, withKeyLetter.size() - letter);
        value = std::string_view(withKeyLetter.data(), length);
      }
      if (!IsBlankForType(value, def.m_chType) && checker->CheckTable(value, def) != 1) report(n, kTableOrRangeCode);
    }
    if (HasText(def.m_strSpecial) && !IsBlankForType(value, def.m_chType) && checker->CheckSpecial(value, def) != 1)
      report(n, kSpecialCode);
    if ((HasText(def.m_strMin) || HasText(def.m_strMax)) && checker->CheckRange(value, def) != 1)
      report(n, kTableOrRangeCode);
    if (def.m_bMandatory && checker->CheckMandatory(value, def) != 1) report(n, kMandatoryCode);
  }

  KeyList keys;
  checker->CheckRecord(keys);
  if (ReportCrossFieldKeys(m_engine, keys, header)) reported = true;

  if (reported) m_engine.m_bErrors = true;
  return !reported;
}
