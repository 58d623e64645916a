#include "engine/checks/record_check_set.h"

#include <bit>
#include <string>

#include "engine/text/check_util.h"
#include "engine/model/field_tables.h"
#include "engine/model/field_text.h"
#include "engine/filing_engine.h"
#include "engine/text/record_columns.h"
#include "engine/model/record_layout.h"
#include "engine/model/subkey_table.h"
#include "engine/model/type_letters.h"

namespace {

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
// field number and the check code. Apart from the cold function the field
// loop calls: compiled inside it, the holding of the finding inlined here
// made a run with findings on every record some 4 % slower.
[[gnu::noinline]] void ReportFieldKeyNow(CFilingEngine& engine, const RecordHeader& header, char type, int field,
                                         std::string_view code) {
  char key[8];
  key[0] = type;
  key[1] = static_cast<char>('0' + field / 10 % 10);
  key[2] = static_cast<char>('0' + field % 10);
  std::size_t length = 3;
  for (std::size_t i = 0; i < code.size() && length < sizeof key; ++i) key[length++] = code[i];
  // The record's type letter, the field's number and the code: no blank.
  engine.ReportCutKey(std::string_view(key, length), header.mode, header.nif, header.name);
}

// Kept out of the field loop, which runs for every field of every record.
[[gnu::noinline, gnu::cold]] void ReportFieldKey(CFilingEngine& engine, const RecordHeader& header, char type,
                                                 int field, std::string_view code) {
  ReportFieldKeyNow(engine, header, type, field, code);
}

}  // namespace

template <class Check>
bool CRecordCheckSet::CTableAnswers::Answer(std::string_view value, Check check) {
  if (value.size() > kKeptValueLength) return check();
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < value.size(); ++i) key |= std::uint64_t{static_cast<unsigned char>(value[i])} << (8 * i);
  key |= (std::uint64_t{value.size()} | 0x100) << 32;
  Slot& slot = m_slots[HashedSlot(key)];
  if (slot.key != key) {
    slot.key = key;
    slot.passes = check();
  }
  return slot.passes;
}

bool ReportCrossFieldKeys(CFilingEngine& engine, const KeyList& keys, const RecordHeader& header) {
  bool reported = false;
  for (const std::string& key : keys) {
    if (key.size() >= kCrossFieldKeyLimit) continue;
    engine.ReportErrorEx(key, header.mode, header.nif, header.name);
    reported = true;
  }
  return reported;
}

CRecordCheckSet::Plans::Plans(bool lenient) {
  // The header of a finding: the record's tax id and name, by their numbers
  // in its field table.
  Plan(types[0], kPresenterFields, kModePresenter, 4, 5, false, tableFields);
  Plan(types[1], kDeclarantFields, kModeDeclarant, 4, 5, false, tableFields);
  Plan(types[2], kRecipientFields, kModeRecipient, 5, 7, lenient, tableFields);
}

const CRecordCheckSet::Plans& CRecordCheckSet::PlansFor(bool lenient) {
  // Made once, on first use (safely, whichever thread comes first), and only
  // read from then on: engines that live at once share them.
  static const Plans plain(false);
  static const Plans lenientPlans(true);
  return lenient ? lenientPlans : plain;
}

CRecordCheckSet::CRecordCheckSet(CFilingEngine& engine)
    : m_engine(engine),
      m_plans(PlansFor(engine.Host().IsLenient())),
      m_presenter(engine),
      m_declarant(engine),
      m_recipient(engine),
      m_checkers{&m_presenter, &m_declarant, &m_recipient},
      m_tableAnswers(m_plans.tableFields) {}

