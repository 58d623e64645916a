#pragma once
// The record checkers: one per record type, each with the field table of its
// type and the cross-field rules of its records.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/byte_words.h"
#include "engine/model/field_def.h"
#include "engine/text/nif.h"
#include "engine/checks/refused_columns.h"

class CFilingEngine;
struct FieldRow;

// Empties `list` and appends a descriptor for each row of a field table.
void FillFields(CFieldDefList& list, std::span<const FieldRow> rows);

// The list of error keys that a record's cross-field rules hand back.
using KeyList = std::vector<std::string>;

// A cross-field key: the record type, the two-digit field number and a
// three-character code ("%1.1s%02d%3.3s"); a two-character code such as "02 "
// leaves a trailing blank that the report cuts off.
std::string CrossFieldKey(std::string_view type, int field, std::string_view code);

// The classes of the tax ids that a record's special steps read, by field
// number: handed to the rules of the same record, which then do not classify
// those ids again.
struct NifClasses {
  std::uint64_t known = 0;  // bit n: classOf[n] is field n's
  std::array<std::int8_t, 64> classOf{};

  NifClass Keep(int n, NifClass c) {
    known |= std::uint64_t{1} << n;
    classOf[static_cast<std::size_t>(n)] = static_cast<std::int8_t>(c);
    return c;
  }
};

class CRecordCheck {
 public:
  CRecordCheck(CFilingEngine& engine, std::string type) : m_strType(std::move(type)), m_engine(engine) {}
  virtual ~CRecordCheck() = default;
  CRecordCheck(const CRecordCheck&) = delete;
  CRecordCheck& operator=(const CRecordCheck&) = delete;

  // Reads m_strRecord afresh and appends the keys of its cross-field rules
  // to `keys`.
  bool CheckRecord(KeyList& keys) {
    ReadRecord(nullptr);
    return CheckRules(keys);
  }
  // The cross-field rules of the record as last read (BeginRecord).
  virtual bool CheckRules(KeyList& keys) = 0;
  // Tells which fields (bit n for field n) may differ from those of the
  // record the rules checked before; every field unless told, for each
  // record read. Rules whose fields are all the same find what they found
  // then.
  void KnowChangedFields(std::uint64_t fields) { m_changedFields = fields; }
  std::uint64_t ChangedFields() const { return m_changedFields; }
  // Field n (from 1) of m_strRecord; fewer characters where the record ends
  // sooner. GetField answers false, with an empty text, when there is no
  // field n.
  bool GetField(int n, std::string& out) const;
  std::string_view Field(int n) const {
    const std::vector<CFieldDefList::Columns>& columns = m_arrFields.ColumnsOfFields();
    if (n < 1 || static_cast<std::size_t>(n) > columns.size()) return {};
    const CFieldDefList::Columns field = columns[static_cast<std::size_t>(n - 1)];
    const std::size_t start = static_cast<std::size_t>(field.start);
    if (start >= m_strRecord.size()) return {};
    return std::string_view(m_strRecord).substr(start, static_cast<std::size_t>(field.length));
  }
  // Fields `first` to `last` as one text (the fields tile the record); fewer
  // characters where the record ends sooner, none without such fields.
  std::string_view Fields(int first, int last) const {
    if (first < 1 || last < first || static_cast<std::size_t>(last) > m_arrFields.GetSize()) return {};
    const std::size_t start = static_cast<std::size_t>(m_arrFields[static_cast<std::size_t>(first - 1)].m_nStart);
    const CFieldDef& end = m_arrFields[static_cast<std::size_t>(last - 1)];
    if (start >= m_strRecord.size()) return {};
    return std::string_view(m_strRecord).substr(start, static_cast<std::size_t>(end.m_nStart + end.m_nLength) - start);
  }
  // A one-character text holding the field's first allowed character.
  std::string GetFieldFlag(int n) const;
  // Empties m_arrFields and appends the descriptors of the record type.
  // Also starts the record afresh (ForgetReadings).
  virtual void DefineFields() = 0;

  // Takes the record to check; the field table is filled on first use and
  // kept for every later record. `admits` are the classes of the format
  // steps of the columns (CRecordFormatScan), or null.
  void BeginRecord(std::string_view record, const std::uint8_t* admits) {
    // The columns of the record before take over where the bytes repeat.
    m_refused.ReadNext(record, admits);
    m_strRecord.assign(record);
    if (m_arrFields.GetSize() == 0) DefineFields();
    ForgetReadings();
  }
  // The columns of m_strRecord that its format steps refuse, as read by
  // BeginRecord.
  const CRefusedColumns& Refused() const { return m_refused; }
  // CCheckUtil's emptiness tests of a part of m_strRecord (a view into it,
  // such as Field(n)), a word at a time, a short part read in one word with
  // the record's columns before it.
  bool IsBlank(std::string_view part) const { return byte_words::AllBlanks(part, ColumnOf(part)); }
  bool IsZeros(std::string_view part) const { return byte_words::AllZeros(part, ColumnOf(part)); }
  bool IsZerosOrBlanks(std::string_view part) const { return byte_words::AllZerosOrBlanks(part, ColumnOf(part)); }
  bool IsZeroAmount(std::string_view part) const { return byte_words::IsZeroAmount(part, ColumnOf(part)); }

