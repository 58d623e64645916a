#pragma once
// The record-checker set: checks one record field by field and then by its
// cross-field rules, reporting each finding through the engine. A set lives
// for one record.
#include <string_view>

class CFilingEngine;

class CRecordCheckSet {
 public:
  explicit CRecordCheckSet(CFilingEngine& engine) : m_engine(engine) {}

  // TRUE when nothing was reported for the record.
  bool ValidateRecord(std::string_view record);

 private:
  CFilingEngine& m_engine;
};