void CRecordCheckSet::Plan(TypePlan& plan, std::span<const FieldRow> rows, int mode, int nifField, int nameField,
                           bool lenient, std::size_t& tableFields) {
  plan.mode = mode;
  plan.rows = rows;
  plan.nifField = nifField;
  plan.nameField = nameField;
  FillFields(plan.defs, rows);
  const CFieldDefList& defs = plan.defs;
  std::uint64_t digitsOrBlanks = 0;
  plan.fields.reserve(defs.GetSize());
  for (std::size_t i = 0; i < defs.GetSize(); ++i) {
    const CFieldDef& def = defs[i];
    const int n = static_cast<int>(i + 1);
    FieldPlan f{};
    f.n = n;
    f.def = &def;
    f.start = static_cast<std::size_t>(def.m_nStart);
    f.length = static_cast<std::size_t>(def.m_nLength);
    f.empty = type_letters::Of(def.m_chType).empty;
    f.zeroAmountIsBlank = type_letters::Of(def.m_chType).zeroAmountIsBlank;
    f.digitsOrBlanks = lenient && n >= kLenientFirstField && n <= kLenientLastField && !HasText(def.m_strFixed);
    if (!CRecordCheck::NifMaskOf(def.m_strSpecial, f.nifMask)) f.nifMask = -1;
    f.answers = HasText(def.m_strTable) ? tableFields++ : 0;
    if (f.digitsOrBlanks) digitsOrBlanks |= std::uint64_t{1} << n;
    plan.fields.push_back(f);
  }
  for (const FieldPlan& f : plan.fields) {
    // A field past the compared columns is never taken as unchanged.
    if (f.start + f.length > CRefusedColumns::kColumns) {
      plan.untracked |= std::uint64_t{1} << f.n;
      continue;
    }
    for (std::size_t c = f.start; c < f.start + f.length; ++c)
      for (std::size_t set = 0; set < 16; ++set)
        if (set >> (c % 4) & 1) plan.fieldsOfColumns[c / 4][set] |= std::uint64_t{1} << f.n;
  }
  plan.formats.Build(defs, kRecordLength, digitsOrBlanks);
  plan.fieldOfColumn.fill(0);
  for (const FieldPlan& f : plan.fields)
    if (!(plan.formats.ScalarFields() >> f.n & 1))
      for (std::size_t c = f.start; c < f.start + f.length && c < plan.fieldOfColumn.size(); ++c)
        plan.fieldOfColumn[c] = static_cast<std::uint8_t>(f.n);

  // Each field's steps in their order: the value step, the table, the
  // special check, the range, the mandatory step.
  for (FieldPlan& f : plan.fields) {
    const CFieldDef& def = *f.def;
    f.scanned = !(plan.formats.ScalarFields() >> f.n & 1);
    f.fixed = def.m_strFixed;
    Step::Kind value = Step::kValue;
    if (HasText(def.m_strFixed))
      value = Step::kFixed;
    else if (!f.digitsOrBlanks && type_letters::Of(def.m_chType).format == type_letters::Format::kOneOfTwo)
      value = Step::kOneOfTwo;
    plan.all.steps.push_back({value, &f});
    if (!f.scanned) plan.afterScan.steps.push_back({value, &f});
    std::vector<Step> rest;
    const bool hasTable = HasText(def.m_strTable);
    if (hasTable && TextEquals(kSubkeyTable, def.m_strTable)) {
      rest.push_back({Step::kSubkey, &f});
      plan.readKeyLetter |= std::uint64_t{1} << f.n;  // its steps read the key letter too
    } else {
      if (hasTable) rest.push_back({Step::kTable, &f});
      if (HasText(def.m_strSpecial)) rest.push_back({Step::kSpecial, &f});
      if (HasText(def.m_strMin) || HasText(def.m_strMax)) rest.push_back({Step::kRange, &f});
      // A field that is never empty always passes its mandatory step.
      if (def.m_bMandatory && f.empty != type_letters::Empty::kNever) rest.push_back({Step::kMandatory, &f});
    }
    plan.all.steps.insert(plan.all.steps.end(), rest.begin(), rest.end());
    plan.afterScan.steps.insert(plan.afterScan.steps.end(), rest.begin(), rest.end());
  }
  plan.all.Index();
  plan.afterScan.Index();
}

void CRecordCheckSet::StepList::Index() {
  std::size_t i = 0;
  for (std::size_t n = 0; n < first.size(); ++n) {
    while (i < steps.size() && static_cast<std::size_t>(steps[i].field->n) < n) ++i;
    first[n] = static_cast<std::uint16_t>(i);
  }
  fields = 0;
  for (const Step& step : steps) fields |= std::uint64_t{1} << step.field->n;
}