  // What the rules read of a field: the number it holds
  // (FieldNumber) and the class of the tax id it holds
  // (ClassifyNif), as the special steps of the record read it if they did.
  std::int64_t Number(int n) const;
  NifClass NifClassOf(int n) const {
    if (m_nifClasses && n >= 0 && n < 64 && (m_nifClasses->known >> n & 1))
      return m_nifClasses->classOf[static_cast<std::size_t>(n)];
    return ClassifyNif(Field(n));
  }
  // The classes of tax ids that the special steps read of the record as it
  // is now, held by the caller until the record is forgotten
  // (ForgetReadings).
  void KnowNifClasses(const NifClasses* classes) { m_nifClasses = classes; }
  // The value of a signed amount field: its last thirteen characters read as
  // a number, negated under an "N" in its first column.
  std::int64_t SignedValue(int n) const;
  // Starts the record afresh: every field counts as changed, and no tax-id
  // class is known.
  void ForgetReadings() {
    m_changedFields = ~std::uint64_t{0};
    m_nifClasses = nullptr;
  }
  // Reads the columns of m_strRecord and starts the record afresh.
  void ReadRecord(const std::uint8_t* admits) {
    m_refused.Read(m_strRecord, admits);
    ForgetReadings();
  }

  // True when the value holds a character other than `ch`; false for the
  // empty value.
  static bool HasOtherThan(std::string_view value, char ch) {
    for (char c : value)
      if (c != ch) return true;
    return false;
  }
  // True when the value holds a character that is neither `ch` nor a blank.
  static bool HasOtherThanOrBlank(std::string_view value, char ch) {
    for (char c : value)
      if (c != ch && c != ' ') return true;
    return false;
  }

  // The single checks of one field value against its descriptor; 1 when the
  // value is valid. Only the table check reads anything beyond its
  // arguments: the code tables of the engine.
  int CheckFixedValue(std::string_view value, const CFieldDef& def) const;
  int CheckFieldFormat(std::string_view value, const CFieldDef& def) const;
  int CheckTable(std::string_view value, const CFieldDef& def) const;
  int CheckSpecial(std::string_view value, const CFieldDef& def) const;
  // CheckSpecial of field n's own value for a special-check code that names
  // tax-id classes by `mask`; the class, when it was read, is kept in `read`.
  int CheckNifMaskOfField(int n, int mask, NifClasses& read) const;
  // True, with its class mask, when the special-check code names tax-id
  // classes.
  static bool NifMaskOf(const char* code, int& mask);
  int CheckRange(std::string_view value, const CFieldDef& def) const;
  int CheckMandatory(std::string_view value, const CFieldDef& def) const;

  CFilingEngine& Engine() const { return m_engine; }

  std::string m_strRecord;
  CFieldDefList m_arrFields;
  std::string m_strType;

 private:
  // Where a part of m_strRecord begins; 0 for an empty part, which may point
  // anywhere.
  std::size_t ColumnOf(std::string_view part) const {
    return part.empty() ? 0 : static_cast<std::size_t>(part.data() - m_strRecord.data());
  }

  CRefusedColumns m_refused;
  CFilingEngine& m_engine;
  std::uint64_t m_changedFields = ~std::uint64_t{0};
  const NifClasses* m_nifClasses = nullptr;
};

class CPresenterCheck : public CRecordCheck {
 public:
  explicit CPresenterCheck(CFilingEngine& engine) : CRecordCheck(engine, "0") {}
  bool CheckRules(KeyList& keys) override;
  void DefineFields() override;
};

class CDeclarantCheck : public CRecordCheck {
 public:
  explicit CDeclarantCheck(CFilingEngine& engine) : CRecordCheck(engine, "1") {}
  bool CheckRules(KeyList& keys) override;
  void DefineFields() override;
};

// A recipient's amounts as the count pass read them: fields 11 and 13
// signed, each followed by its withholding (fields 12 and 14).
struct RecipientAmounts {
  bool known = false;
  std::int64_t money = 0, kind = 0;
  std::int64_t moneyWithholding = 0, kindWithholding = 0;
};

class CRecipientCheck : public CRecordCheck {
 public:
  explicit CRecipientCheck(CFilingEngine& engine) : CRecordCheck(engine, "2") {}
  bool CheckRules(KeyList& keys) override;
  void DefineFields() override;
  // The host's filing year as a number, read with the field table.
  std::int64_t FilingYear() const { return m_filingYear; }
  // The amounts of the record the rules check next, read already; the rules
  // read them from the record unless told.
  void KnowAmounts(const RecipientAmounts& amounts) { m_amounts = amounts; }
  const RecipientAmounts& Amounts() const { return m_amounts; }

 private:
  RecipientAmounts m_amounts;
  std::int64_t m_filingYear = 0;
  // What each group of rules found on the record before, by its place in
  // the order they run; `reusable` unless the group read a field it does not
  // declare, or found nothing yet.
  struct RulesFound {
    bool reusable = false;
    KeyList keys;
  };
  std::vector<RulesFound> m_found;
};
