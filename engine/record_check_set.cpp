/*
 * Checks one record at a time against the field table and the cross-field rules of its type,
 * reporting findings to the engine. The constructor turns each checker's descriptors into a plan:
 * the steps each field needs, and a scan that judges the formats of the whole record at once.
 * ValidateRecord picks the plan by the first character and hands the record to the checker, from
 * which the field steps then read it. When the scan passes, only fields with steps left are
 * visited. The cross-field rules run last.
 */
#include "engine/record_check_set.h"

#include <cstring>
#include <string>

#include "engine/check_util.h"
#include "engine/field_text.h"
#include "engine/filing_engine.h"
#include "engine/record_columns.h"
#include "engine/subkey_table.h"

namespace {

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

// Values this long or shorter have their table answers kept.
constexpr std::size_t kKeptValueLength = 4;

// Reports the key of a failed field check: the record type, the two-digit
// field number and the check code. Kept out of the field loop: it is rare.
[[gnu::noinline, gnu::cold]] void ReportFieldKey(CFilingEngine& engine, const RecordHeader& header, char type,
                                                 int field, std::string_view code) {
  // Eight bytes leave five for the code, and copy stops there. Type "2", field 5 and code "01C"
  // give "20501C"; no NUL is written, so the length goes along.
  char key[8];
  key[0] = type;
  key[1] = static_cast<char>('0' + field / 10 % 10);
  key[2] = static_cast<char>('0' + field % 10);
  const std::size_t length = 3 + code.copy(key + 3, sizeof key - 3);
  engine.ReportErrorEx(std::string_view(key, length), header.mode, header.nif, header.name);
}

}  // namespace

// Gives the kept answer for a short value, or runs the check and keeps its result. This holds only
// while the check depends on nothing but the value.
template <class Check>
bool CRecordCheckSet::CTableAnswers::Answer(std::string_view value, Check check) {
  if (value.size() > kKeptValueLength) return check();
  std::uint64_t key = 0;
  std::memcpy(&key, value.data(), value.size());
  // The length tells apart values that differ only in trailing NULs, and 0x100 keeps the key from
  // being zero, even for an empty value.
  key |= (std::uint64_t{value.size()} | 0x100) << 32;
  // The top six bits of the product choose one of 64 slots; values that share a slot replace each
  // other.
  Slot& slot = m_slots[(key * 0x9E3779B97F4A7C15ull) >> 58];
  if (slot.key != key) {
    slot.key = key;
    slot.passes = check();
  }
  return slot.passes;
}

bool ReportCrossFieldKeys(CFilingEngine& engine, const KeyList& keys, const RecordHeader& header) {
  bool reported = false;
  for (const std::string& key : keys) {
    // A skipped key does not count as reported, so on its own it leaves the record valid.
    if (key.size() >= kCrossFieldKeyLimit) continue;
    engine.ReportErrorEx(key, header.mode, header.nif, header.name);
    reported = true;
  }
  return reported;
}

CRecordCheckSet::CRecordCheckSet(CFilingEngine& engine)
    : m_engine(engine), m_presenter(engine), m_declarant(engine), m_recipient(engine) {
  const bool lenient = engine.Host().IsLenient();
  Plan(m_plans[0], m_presenter, kModePresenter, 9, 17, 18, 57, false);
  Plan(m_plans[1], m_declarant, kModeDeclarant, 9, 17, 18, 57, false);
  Plan(m_plans[2], m_recipient, kModeRecipient, 18, 26, 36, 75, lenient);
}

void CRecordCheckSet::Plan(TypePlan& plan, CRecordCheck& checker, int mode, std::size_t nifFirst,
                           std::size_t nifLast, std::size_t nameFirst, std::size_t nameLast, bool lenient) {
  plan.checker = &checker;
  plan.mode = mode;
  plan.nifFirst = nifFirst;
  plan.nifLast = nifLast;
  plan.nameFirst = nameFirst;
  plan.nameLast = nameLast;
  // Must come before the loop, and not run again later: the plan keeps pointers into the list that
  // this call empties and refills.
  checker.DefineFields();
  const CFieldDefList& defs = checker.m_arrFields;
  std::uint64_t digitsOrBlanks = 0;
  plan.fields.reserve(defs.GetSize());
  for (std::size_t i = 0; i < defs.GetSize(); ++i) {
    const CFieldDef& def = defs[i];
    const int n = static_cast<int>(i + 1);
    FieldPlan f{};
    f.n = n;
    f.def = &def;
    f.digitsOrBlanks = lenient && n >= kLenientFirstField && n <= kLenientLastField && !HasText(def.m_strFixed);
    f.hasTable = HasText(def.m_strTable);
    f.subkeyTable = f.hasTable && TextEquals(kSubkeyTable, def.m_strTable);
    f.hasSpecial = HasText(def.m_strSpecial);
    f.hasRange = HasText(def.m_strMin) || HasText(def.m_strMax);
    if (f.digitsOrBlanks) digitsOrBlanks |= std::uint64_t{1} << n;
    plan.fields.push_back(f);
  }
  plan.formats.Build(defs, kRecordLength, digitsOrBlanks);
  for (std::size_t i = 0; i < plan.fields.size(); ++i) {
    const FieldPlan& f = plan.fields[i];
    const bool scalarValue = plan.formats.ScalarFields() >> f.n & 1;
    // A field whose only step is a format that the scan covers is left out, as nothing remains to
    // check once the scan passes.
    if (scalarValue || f.hasTable || f.hasSpecial || f.hasRange || f.def->m_bMandatory) plan.afterScan.push_back(i);
  }
}