bool CRecordCheckSet::Passes(const CRecordCheck& checker, const Step& step) {
  const FieldPlan& field = *step.field;
  const CFieldDef& def = *field.def;
  // A view of the checker's copy of the record, which its tests read.
  const std::string_view own = checker.m_strRecord;
  const std::string_view value = field.start < own.size() ? own.substr(field.start, field.length) : std::string_view();
  switch (step.kind) {
    case Step::kFixed:
      return value == field.fixed;
    case Step::kOneOfTwo:
      return !value.empty() && (value[0] == def.m_chValue1 || value[0] == def.m_chValue2);
    case Step::kValue:
      if (field.digitsOrBlanks) return CCheckUtil::IsDigitsOrBlanks(value);
      return checker.CheckFieldFormat(value, def) == 1;
    case Step::kTable:
      return IsBlankAs(checker, value, field.zeroAmountIsBlank) ||
             m_tableAnswers[field.answers].Answer(value, [&] { return checker.CheckTable(value, def) == 1; });
    case Step::kSpecial:
      // The class of a tax id is read once per record, for the rules as well.
      if (IsBlankAs(checker, value, field.zeroAmountIsBlank)) return true;
      return (field.nifMask >= 0 ? checker.CheckNifMaskOfField(field.n, field.nifMask, m_nifClasses)
                                 : checker.CheckSpecial(value, def)) == 1;
    case Step::kRange:
      return checker.CheckRange(value, def) == 1;
    case Step::kMandatory:
      return !IsEmptyAs(checker, value, field.empty);
    case Step::kSubkey:
      break;
  }
  return true;
}

bool CRecordCheckSet::CheckSubkey(const CRecordCheck& checker, const FieldPlan& field, std::string_view record,
                                  const RecordHeader& header) {
  const CFieldDef& def = *field.def;
  std::array<char, kRecordLength + 1> withKeyLetter;
  const std::size_t letter = Columns(record, kKeyLetterColumn, kKeyLetterColumn).copy(withKeyLetter.data(), 1);
  const std::string_view own = checker.Field(field.n);
  const std::size_t length = letter + own.copy(withKeyLetter.data() + letter, withKeyLetter.size() - letter);
  const std::string_view value(withKeyLetter.data(), length);
  bool failed = false;
  auto report = [&](std::string_view code) {
    ReportFieldKey(m_engine, header, record[0], field.n, code);
    failed = true;
  };
  if (HasText(def.m_strTable) && !IsBlankForType(value, def.m_chType) &&
      !m_tableAnswers[field.answers].Answer(value, [&] { return checker.CheckTable(value, def) == 1; }))
    report(kTableOrRangeCode);
  if (HasText(def.m_strSpecial) && !IsBlankForType(value, def.m_chType) && checker.CheckSpecial(value, def) != 1)
    report(kSpecialCode);
  if ((HasText(def.m_strMin) || HasText(def.m_strMax)) && checker.CheckRange(value, def) != 1)
    report(kTableOrRangeCode);
  if (def.m_bMandatory && checker.CheckMandatory(value, def) != 1) report(kMandatoryCode);
  return failed;
}

bool CRecordCheckSet::RunSteps(const CRecordCheck& checker, const StepList& list, std::uint64_t run,
                               std::uint64_t failed, std::string_view record, const RecordHeader& header,
                               std::uint64_t& passed) {
  const char type = record[0];
  bool reported = failed != 0;
  passed = 0;
  // The failed value steps of the fields up to field n.
  auto reportFailedUpTo = [&](int n) {
    while (failed != 0 && std::countr_zero(failed) <= n) {
      ReportFieldKey(m_engine, header, type, std::countr_zero(failed), kValueCode);
      failed &= failed - 1;
    }
  };
  for (std::uint64_t fields = (run & list.fields) | failed; fields != 0; fields &= fields - 1) {
    const int n = std::countr_zero(fields);
    bool passing = !(failed >> n & 1);
    reportFailedUpTo(n);
    const std::size_t end = list.first[static_cast<std::size_t>(n) + 1];
    for (std::size_t i = list.first[static_cast<std::size_t>(n)]; i < end; ++i) {
      const Step& step = list.steps[i];
      if (step.kind == Step::kSubkey) {
        if (CheckSubkey(checker, *step.field, record, header)) {
          reported = true;
          passing = false;
        }
        continue;
      }
      if (Passes(checker, step)) continue;
      reported = true;
      passing = false;
      std::string_view code = kMandatoryCode;
      switch (step.kind) {
        case Step::kFixed:
        case Step::kOneOfTwo:
        case Step::kValue:
          code = kValueCode;
          break;
        case Step::kTable:
        case Step::kRange:
          code = kTableOrRangeCode;
          break;
        case Step::kSpecial:
          code = kSpecialCode;
          break;
        default:
          break;
      }
      ReportFieldKey(m_engine, header, type, n, code);
    }
    if (passing) passed |= std::uint64_t{1} << n;
  }
  reportFailedUpTo(64);
  return reported;
}

