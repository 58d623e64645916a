#pragma once
// The record-checker set: checks one record field by field and then by its
// cross-field rules, reporting each finding through the engine. The plan of
// the checks depends only on the field tables and the host's lenient
// setting, so it is built once per process for each setting and shared by
// every set; a set itself holds only what it learns from the records it
// checks, and is cheap to make.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/checks/record_check.h"
#include "engine/checks/record_format_scan.h"
#include "engine/text/slot_hash.h"
#include "engine/model/type_letters.h"

class CFilingEngine;
struct FieldRow;

// What a report about one record carries besides its key.
struct RecordHeader {
  int mode;              // report mode of the record type
  std::string_view nif;  // the two texts of the listing's record header
  std::string_view name;
};

// Reports the cross-field keys of a record in list order, passing over keys
// of seven characters or more. True when at least one key was reported.
bool ReportCrossFieldKeys(CFilingEngine& engine, const KeyList& keys, const RecordHeader& header);

class CRecordCheckSet {
 public:
  explicit CRecordCheckSet(CFilingEngine& engine);
  CRecordCheckSet(const CRecordCheckSet&) = delete;
  CRecordCheckSet& operator=(const CRecordCheckSet&) = delete;

  // Checks every field of the record (250 characters without the line end),
  // then the cross-field rules of its type, reporting each finding at once.
  // True when nothing was reported; otherwise the engine's error flag is set.
  bool ValidateRecord(std::string_view record) { return ValidateRecord(record, {}); }
  // The same for a record some of whose numbers the caller has read already:
  // the amounts of a recipient that the count pass sums.
  using KnownAmounts = RecipientAmounts;
  bool ValidateRecord(std::string_view record, const KnownAmounts& amounts);

 private:
  // Answers of one field's table check, by value: the tables do not change
  // during a run, and most fields repeat a few values.
  class CTableAnswers {
   public:
    template <class Check>
    bool Answer(std::string_view value, Check check);

   private:
    struct Slot {
      std::uint64_t key = 0;  // the value's bytes and length; 0 is never used
      bool passes = false;
    };
    std::array<Slot, kHashedSlots> m_slots{};
  };

  // One field and what its steps need.
  struct FieldPlan {
    int n;
    const CFieldDef* def;
    std::size_t start, length;  // columns, from 0
    type_letters::Empty empty;  // when the value counts as empty
    bool zeroAmountIsBlank;     // blank for its table and special steps: a zero amount
    bool digitsOrBlanks;        // the lenient value step instead of the format check
    bool scanned;               // the column scan judges its value step
    int nifMask;                // tax-id classes of a special check that names them, or -1
    std::string_view fixed;     // the fixed value
    std::size_t answers;        // the set's table answers of the field (its code table or subkey)
  };

  // One step of a field, in the order the steps of a record run.
  struct Step {
    enum Kind : std::uint8_t {
      kFixed,      // the value step of a field with a fixed value
      kOneOfTwo,   // the value step of a field of two allowed characters
      kValue,      // any other value step: the lenient digits or the format
      kTable,      // the code table
      kSubkey,     // every step after the value step, on the subkey with its key letter
      kSpecial,    // the special check
      kRange,      // the range
      kMandatory,  // not empty
    };
    Kind kind;
    const FieldPlan* field;
  };

  // Steps in order, and where the steps of each field begin: those of field
  // n are steps[first[n]] up to steps[first[n + 1]].
  struct StepList {
    std::vector<Step> steps;
    std::array<std::uint16_t, 66> first{};
    std::uint64_t fields = 0;  // bit n: field n has a step
    void Index();
  };

  // Everything about one record type that the field table decides. Its
  // steps point into it: it is built in place and never copied.
  struct TypePlan {
    CFieldDefList defs;
    int mode;
    std::span<const FieldRow> rows;  // its field table
    int nifField, nameField;         // the header's fields, by number
    CRecordFormatScan formats;
    std::vector<FieldPlan> fields;
    // The field number of each column the scan judges, 0 for none.
    std::array<std::uint8_t, CRecordFormatScan::kMostColumns> fieldOfColumn;
    // The fields (bit n for field n) owning any of four columns, for each
    // group of four columns from the first and each of the 16 sets of them
    // that may have changed: a record's changed fields are read four
    // columns at a time, without a branch.
    std::array<std::array<std::uint64_t, 16>, CRefusedColumns::kColumns / 4> fieldsOfColumns{};
    // The steps of a record whose value steps the scan judged, and of any
    // other record.
    StepList afterScan;
    StepList all;
    // Fields whose steps read the key letter too: the subkey's.
    std::uint64_t readKeyLetter = 0;
    // Fields past the columns the scan compares: never known unchanged, so
    // their steps always run.
    std::uint64_t untracked = 0;
  };

  // The plans of the three record types, for one lenient setting.
  struct Plans {
    explicit Plans(bool lenient);
    Plans(const Plans&) = delete;
    Plans& operator=(const Plans&) = delete;
    std::array<TypePlan, 3> types;
    std::size_t tableFields = 0;  // fields with table answers, over all types
  };
  // The plans of the setting, built on first use; never changed after.
  static const Plans& PlansFor(bool lenient);
  static void Plan(TypePlan& plan, std::span<const FieldRow> rows, int mode, int nifField, int nameField, bool lenient,
                   std::size_t& tableFields);

  // The index in m_plans of the record's type, or -1.
  static int PlanIndex(std::string_view record);
  // The mode and header texts that the reports about the record carry.
  RecordHeader HeaderOf(std::string_view record) const;
  // Runs the steps of the fields in `run` (bit n for field n) in order; a
  // field in `failed` has its value step reported as failed before its other
  // steps. True when a step failed (and was reported). Sets `passed` to the
  // fields of `run` whose steps all passed.
  bool RunSteps(const CRecordCheck& checker, const StepList& list, std::uint64_t run, std::uint64_t failed,
                std::string_view record, const RecordHeader& header, std::uint64_t& passed);
  // True when the step passes.
  bool Passes(const CRecordCheck& checker, const Step& step);
  // Every step after the value step of the subkey field, on its value with
  // the key letter in front; true when one failed (and was reported).
  bool CheckSubkey(const CRecordCheck& checker, const FieldPlan& field, std::string_view record,
                   const RecordHeader& header);

  CFilingEngine& m_engine;
  const Plans& m_plans;
  CPresenterCheck m_presenter;
  CDeclarantCheck m_declarant;
  CRecipientCheck m_recipient;
  std::array<CRecordCheck*, 3> m_checkers;
  // For each type, the fields whose steps all passed on the record the
  // column scan compared this one with: each passes again while its columns
  // are unchanged.
  std::array<std::uint64_t, 3> m_passed{};
  std::vector<CTableAnswers> m_tableAnswers;
  // The tax-id classes the special steps of the record read, for its rules.
  NifClasses m_nifClasses;
  KeyList m_keys;
};