// Runs the steps of one field and returns true when at least one failed, the reverse of
// ValidateRecord. A failed step does not stop the next, so one field can be reported under several
// codes.
bool CRecordCheckSet::CheckField(const TypePlan& plan, FieldPlan& field, bool valueStep, std::string_view record,
                                 const RecordHeader& header) {
  const CRecordCheck& checker = *plan.checker;
  const CFieldDef& def = *field.def;
  const int n = field.n;
  const char type = record[0];
  std::string_view value = checker.Field(n);
  bool failed = false;
  auto report = [&](std::string_view code) {
    ReportFieldKey(m_engine, header, type, n, code);
    failed = true;
  };

  if (valueStep) {
    bool valueOk;
    if (HasText(def.m_strFixed))
      valueOk = checker.CheckFixedValue(value, def) == 1;
    else if (field.digitsOrBlanks)
      valueOk = CCheckUtil::IsDigitsOrBlanks(value);
    else
      valueOk = checker.CheckFieldFormat(value, def) == 1;
    if (!valueOk) report(kValueCode);
  }

  // The subkey is looked up, and judged from here on, with its key letter.
  std::array<char, kRecordLength + 1> withKeyLetter;
  if (field.hasTable) {
    if (field.subkeyTable) {
      // Letter "A" and subkey "01" are looked up as "A01". The buffer is declared outside this
      // block because the value goes on pointing into it.
      const std::size_t letter = Columns(record, kKeyLetterColumn, kKeyLetterColumn).copy(withKeyLetter.data(), 1);
      const std::size_t length = letter + value.copy(withKeyLetter.data() + letter, withKeyLetter.size() - letter);
      value = std::string_view(withKeyLetter.data(), length);
    }
    if (!IsBlankForType(value, def.m_chType) &&
        !field.tableAnswers.Answer(value, [&] { return checker.CheckTable(value, def) == 1; }))
      report(kTableOrRangeCode);
  }
  if (field.hasSpecial && !IsBlankForType(value, def.m_chType)) {
    // The class of a tax id is read once per record, for the rules as well.
    const bool passes = field.subkeyTable ? checker.CheckSpecial(value, def) == 1 : checker.CheckSpecialOfField(n, def) == 1;
    if (!passes) report(kSpecialCode);
  }
  // Shares its code with the table step, so a field that fails both is reported twice under the
  // same key.
  if (field.hasRange && checker.CheckRange(value, def) != 1) report(kTableOrRangeCode);
  if (def.m_bMandatory && checker.CheckMandatory(value, def) != 1) report(kMandatoryCode);
  return failed;
}

bool CRecordCheckSet::ValidateRecord(std::string_view record) {
  if (record.empty()) return true;
  TypePlan* plan = nullptr;
  switch (record[0]) {
    case '0':
      plan = &m_plans[0];
      break;
    case '1':
      plan = &m_plans[1];
      break;
    case '2':
      plan = &m_plans[2];
      break;
    default:
      return true;  // the order check lets no other type through
  }
  const RecordHeader header{plan->mode, Columns(record, plan->nifFirst, plan->nifLast),
                            Columns(record, plan->nameFirst, plan->nameLast)};
  CRecordCheck& checker = *plan->checker;
  checker.BeginRecord(record);

  bool reported = false;
  if (plan->formats.AllPass(record)) {
    // No format step can fail: only the others, and the value steps that the
    // scan does not judge, are left.
    const std::uint64_t scalar = plan->formats.ScalarFields();
    for (std::size_t i : plan->afterScan) {
      FieldPlan& f = plan->fields[i];
      if (CheckField(*plan, f, scalar >> f.n & 1, record, header)) reported = true;
    }
  } else {
    // The scan says only that some column was refused or that it could not judge the record, so
    // every field repeats its own value step to find which one fails.
    for (FieldPlan& f : plan->fields)
      if (CheckField(*plan, f, true, record, header)) reported = true;
  }

  checker.CheckRecord(m_keys);
  if (ReportCrossFieldKeys(m_engine, m_keys, header)) reported = true;

  // The flag is only raised here; a later valid record does not lower it.
  if (reported) m_engine.m_bErrors = true;
  return !reported;
}