int CRecordCheckSet::PlanIndex(std::string_view record) {
  switch (record.empty() ? '\0' : record[0]) {
    case '0':
      return 0;
    case '1':
      return 1;
    case '2':
      return 2;
    default:
      return -1;  // the order check lets no other type through
  }
}

RecordHeader CRecordCheckSet::HeaderOf(std::string_view record) const {
  const int i = PlanIndex(record);
  if (i < 0) return {kModeFile, {}, {}};
  const TypePlan& plan = m_plans.types[static_cast<std::size_t>(i)];
  return {plan.mode, FieldText(record, plan.rows, plan.nifField), FieldText(record, plan.rows, plan.nameField)};
}

bool CRecordCheckSet::ValidateRecord(std::string_view record, const KnownAmounts& amounts) {
  const int i = PlanIndex(record);
  if (i < 0) return true;
  const TypePlan* plan = &m_plans.types[static_cast<std::size_t>(i)];
  std::uint64_t& passedBefore = m_passed[static_cast<std::size_t>(i)];
  const RecordHeader header = HeaderOf(record);
  CRecordCheck& checker = *m_checkers[static_cast<std::size_t>(i)];
  // Records of the scan's length have the format steps of most fields judged
  // by the column scan: a field fails when one of its columns was refused.
  const bool scanned = plan->formats.RecordLength() != 0 && record.size() == plan->formats.RecordLength();
  checker.BeginRecord(record, scanned ? plan->formats.Admits() : nullptr);
  if (&checker == &m_recipient) m_recipient.KnowAmounts(amounts);
  m_nifClasses.known = 0;

  bool reported;
  std::uint64_t passed = 0;
  if (scanned) {
    std::uint64_t failed = 0;
    checker.Refused().ForEach([&](std::size_t column) { failed |= std::uint64_t{1} << plan->fieldOfColumn[column]; });
    failed &= ~std::uint64_t{1};  // a column of no field: never refused
    // The steps of a field depend on its value alone (the subkey's on the
    // key letter too): a field that passed on the record the scan compared
    // this one with passes again while none of its columns changed.
    const CRefusedColumns::Columns& changed = checker.Refused().Changed();
    std::uint64_t changedFields = 0;
    for (std::size_t word = 0; word < changed.size(); ++word) {
      // Records much like the one before change few words of columns.
      if (changed[word] == 0) continue;
      for (std::size_t group = 0; group < 16; ++group)
        changedFields |= plan->fieldsOfColumns[word * 16 + group][changed[word] >> (4 * group) & 15];
    }
    changedFields |= plan->untracked;
    checker.KnowChangedFields(changedFields);
    // The subkey's steps read the key letter as well.
    if (checker.Refused().ColumnChanged(kKeyLetterColumn - 1)) changedFields |= plan->readKeyLetter;
    const std::uint64_t passesAgain = passedBefore & ~changedFields;
    reported = RunSteps(checker, plan->afterScan, ~passesAgain, failed, record, header, passed);
    passedBefore = (passesAgain | passed) & ~plan->untracked;
  } else {
    reported = RunSteps(checker, plan->all, ~std::uint64_t{0}, 0, record, header, passed);
    passedBefore = 0;
  }

  checker.KnowNifClasses(&m_nifClasses);
  checker.CheckRules(m_keys);
  if (ReportCrossFieldKeys(m_engine, m_keys, header)) reported = true;

  if (reported) m_engine.m_bErrors = true;
  return !reported;
}
