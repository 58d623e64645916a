#pragma once
// The record checkers: one per record type, each with the field table of its
// type and the cross-field rules of its records.
#include <string>
#include <string_view>
#include <vector>

#include "engine/field_def.h"

class CFilingEngine;

// The list of error keys that a record's cross-field rules hand back.
using KeyList = std::vector<std::string>;

// A cross-field key: the record type, the two-digit field number and a
// three-character code ("%1.1s%02d%3.3s"); a two-character code such as "02 "
// leaves a trailing blank that the report cuts off.
std::string CrossFieldKey(std::string_view type, int field, std::string_view code);

class CRecordCheck {
 public:
  CRecordCheck(CFilingEngine& engine, std::string type) : m_engine(engine), m_strType(std::move(type)) {}
  virtual ~CRecordCheck() = default;
  CRecordCheck(const CRecordCheck&) = delete;
  CRecordCheck& operator=(const CRecordCheck&) = delete;

  // Appends the keys of the record's cross-field rules to `keys`.
  virtual bool CheckRecord(KeyList& keys) = 0;
  // Field n (from 1) of m_strRecord; fewer characters where the record ends sooner.
  bool GetField(int n, std::string& out) const;
  std::string_view Field(int n) const;
  // A one-character text holding the field's first allowed character.
  std::string GetFieldFlag(int n) const;
  // Empties m_arrFields and appends the descriptors of the record type.
  virtual void DefineFields() = 0;

  // The single checks of one field value against its descriptor; 1 when the
  // value is valid.
  int CheckFixedValue(std::string_view value, const CFieldDef& def) const;
  int CheckFieldFormat(std::string_view value, const CFieldDef& def) const;
  int CheckTable(std::string_view value, const CFieldDef& def) const;
  int CheckSpecial(std::string_view value, const CFieldDef& def) const;
  int CheckRange(std::string_view value, const CFieldDef& def) const;
  int CheckMandatory(std::string_view value, const CFieldDef& def) const;

  CFilingEngine& Engine() const { return m_engine; }

  std::string m_strRecord;
  CFieldDefList m_arrFields;
  std::string m_strType;

 private:
  CFilingEngine& m_engine;
};

class CPresenterCheck : public CRecordCheck {
 public:
  explicit CPresenterCheck(CFilingEngine& engine) : CRecordCheck(engine, "0") {}
  bool CheckRecord(KeyList& keys) override;
  void DefineFields() override;
};

class CDeclarantCheck : public CRecordCheck {
 public:
  explicit CDeclarantCheck(CFilingEngine& engine) : CRecordCheck(engine, "1") {}
  bool CheckRecord(KeyList& keys) override;
  void DefineFields() override;
};

class CRecipientCheck : public CRecordCheck {
 public:
  explicit CRecipientCheck(CFilingEngine& engine) : CRecordCheck(engine, "2") {}
  bool CheckRecord(KeyList& keys) override;
  void DefineFields() override;
};
